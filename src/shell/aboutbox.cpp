#include "shell/aboutbox.h"

#include "platform/controls.h"
#include "shell/app.h"
#include "shell/menu.h"
#include "shell/windowframe.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>

#include <optional>

namespace {
QString g_resourcesForTesting;
std::optional<QImage> g_logo;
} // namespace

namespace shell {

QString resourcesFolder()
{
    if (!g_resourcesForTesting.isEmpty())
        return g_resourcesForTesting;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Resources"));
}

void setResourcesFolderForTesting(const QString& folder)
{
    g_resourcesForTesting = folder;
}

void forgetCompanyLogoForTesting()
{
    g_logo.reset();
}

} // namespace shell

const QImage* CompanyLogo()
{
    if (g_logo)
        return &*g_logo;
    const QString folder = shell::resourcesFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return nullptr;
    QImageReader reader(QDir(folder).filePath(QStringLiteral("CompanyLogo.pct")));
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    g_logo = std::move(image);
    return &*g_logo;
}

QPointer<AboutBox> AboutBox::instance_;

AboutBox* AboutBox::instance()
{
    if (!instance_) {
        instance_ = new AboutBox;
        instance_->show();
    }
    return instance_;
}

AboutBox* AboutBox::existing()
{
    return instance_;
}

void AboutBox::showWindow()
{
    show();
    raise();
    activateWindow();
}

namespace {

QLabel* centredText(QWidget* parent, const char* name, QRect geometry, int pointSize, bool bold,
                    bool multiLine)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(shell::systemFont(pointSize, bold));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(multiLine);
    l->setGeometry(geometry);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

} // namespace

AboutBox::AboutBox()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Kestrava"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    CreateControls();
    AddMenuHandlers();
    StaticText3_Open();
    StaticText1_Open();
    StaticText2_Open();
    shell::centreOnMainScreen(this);
}

void AboutBox::CreateControls()
{
    QWidget* c = shell::setUpFixedWindow(this, QSize(266, 340), true);

    StaticText4 = centredText(c, "StaticText4", {51, 209, 168, 42}, 11, false, true);
    StaticText4->setText(QStringLiteral("Order book, catalogue and expenses for small businesses that sell products."));
    StaticText3 = centredText(c, "StaticText3", {36, 250, 192, 40}, 11, false, true);
    StaticText1 = centredText(c, "StaticText1", {6, 14, 251, 20}, 13, true, false);
    StaticText2 = centredText(c, "StaticText2", {2, 279, 262, 34}, 11, false, true);

    // A white band across the window with a black line above and below: the
    // rectangle overhangs both side edges.
    Rectangle1 = new QFrame(c);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(-2, 48, 276, 145);
    Rectangle1->setStyleSheet(QStringLiteral("QFrame#Rectangle1 { background: white; border: 1px solid black; }"));

    Canvas1 = new platform::Canvas(c);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(52, 62, 160, 137);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    if (const QImage* logo = CompanyLogo())
        Canvas1->setBackdrop(*logo);
}

void AboutBox::StaticText1_Open()
{
    StaticText1->setText(QStringLiteral("Kestrava"));
}

void AboutBox::StaticText2_Open()
{
    StaticText2->setText(QStringLiteral("Version ") + App::shortVersion());
}

void AboutBox::StaticText3_Open()
{
    StaticText3->setText(QStringLiteral("Copyright \u00A9 2026 the Kestrava developers. All rights reserved."));
}

void AboutBox::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
}

void AboutBox::enableMenuItems()
{
    Menu::FileClose()->setEnabled(true);
}

bool AboutBox::_FileClose_Action()
{
    close();
    return false;
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    if (instance_ == this)
        instance_ = nullptr;
    event->accept();
}
