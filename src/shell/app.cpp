#include "shell/app.h"

#include "platform/dialogs.h"
#include "shell/aboutbox.h"
#include "shell/companydocument.h"
#include "shell/menu.h"
#include "shell/preferences.h"
#include "shell/prefswindow.h"
#include "shell/windowframe.h"
#include "store/filetypes.h"
#include "store/globalmodule.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QDir>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <stdexcept>

namespace {

App* g_app = nullptr;
DocumentWindows* g_documentWindows = nullptr;
PrintCommands g_printCommands;

DocumentWindows& documentWindows()
{
    if (!g_documentWindows)
        throw std::logic_error("App: no document window was wired (App::setDocumentWindows)");
    return *g_documentWindows;
}

// The window that carries the menu bar alone while no main window is open.
// It stands for the application itself: closing it quits.
class BareMenuBarWindow final : public QWidget {
public:
    BareMenuBarWindow()
    {
        setObjectName(QStringLiteral("KestravaMenuBarWindow"));
        setWindowTitle(QStringLiteral("Kestrava"));
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                       | Qt::WindowMinimizeButtonHint);
        shell::setUpFixedWindow(this, QSize(480, 0), true);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        App* app = App::instance();
        if (!app || closingForQuit) {
            event->accept();
            return;
        }
        // Closing the application's own window is Quit; the quit closes it.
        event->ignore();
        QTimer::singleShot(0, app, [app] { app->quit(); });
    }

public:
    bool closingForQuit = false;
};

} // namespace

// ---- Start-up wiring ----

void App::setDocumentWindows(DocumentWindows* windows)
{
    g_documentWindows = windows;
}

DocumentWindows* App::wiredDocumentWindows()
{
    return g_documentWindows;
}

void App::setPrintCommands(const PrintCommands& commands)
{
    g_printCommands = commands;
}

void App::runPageSetup()
{
    if (g_printCommands.pageSetup)
        g_printCommands.pageSetup();
}

void App::runPrintCustomerAddressLabels()
{
    if (g_printCommands.printCustomerAddressLabels)
        g_printCommands.printCustomerAddressLabels();
}

void InitFileTypes()
{
    FileTypes::Initialize();
}

void NewAppInstance()
{
    if (g_app)
        return;
    g_app = new App;
    g_app->menuBar();   // builds the bar on first use
    platform::MenuBar::instance().setApplicationHandlers(g_app);
}

void ApplicationAddMenuHandlers()
{
    App* app = App::instance();
    app->addMenuHandler(QStringLiteral("FileNewDataBase"), [app] { return app->FileNewDataBase_Action(); });
    app->addMenuHandler(QStringLiteral("FileOpendatabase"), [app] { return app->FileOpendatabase_Action(); });
    app->addMenuHandler(QStringLiteral("AppleAbout"), [app] { return app->AppleAbout_Action(); });
    app->addMenuHandler(QStringLiteral("FilePreferences"), [app] { return app->FilePreferences_Action(); });
}

// ---- App ----

App* App::instance()
{
    return g_app;
}

App::App()
{
    setObjectName(QStringLiteral("App"));
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    connect(&Menu::Menu(), &platform::MenuBar::quitRequested, this, &App::quit);
}

App::~App()
{
    if (g_app == this)
        g_app = nullptr;
    delete bareWindow_.data();
}

QString App::shortVersion()
{
    return QStringLiteral(KESTRAVA_VERSION);
}

int App::releaseStage()
{
    return 3; // final release
}

platform::MenuBar& App::menuBar()
{
    return Menu::Menu();
}

void App::Event_Open()
{
    GlobalModule::loadPreferences();
}

void App::Event_Close()
{
    GlobalModule::savePreferences();
}

void App::enableMenuItems()
{
    Menu::AppleAbout()->setEnabled(true);
    Menu::FileNewDataBase()->setEnabled(true);
    Menu::FileOpendatabase()->setEnabled(true);
    Menu::FilePreferences()->setEnabled(true);
}

bool App::closeMainWindowIfOpen()
{
    if (GlobalModule::mainWindowIsOpen)
        documentWindows().closeDocumentWindow();
    // The window may have refused (Cancel in the save question, or a failed
    // save): the flag tells.
    return !GlobalModule::mainWindowIsOpen;
}

void App::Event_NewDocument()
{
    if (!closeMainWindowIfOpen())
        return;
    documentWindows().showNewDocumentWindow();
}

void App::newDocumentInPlaceOfAPath()
{
    if (!closeMainWindowIfOpen())
        return;
    documentWindows().showUntitledDocumentWindow();
}

void App::Event_OpenDocument(const QString& path)
{
    try {
        const QString item = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
        const QString shown = documentWindows().documentFile();
        const QString current = shown.isEmpty() ? QString() : QFileInfo(shown).absoluteFilePath();
        // A path where nothing is yet, whatever its name, is a company to
        // come: the window starts a new company there, and Save creates it.
        const bool nothingThere = !item.isEmpty() && !QFileInfo::exists(item);
        const bool companyDataFile = nothingThere || FileTypes::isCompanyDataFile(item);
        if (companyDataFile && item != current) {
            if (!closeMainWindowIfOpen())
                return;
            documentWindows().showDocumentWindow(item);
        } else if (!companyDataFile && !GlobalModule::mainWindowIsOpen) {
            // A file or folder that is no company: a new untitled company.
            // The path given still wins over the launch file.
            newDocumentInPlaceOfAPath();
        }
        // Otherwise: the file already open is not opened a second time, and
        // a file of another type is ignored while a main window is open.
    } catch (...) {
        platform::showMessage(QStringLiteral("exception at App.opendocument"));
    }
}

bool App::FileNewDataBase_Action()
{
    if (GlobalModule::mainWindowIsOpen)
        return false;
    newDocument();
    return true;
}

bool App::FileOpendatabase_Action()
{
    try {
        if (GlobalModule::preventOpenDialogFromAppearing) {
            // The main window's own File > Open has just run for this command
            // and opened nothing: no second dialog.
            GlobalModule::preventOpenDialogFromAppearing = false;
            return false;
        }
        if (!closeMainWindowIfOpen())
            return false;
        const QString chosen = GlobalModule::chooseCompanyDataFileToOpen();
        if (chosen.isEmpty())
            return false;
        documentWindows().showDocumentWindow(chosen);
        return true;
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at app.FileOpenDatabase"));
        return false;
    }
}

bool App::AppleAbout_Action()
{
    AboutBox::instance()->showWindow();
    return false;
}

bool App::FilePreferences_Action()
{
    PrefsWindow::instance()->showWindow();
    return false;
}

// ---- Start and quit ----

void App::start(const QList<QByteArray>& pathsGiven)
{
    if (started_)
        return;
    // The preferences are read before any document request is answered: the
    // main window's open sequence uses the launch file they name.
    Event_Open();
    started_ = true;
    openPathsGiven(pathsGiven);
    if (!bareWindow_)
        bareWindow_ = new BareMenuBarWindow;
    scheduleBareWindowUpdate();
}

void App::openPathsGiven(const QList<QByteArray>& paths)
{
    QStringList requests;
    bool refused = false;
    for (const QByteArray& raw : paths) {
        // File names are held as QString, which this system turns into bytes
        // as UTF-8. A name that is not valid UTF-8 comes back as other bytes:
        // it would open, and save to, a file of another name. It is refused.
        const QString path = QFile::decodeName(raw);
        if (QFile::encodeName(path) != raw) {
            platform::showMessage(QStringLiteral("The file \"%1\" could not be opened: its name is not valid UTF-8.")
                                      .arg(QFileInfo(path).fileName()));
            refused = true;
            continue;
        }
        requests << path;
    }
    requests += pendingDocuments_;
    pendingDocuments_.clear();
    if (requests.isEmpty() && refused) {
        // A path was given, if not one that can be opened: the launch file
        // does not stand in for it.
        newDocumentInPlaceOfAPath();
    } else if (requests.isEmpty()) {
        Event_NewDocument();
    } else {
        for (const QString& path : requests)
            Event_OpenDocument(path);
    }
}

QWidget* App::bareMenuBarWindow() const
{
    return bareWindow_;
}

void App::scheduleBareWindowUpdate()
{
    if (updateScheduled_ || !bareWindow_)
        return;
    // Stays set past this call: the timer's handler clears it when it runs.
    updateScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        updateScheduled_ = false;
        updateBareWindow();
    });
}

void App::updateBareWindow()
{
    if (!bareWindow_ || quitting_)
        return;
    const bool wanted = !GlobalModule::mainWindowIsOpen;
    if (wanted && !bareWindow_->isVisible()) {
        bareWindow_->show();
        bareWindow_->raise();
        bareWindow_->activateWindow();
    } else if (!wanted && bareWindow_->isVisible()) {
        bareWindow_->hide();
    }
}

void App::quit()
{
    if (quitting_)
        return;
    // Set until the quit returns, however it ends: refused, failed, or with
    // the event loop told to end (which it does once control returns to it).
    const QScopedValueRollback<bool> inQuit(quitting_, true);
    // The main window first, with its save question; a refusal ends the quit.
    if (!closeMainWindowIfOpen())
        return;
    // The bare window accepts its close while the quit runs. Only ~App
    // deletes it, so it outlives this call.
    std::optional<QScopedValueRollback<bool>> closingBare;
    if (auto* bare = dynamic_cast<BareMenuBarWindow*>(bareWindow_.data()))
        closingBare.emplace(bare->closingForQuit, true);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (!w->isVisible() || w->windowType() == Qt::Popup)
            continue;
        if (!w->close()) {
            scheduleBareWindowUpdate();
            return;
        }
    }
    Event_Close();
    Q_EMIT quitting();
    QCoreApplication::exit(0);
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FileOpen: {
        const QString path = static_cast<QFileOpenEvent*>(event)->file();
        if (!path.isEmpty()) {
            if (started_)
                Event_OpenDocument(path);
            else
                pendingDocuments_.append(path);
        }
        return true;
    }
    case QEvent::Show:
    case QEvent::Hide:
        // A window appearing or going away may be the main window.
        if (auto* w = qobject_cast<QWidget*>(watched);
            w && w->isWindow() && w != bareWindow_ && w->windowType() != Qt::Popup
            && w->windowType() != Qt::ToolTip)
            scheduleBareWindowUpdate();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
