#include "shell/loadingwindow.h"

#include "platform/eventpump.h"
#include "shell/windowframe.h"
#include "store/globalmodule.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>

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
    using K = shell::ControlSpec::Kind;
    QWidget* c = shell::setUpFixedWindow(this, QSize(391, 100), false);
    shell::createControls(c, {
        {"loadingText", K::Label, {20, 14, 272, 20}, "Order Records Remaining to be Loaded:"},
        {"CountText", K::Label, {294, 14, 96, 20}, "0"},
        {"LoadingProgressBar", K::ProgressBar, {20, 51, 350, 18}, nullptr, 0},
    });
    loadingText = c->findChild<QLabel*>(QStringLiteral("loadingText"));
    CountText = c->findChild<QLabel*>(QStringLiteral("CountText"));
    LoadingProgressBar = c->findChild<QProgressBar*>(QStringLiteral("LoadingProgressBar"));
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
    // A window just shown is drawn only once the desktop has put it on the
    // screen, and the refill that shows it does not return to the event loop
    // until the list is full. So the first repaint lets the pending desktop
    // work run (never user input), briefly and once per window, and then
    // draws.
    if (!waitedForScreen_) {
        waitedForScreen_ = true;
        const QPointer<LoadingWindow> self(this);
        QElapsedTimer waited;
        waited.start();
        while (self && isVisible() && windowHandle() && !windowHandle()->isExposed()
               && waited.elapsed() < 250)
            platform::EventPump::pumpOnce();
        if (!self)
            return;
    }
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
