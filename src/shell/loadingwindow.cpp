#include "shell/loadingwindow.h"

#include "shell/windowframe.h"
#include "store/globalmodule.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

QPointer<LoadingWindow> LoadingWindow::instance_;

LoadingWindow* LoadingWindow::instance()
{
    if (!instance_) {
        instance_ = new LoadingWindow;
        instance_->show();
        instance_->Event_Open();
    }
    return instance_;
}

LoadingWindow* LoadingWindow::existing()
{
    return instance_;
}

void LoadingWindow::closeIfOpen()
{
    if (LoadingWindow* w = existing())
        w->closeWindow();
}

LoadingWindow::LoadingWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Shown beside the main window without taking the focus or the front:
    // the refill that shows it goes on with the main window in front.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("LoadingWindow"));
    setWindowTitle(QStringLiteral("Loading Order Records"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    CreateControls();
}

LoadingWindow::~LoadingWindow()
{
    if (!closed_)
        Event_Close();
}

void LoadingWindow::CreateControls()
{
    QWidget* c = shell::setUpFixedWindow(this, QSize(391, 100), false);

    loadingText = new QLabel(QStringLiteral("Order Records Remaining to be Loaded:"), c);
    loadingText->setObjectName(QStringLiteral("loadingText"));
    loadingText->setTextFormat(Qt::PlainText);
    loadingText->setFont(shell::systemFont(13));
    loadingText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    loadingText->setGeometry(20, 14, 272, 20);

    CountText = new QLabel(QStringLiteral("0"), c);
    CountText->setObjectName(QStringLiteral("CountText"));
    CountText->setTextFormat(Qt::PlainText);
    CountText->setFont(shell::systemFont(13));
    CountText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CountText->setGeometry(294, 14, 96, 20);

    LoadingProgressBar = new QProgressBar(c);
    LoadingProgressBar->setObjectName(QStringLiteral("LoadingProgressBar"));
    LoadingProgressBar->setRange(0, 100);
    LoadingProgressBar->setValue(0);
    LoadingProgressBar->setTextVisible(false);
    LoadingProgressBar->setGeometry(20, 51, 350, 18);
}

void LoadingWindow::Event_Open()
{
    GlobalModule::LoadingWindowIsVisible = true;
}

void LoadingWindow::Event_Close()
{
    GlobalModule::LoadingWindowIsVisible = false;
}

void LoadingWindow::showWindow()
{
    show();
}

void LoadingWindow::setCaption(const QString& caption)
{
    loadingText->setText(caption);
}

void LoadingWindow::setCount(const QString& count)
{
    CountText->setText(count);
}

void LoadingWindow::setCount(long long count)
{
    CountText->setText(QString::number(count));
}

void LoadingWindow::setMaximum(int maximum)
{
    LoadingProgressBar->setMaximum(maximum);
}

void LoadingWindow::setValue(int value)
{
    LoadingProgressBar->setValue(value);
}

void LoadingWindow::repaintNow()
{
    repaint();
}

void LoadingWindow::closeWindow()
{
    close();
}

void LoadingWindow::closeEvent(QCloseEvent* event)
{
    if (instance_ == this)
        instance_ = nullptr;
    if (!closed_) {
        closed_ = true;
        Event_Close();
    }
    event->accept();
}
