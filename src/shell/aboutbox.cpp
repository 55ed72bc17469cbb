/*
 * Builds the single About window and loads the logo it shows. AboutBox::instance() creates the
 * window on first call and keeps it in a QPointer, while existing() only reports it. The
 * constructor lays out fixed controls, fills the three label texts and centres the window.
 * CompanyLogo() reads the picture from the resources folder and keeps it for later calls. Closing
 * the window clears the instance, so the next About command builds a fresh window.
 */
#include "shell/aboutbox.h"

#include "platform/canvas.h"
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
// A non-empty value replaces the folder beside the executable.
QString g_resourcesForTesting;
// Set only after a successful read, so a missing or unreadable logo is tried again on each call.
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
    // Nothing is cached on this path, so a folder that appears later is still found.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return nullptr;
    QImageReader reader(QDir(folder).filePath(QStringLiteral("CompanyLogo.pct")));
    // The format comes from the file's content, so the .pct name alone does not decide how it is
    // decoded.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    g_logo = std::move(image);
    return &*g_logo;
}

// The QPointer turns null once the window is deleted, so instance() then creates a new one.
QPointer<AboutBox> AboutBox::instance_;

AboutBox* AboutBox::instance()
{
    if (!instance_) {
        // A new window is shown at once; showWindow adds raising and activation for a window that
        // already exists.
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

AboutBox::AboutBox()
{
    // Closing deletes the window, which clears instance_ through the QPointer.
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
    // Centring comes last, after the fixed size and the controls are in place.
    shell::centreOnMainScreen(this);
}

void AboutBox::CreateControls()
{
    using K = shell::ControlSpec::Kind;
    QWidget* c = shell::setUpFixedWindow(this, QSize(266, 340), true);
    // In creation order; a later control lies above an earlier one. The
    // rectangle overhangs both side edges: a white band across the window
    // with a black line above and below.
    shell::createControls(c, {
        {"StaticText4", K::CentredMultiLineLabel, {51, 209, 168, 42},
         "Designed and written by the Kestrava developers.", 11},
        {"StaticText3", K::CentredMultiLineLabel, {36, 250, 192, 40}, nullptr, 11},
        {"StaticText1", K::CentredLabel, {6, 14, 251, 20}, nullptr, 13, true},
        {"StaticText2", K::CentredMultiLineLabel, {2, 279, 262, 34}, nullptr, 11},
        {"Rectangle1", K::Rectangle, {-2, 48, 276, 145}, nullptr, 0},
        {"Canvas1", K::Canvas, {52, 62, 160, 137}, nullptr, 0},
    });
    StaticText4 = c->findChild<QLabel*>(QStringLiteral("StaticText4"));
    StaticText3 = c->findChild<QLabel*>(QStringLiteral("StaticText3"));
    StaticText1 = c->findChild<QLabel*>(QStringLiteral("StaticText1"));
    StaticText2 = c->findChild<QLabel*>(QStringLiteral("StaticText2"));
    Rectangle1 = c->findChild<QFrame*>(QStringLiteral("Rectangle1"));
    Canvas1 = c->findChild<platform::Canvas*>(QStringLiteral("Canvas1"));
    // Every label is drawn in black, whatever the default palette.
    for (QLabel* text : {StaticText4, StaticText3, StaticText1, StaticText2}) {
        QPalette p = text->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        text->setPalette(p);
    }
    // Without a logo the canvas keeps no backdrop and the band stays white.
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
    addMenuHandler(QStringLiteral("FileClose"), [this] { return FileClose_Action(); });
}

void AboutBox::enableMenuItems()
{
    Menu::FileClose()->setEnabled(true);
}

bool AboutBox::FileClose_Action()
{
    close();
    return false;
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    // Cleared at the close itself, so a later instance() opens a new window instead of returning
    // this closing one.
    if (instance_ == this)
        instance_ = nullptr;
    event->accept();
}
