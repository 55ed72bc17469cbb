// The application object: start-up order, the desktop's document requests,
// App's New, Open, About and Preferences commands with the main window in
// front or not, the File > Open hand-over, quitting, and the "Kestrava"
// window that carries the menu bar while no main window is open.

#include "support/guitestsupport.h"
#include "platform/listbox.h"
#include "platform/menubar.h"
#include "platform/popupmenu.h"
#include "platform/scripteddialogs.h"
#include "reports/pagesetup.h"
#include "shell/aboutbox.h"
#include "shell/app.h"
#include "shell/menu.h"
#include "shell/preferences.h"
#include "shell/prefswindow.h"
#include "store/companyfile.h"
#include "store/globalmodule.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace GM = GlobalModule;
using Kind = platform::ScriptedDialogs::Record::Kind;

namespace {

QString writeCompany(const QString& path, int orders)
{
    CompanyFile::Company c;
    for (int i = 1; i <= orders; ++i) {
        auto o = std::make_shared<Order>();
        o->setOrderNumber(std::to_string(i));
        o->setCustomerLastName("Customer" + std::to_string(i));
        o->setMonthOrdered("03");
        o->setDayOrdered("14");
        o->setYearOrdered("2026");
        c.orders.append(o);
    }
    auto p = std::make_shared<Product>();
    p->setProductName("Widget");
    p->setItemNumber("100");
    c.products.append(p);
    c.expenseTypes.append("Postage");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(CompanyFile::writeCompany(c));
    return QFileInfo(path).absoluteFilePath();
}

// Waits until the main window (a new one, when `previous` is given) has run
// its open sequence.
MainWindow* openedWindow(MainWindow* previous = nullptr)
{
    MainWindow* w = nullptr;
    const bool ok = QTest::qWaitFor([&] {
        w = MainWindow::existing();
        return w && w != previous && w->companyIsOpen();
    }, 5000);
    return ok ? w : nullptr;
}

int countRecords(const platform::ScriptedDialogs& d, Kind kind)
{
    int n = 0;
    for (const auto& r : d.records())
        n += r.kind == kind ? 1 : 0;
    return n;
}

// The pages of a PDF file: its page objects.
int pdfPageCount(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++n;
    return n;
}

template <typename W>
int visibleWindowsOf()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<W*>(w) && w->isVisible())
            ++n;
    return n;
}

} // namespace

class TestApp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void fileOpenBeforeStartWaitsForIt();
    void startReadsPreferencesFirst();
    void menuBarWindowWhileNoMainWindow();
    void appEnablesItsFourItems();

    void openDocumentOpensCompanyFile_data();
    void openDocumentOpensCompanyFile();
    void openDocumentSameFileDoesNothing_data();
    void openDocumentSameFileDoesNothing();
    void openDocumentReplacesOnlyAfterClose_data();
    void openDocumentReplacesOnlyAfterClose();
    void otherFileType_data();
    void otherFileType();
    void pathOfAFileNotThereStartsThatCompany_data();
    void pathOfAFileNotThereStartsThatCompany();
    void nameNotValidUtf8IsRefused_data();
    void nameNotValidUtf8IsRefused();

    void fileOpenHandOver();
    void fileOpenRefusedCloseShowsNoDialog();
    void fileOpenWithoutMainWindow_data();
    void fileOpenWithoutMainWindow();
    void fileNew_data();
    void fileNew();
    void aboutAndPreferencesShowOneWindow_data();
    void aboutAndPreferencesShowOneWindow();

    void sharedShortcutsReachTheTabInFront_data();
    void sharedShortcutsReachTheTabInFront();
    void printFromPreferencesWindow_data();
    void printFromPreferencesWindow();
    void pageSetupSettingsRoundTrip();

    void quit_data();
    void quit();
    void quitAgainAfterARefusedQuit();
    void closingTheMenuBarWindowQuits();

private:
    void closeEverything();
    QTemporaryDir prefsDir_;
    QTemporaryDir dataDir_;
};

void TestApp::initTestCase()
{
    QVERIFY(prefsDir_.isValid());
    GM::setPreferencesFolderForTesting(prefsDir_.path());
    kestrava::wireApplication();
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
    QVERIFY(App::instance());
    QCOMPARE(Menu::Menu().applicationHandlers(), static_cast<platform::MenuHandlers*>(App::instance()));
}

void TestApp::init()
{
    GM::setPreferencesFolderForTesting(prefsDir_.path());
    QFile::remove(GM::preferencesFilePath());
}

void TestApp::closeEverything()
{
    if (MainWindow* w = MainWindow::existing()) {
        w->setDocumentChanged(false);
        w->closeWindow();
    }
    if (PrefsWindow* p = PrefsWindow::existing())
        p->close();
    if (AboutBox* a = AboutBox::existing())
        a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Menu::Menu().setFrontWindowOverride(nullptr);
    GM::resetToStartValues();
}

void TestApp::cleanup()
{
    closeEverything();
}

// The desktop may hand over a file before the application has started (the
// start runs once the event loop does): the request waits for the start,
// which opens that file. Runs before any start.
void TestApp::fileOpenBeforeStartWaitsForIt()
{
    QVERIFY(!App::instance()->started());
    platform::ScriptedDialogs dialogs;
    const QString file = writeCompany(dataDir_.filePath("Early.kvd"), 3);
    QFileOpenEvent event(file);
    QCoreApplication::sendEvent(qApp, &event);
    QCoreApplication::processEvents();
    QCOMPARE(MainWindow::existing(), nullptr);   // nothing opens before the preferences are read
    // What the start does once the preferences are read: the requests.
    App::instance()->openPathsGiven({});
    MainWindow* w = openedWindow();
    QVERIFY(w);
    QCOMPARE(GM::databaseFile, file);
    QCOMPARE(w->windowTitle(), QString("Early.kvd"));
    QCOMPARE(GM::orders.count(), 3);
    QCOMPARE(dialogs.records().size(), 0);
}

void TestApp::startReadsPreferencesFirst()
{
    // The preferences name a launch file: a window that opens it proves the
    // preferences were read before the new-document request was answered.
    const QString launch = writeCompany(dataDir_.filePath("Launch.kvd"), 2);
    {
        QFile f(GM::preferencesFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(launch.toUtf8() + "\n0\n2\n7\n1\n1.2\n4\n1.33\n");
    }
    platform::ScriptedDialogs dialogs;
    App::instance()->start({});
    QVERIFY(App::instance()->started());
    MainWindow* w = openedWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Launch.kvd"));
    QCOMPARE(GM::databaseFile, launch);
    QVERIFY(guitest::tabPanel(w)->isVisible());
    QCOMPARE(GM::orders.count(), 2);
    QCOMPARE(GM::startPrintingFromLabelNumber, 1);
    QCOMPARE(dialogs.unexpected, 0);
}

void TestApp::menuBarWindowWhileNoMainWindow()
{
    // Runs after start(): the application keeps its own window in step.
    platform::ScriptedDialogs dialogs;
    QVERIFY(App::instance()->started());
    QWidget* bare = App::instance()->bareMenuBarWindow();
    QVERIFY(bare);
    if (!MainWindow::existing())
        App::instance()->Event_NewDocument();
    QVERIFY(openedWindow());
    QTRY_VERIFY(!bare->isVisible());

    MainWindow::existing()->closeWindow();
    QTRY_VERIFY(bare->isVisible());
    QCOMPARE(bare->windowTitle(), QString("Kestrava"));
    auto* bar = bare->findChild<QMenuBar*>();
    QVERIFY(bar);
    QStringList menus;
    for (QAction* a : bar->actions())
        menus << a->text();
    QCOMPARE(menus, QStringList({"File", "Edit", "Order", "Expense", "Product"}));

    // With it in front, the application's items work: New opens a company.
    QVERIFY(Menu::Menu().frontWindow() == nullptr);
    Menu::Menu().updateEnabling();
    QVERIFY(Menu::FileNewDataBase()->isEnabled());
    QVERIFY(Menu::FileOpendatabase()->isEnabled());
    QVERIFY(Menu::FilePreferences()->isEnabled());
    QVERIFY(Menu::FileQuit()->isEnabled());
    QVERIFY(!Menu::FileSave()->isEnabled());
    Menu::FilePreferences()->trigger();
    QVERIFY(PrefsWindow::existing());
    PrefsWindow::existing()->close();
    dialogs.chooseFile(QString());
    Menu::FileOpendatabase()->trigger();
    QCOMPARE(countRecords(dialogs, Kind::OpenFile), 1);
    QTRY_VERIFY(bare->isVisible());
    Menu::Menu().updateEnabling();
    Menu::FileNewDataBase()->trigger();
    QVERIFY(openedWindow());
    QTRY_VERIFY(!bare->isVisible());
    QCOMPARE(dialogs.unexpected, 0);
}

void TestApp::appEnablesItsFourItems()
{
    platform::MenuBar& bar = Menu::Menu();
    for (QAction* a : bar.items())
        a->setEnabled(false);
    App::instance()->enableMenuItems();
    QStringList on;
    for (QAction* a : bar.items())
        if (a->isEnabled())
            on << bar.itemName(a);
    QCOMPARE(on, QStringList({"FileNewDataBase", "FileOpendatabase", "FilePreferences", "AppleAbout"}));
}

void TestApp::openDocumentOpensCompanyFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("with its extension") << "Shop.kvd";
    // Saved without the extension: its first line tells it is company data.
    QTest::newRow("without an extension") << "Untitled 2";
}

void TestApp::openDocumentOpensCompanyFile()
{
    QFETCH(QString, name);
    platform::ScriptedDialogs dialogs;
    const QString file = writeCompany(dataDir_.filePath(name), 3);
    // As the desktop hands it over.
    QFileOpenEvent event(file);
    QCoreApplication::sendEvent(qApp, &event);
    MainWindow* w = openedWindow();
    QVERIFY(w);
    QCOMPARE(GM::databaseFile, file);
    QCOMPARE(w->windowTitle(), name);
    QCOMPARE(GM::orders.count(), 3);
    QCOMPARE(dialogs.records().size(), 0);
}

void TestApp::openDocumentSameFileDoesNothing_data()
{
    QTest::addColumn<bool>("relative");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("heldRelative");   // the file in use is held by a relative path
    QTest::newRow("same absolute path") << false << false << false;
    QTest::newRow("same file by a relative path") << true << false << false;
    QTest::newRow("same file with unsaved changes") << false << true << false;
    QTest::newRow("the file in use held by a relative path") << false << false << true;
}

void TestApp::openDocumentSameFileDoesNothing()
{
    QFETCH(bool, relative);
    QFETCH(bool, changed);
    QFETCH(bool, heldRelative);
    const QString file = writeCompany(dataDir_.filePath("Same.kvd"), 1);
    App::instance()->Event_OpenDocument(file);
    MainWindow* w = openedWindow();
    QVERIFY(w);
    w->setDocumentChanged(changed);

    platform::ScriptedDialogs dialogs;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dataDir_.path());
    if (heldRelative)
        GM::databaseFile = "Same.kvd";
    App::instance()->Event_OpenDocument(relative ? QString("Same.kvd") : file);
    if (heldRelative)
        GM::databaseFile = file;
    QDir::setCurrent(before);
    QCoreApplication::processEvents();
    QCOMPARE(MainWindow::existing(), w);
    QCOMPARE(dialogs.records().size(), 0);   // no save question, no reload
    QCOMPARE(w->documentChanged(), changed);
    QCOMPARE(GM::databaseFile, file);
}

void TestApp::openDocumentReplacesOnlyAfterClose_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Save") << "Save" << true;
    QTest::newRow("Don't Save") << "Don't Save" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
}

void TestApp::openDocumentReplacesOnlyAfterClose()
{
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    const QString first = writeCompany(dataDir_.filePath("First.kvd"), 1);
    const QString second = writeCompany(dataDir_.filePath("Second.kvd"), 4);
    App::instance()->Event_OpenDocument(first);
    MainWindow* w = openedWindow();
    QVERIFY(w);
    w->setDocumentChanged(true);

    platform::ScriptedDialogs dialogs;
    dialogs.answer(answer);
    App::instance()->Event_OpenDocument(second);
    QCOMPARE(dialogs.questions(), QStringList{"Do you want to save changes to this document before closing?"});
    if (replaced) {
        MainWindow* next = openedWindow(w);
        QVERIFY(next);
        QCOMPARE(GM::databaseFile, second);
        QCOMPARE(next->windowTitle(), QString("Second.kvd"));
        QCOMPARE(GM::orders.count(), 4);
    } else {
        // The window keeps its company, its title and its data file.
        QCOMPARE(MainWindow::existing(), w);
        QVERIFY(GM::mainWindowIsOpen);
        QCOMPARE(GM::databaseFile, first);
        QCOMPARE(w->windowTitle(), QString("First.kvd"));
        QVERIFY(w->documentChanged());
        QCOMPARE(GM::orders.count(), 1);
    }
    QCOMPARE(dialogs.unexpected, 0);
}

void TestApp::otherFileType_data()
{
    QTest::addColumn<bool>("mainOpen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");       // the path names a folder
    QTest::addColumn<bool>("launchFile");   // the preferences name a launch file
    QTest::newRow("no main window: a new company") << false << "notes.txt" << false << false;
    QTest::newRow("main window open: ignored") << true << "notes.txt" << false << false;
    QTest::newRow("no extension, no main window: a new company") << false << "notes" << false << false;
    QTest::newRow("no extension, main window open: ignored") << true << "notes" << false << false;
    // The path given wins over the launch file, even one that names no company.
    QTest::newRow("a launch file: still a new company") << false << "notes.txt" << false << true;
    QTest::newRow("a folder, a launch file: still a new company") << false << "somefolder" << true << true;
}

void TestApp::otherFileType()
{
    QFETCH(bool, mainOpen);
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, launchFile);
    platform::ScriptedDialogs dialogs;
    const QString text = dataDir_.filePath(name);
    if (folder) {
        QVERIFY(QDir(dataDir_.path()).mkpath(name));
    } else {
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a company\n");
    }
    const QString launch = launchFile ? writeCompany(dataDir_.filePath("Launch.kvd"), 5) : QString();
    GM::pathOfFileToOpenAtLaunch = launch.toStdString();
    MainWindow* before = nullptr;
    if (mainOpen) {
        App::instance()->Event_OpenDocument(writeCompany(dataDir_.filePath("Open.kvd"), 1));
        before = openedWindow();
        QVERIFY(before);
    }
    const QString fileBefore = GM::databaseFile;
    App::instance()->Event_OpenDocument(text);
    if (mainOpen) {
        QCoreApplication::processEvents();
        QCOMPARE(MainWindow::existing(), before);
        QCOMPARE(GM::databaseFile, fileBefore);
    } else {
        MainWindow* w = openedWindow();
        QVERIFY(w);
        QVERIFY(GM::databaseFile.isEmpty());
        QVERIFY(w->windowTitle().startsWith("Untitled "));
        QVERIFY(guitest::tabPanel(w)->isVisible());
        QCOMPARE(GM::orders.count(), 1);   // the new company's first order
    }
    QCOMPARE(dialogs.records().size(), 0);
    // The launch file was neither opened nor forgotten.
    QCOMPARE(QString::fromStdString(GM::pathOfFileToOpenAtLaunch), launch);
    QVERIFY(!GM::FileToOpenAtLaunchHasAlreadyBeenOpened);
}

void TestApp::pathOfAFileNotThereStartsThatCompany_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("launchFile");   // the preferences name a launch file
    QTest::newRow("no launch file") << "New Shop.kvd" << false;
    QTest::newRow("a launch file: the path given still wins") << "Fresh.kvd" << true;
    QTest::newRow("without the extension, a launch file: the path given wins") << "newco" << true;
}

// `kestrava /path/New Shop.kvd` where no such file is: a whole window with a
// new company, bound to that path, which Save then creates. A path where
// nothing is counts as a company to come, whatever its name.
void TestApp::pathOfAFileNotThereStartsThatCompany()
{
    QFETCH(QString, name);
    QFETCH(bool, launchFile);
    platform::ScriptedDialogs dialogs;
    const QString file = dataDir_.filePath(name);
    QVERIFY(!QFile::exists(file));
    if (launchFile)
        GM::pathOfFileToOpenAtLaunch = writeCompany(dataDir_.filePath("Launch.kvd"), 5).toStdString();
    App::instance()->openPathsGiven({QFile::encodeName(file)});
    MainWindow* w = openedWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), name);
    QCOMPARE(GM::databaseFile, file);
    QTRY_VERIFY(w->isVisible());
    QVERIFY(guitest::tabPanel(w)->isVisible());
    QVERIFY(guitest::ordersList(w)->isVisible());
    // The new company: its first order, its first product, the default types.
    QCOMPARE(GM::orders.count(), 1);
    QCOMPARE(guitest::ordersList(w)->rowCount(), 1);
    QCOMPARE(GM::products.count(), 1);
    QCOMPARE(GM::products[1]->productName(), std::string("Untitled Product"));
    QCOMPARE(guitest::control<platform::ListBox>(w, "ProductsListBox")->rowCount(), 1);
    QCOMPARE(GM::expenseTypes.count(), 23);
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ExpenseTypePopupMenu")->rowCount(), 23);
    QVERIFY(dialogs.records().isEmpty());
    QVERIFY(!QFile::exists(file));   // nothing is written before a save

    // Save writes the new company at that path, without asking for a name.
    w->enableSaveMenuItem();
    QVERIFY(!w->FileSave_Action());
    QVERIFY(dialogs.records().isEmpty());
    QVERIFY(QFile::exists(file));
    QVERIFY(!w->documentChanged());
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readLine(), QByteArray("1 Orders:\n"));
    // The launch file was neither opened nor forgotten: it stays the preference.
    if (launchFile) {
        QCOMPARE(QString::fromStdString(GM::pathOfFileToOpenAtLaunch), dataDir_.filePath("Launch.kvd"));
        QVERIFY(!GM::FileToOpenAtLaunchHasAlreadyBeenOpened);
    }
}

void TestApp::nameNotValidUtf8IsRefused_data()
{
    QTest::addColumn<bool>("launchFile");   // the preferences name a launch file
    QTest::newRow("no launch file") << false;
    // A path was given: the launch file does not stand in for it.
    QTest::newRow("a launch file: still a new untitled company") << true;
}

// A name that is not valid UTF-8 (here a Latin-1 "é") cannot be held in a
// QString: decoded, it names another file. It is refused, and no window is
// bound to that other name.
void TestApp::nameNotValidUtf8IsRefused()
{
    QFETCH(bool, launchFile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray name = "caf\xe9.kvd";
    const QByteArray raw = folder + '/' + name;
    const QByteArray content = CompanyFile::writeCompany({});
    {
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
        ::close(fd);
    }
    // QTemporaryDir cannot remove a file whose name it cannot hold.
    struct RemoveFile {
        QByteArray path;
        ~RemoveFile() { ::unlink(path.constData()); }
    } removeFile{raw};
    // The folder's names, byte for byte.
    auto names = [&folder] {
        QList<QByteArray> found;
        if (DIR* d = ::opendir(folder.constData())) {
            while (const dirent* e = ::readdir(d))
                if (e->d_name[0] != '.')
                    found << QByteArray(e->d_name);
            ::closedir(d);
        }
        return found;
    };

    const QString launch = launchFile ? writeCompany(dataDir_.filePath("Launch.kvd"), 5) : QString();
    GM::pathOfFileToOpenAtLaunch = launch.toStdString();

    platform::ScriptedDialogs dialogs;
    App::instance()->openPathsGiven({raw});
    QCOMPARE(dialogs.messages(),
             QStringList{"The file \"caf\uFFFD.kvd\" could not be opened: its name is not valid UTF-8."});
    // Nothing was left to open: a new untitled company, bound to no file.
    MainWindow* w = openedWindow();
    QVERIFY(w);
    QVERIFY(GM::databaseFile.isEmpty());
    QVERIFY(w->windowTitle().startsWith("Untitled "));
    QCOMPARE(GM::orders.count(), 1);
    QCOMPARE(QString::fromStdString(GM::pathOfFileToOpenAtLaunch), launch);

    // Its Save asks for a name (cancelled here) and writes no second file.
    w->enableSaveMenuItem();
    dialogs.chooseFile(QString());
    QVERIFY(!w->FileSave_Action());
    QCOMPARE(names(), QList<QByteArray>{name});
    QFile kept(dir.filePath("caf\uFFFD.kvd"));
    QVERIFY(!kept.exists());
    QCOMPARE(dialogs.unexpected, 0);
}

void TestApp::fileOpenHandOver()
{
    App::instance()->Event_OpenDocument(writeCompany(dataDir_.filePath("HandOver.kvd"), 1));
    MainWindow* w = openedWindow();
    QVERIFY(w);
    platform::MenuBar& bar = Menu::Menu();
    bar.setFrontWindowOverride(w);

    // The main window closes, shows its dialog, the user cancels: App's
    // handler runs next and shows no second dialog.
    platform::ScriptedDialogs dialogs;
    dialogs.chooseFile(QString());
    QVERIFY(!bar.dispatch("FileOpendatabase"));
    QCOMPARE(countRecords(dialogs, Kind::OpenFile), 1);
    QVERIFY(!GM::preventOpenDialogFromAppearing);   // the flag does not outlast the command
    QVERIFY(!GM::mainWindowIsOpen);

    // The next Open shows a dialog again (no window in front now).
    bar.setFrontWindowOverride(nullptr);
    dialogs.chooseFile(QString());
    QVERIFY(!bar.dispatch("FileOpendatabase"));
    QCOMPARE(countRecords(dialogs, Kind::OpenFile), 2);
    QCOMPARE(dialogs.records().last().file.nameFilters, QStringList{"Kestrava Company Data File (*.kvd)"});
    QCOMPARE(dialogs.unexpected, 0);
}

void TestApp::fileOpenRefusedCloseShowsNoDialog()
{
    const QString file = writeCompany(dataDir_.filePath("Keep.kvd"), 1);
    App::instance()->Event_OpenDocument(file);
    MainWindow* w = openedWindow();
    QVERIFY(w);
    w->setDocumentChanged(true);

    // With the preferences window in front of the changed company, the
    // save question comes first; Cancel opens nothing.
    PrefsWindow* prefs = PrefsWindow::instance();
    platform::MenuBar& bar = Menu::Menu();
    bar.setFrontWindowOverride(prefs);
    platform::ScriptedDialogs dialogs;
    dialogs.answer("Cancel");
    QVERIFY(!bar.dispatch("FileOpendatabase"));
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(countRecords(dialogs, Kind::OpenFile), 0);
    QCOMPARE(MainWindow::existing(), w);
    QCOMPARE(GM::databaseFile, file);

    // The same with the main window in front: its own handler asks, and the
    // application's handler, which runs next, shows no dialog either.
    bar.setFrontWindowOverride(w);
    dialogs.answer("Cancel");
    QVERIFY(!bar.dispatch("FileOpendatabase"));
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(countRecords(dialogs, Kind::OpenFile), 0);
    QVERIFY(!GM::preventOpenDialogFromAppearing);
    QCOMPARE(MainWindow::existing(), w);
    QCOMPARE(dialogs.unexpected, 0);
}

void TestApp::fileOpenWithoutMainWindow_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("a file chosen") << true;
    QTest::newRow("cancelled: not handled") << false;
}

void TestApp::fileOpenWithoutMainWindow()
{
    QFETCH(bool, choose);
    const QString file = writeCompany(dataDir_.filePath("Chosen.kvd"), 2);
    platform::ScriptedDialogs dialogs;
    dialogs.chooseFile(choose ? file : QString());
    QCOMPARE(App::instance()->FileOpendatabase_Action(), choose);
    QCOMPARE(countRecords(dialogs, Kind::OpenFile), 1);
    if (choose) {
        QVERIFY(openedWindow());
        QCOMPARE(GM::databaseFile, file);
    } else {
        QCoreApplication::processEvents();
        QCOMPARE(MainWindow::existing(), nullptr);
    }
}

void TestApp::fileNew_data()
{
    QTest::addColumn<QString>("front");   // "", "main", "prefs", "about"
    QTest::addColumn<bool>("mainOpen");
    QTest::addColumn<bool>("newWindow");

    QTest::newRow("no main window") << "" << false << true;
    QTest::newRow("main window in front: a new company replaces it") << "main" << true << true;
    QTest::newRow("preferences in front of the main window: nothing") << "prefs" << true << false;
    QTest::newRow("About in front of the main window: nothing") << "about" << true << false;
}

void TestApp::fileNew()
{
    QFETCH(QString, front);
    QFETCH(bool, mainOpen);
    QFETCH(bool, newWindow);

    MainWindow* before = nullptr;
    if (mainOpen) {
        App::instance()->Event_OpenDocument(writeCompany(dataDir_.filePath("Current.kvd"), 1));
        before = openedWindow();
        QVERIFY(before);
    }
    platform::MenuBar& bar = Menu::Menu();
    if (front == "main")
        bar.setFrontWindowOverride(before);
    else if (front == "prefs")
        bar.setFrontWindowOverride(PrefsWindow::instance());
    else if (front == "about")
        bar.setFrontWindowOverride(AboutBox::instance());

    platform::ScriptedDialogs dialogs;
    bar.updateEnabling();
    QVERIFY(Menu::FileNewDataBase()->isEnabled());
    Menu::FileNewDataBase()->trigger();
    if (newWindow) {
        MainWindow* w = openedWindow(before);
        QVERIFY(w);
        QVERIFY(GM::databaseFile.isEmpty());
        QVERIFY(w->windowTitle().startsWith("Untitled "));
        QVERIFY(guitest::tabPanel(w)->isVisible());
    } else {
        QCoreApplication::processEvents();
        QCOMPARE(MainWindow::existing(), before);
        QVERIFY(!GM::databaseFile.isEmpty());
    }
    QCOMPARE(dialogs.unexpected, 0);
}

void TestApp::aboutAndPreferencesShowOneWindow_data()
{
    QTest::addColumn<bool>("mainInFront");
    QTest::newRow("no window") << false;
    QTest::newRow("main window in front: two handlers run") << true;
}

void TestApp::aboutAndPreferencesShowOneWindow()
{
    QFETCH(bool, mainInFront);
    if (mainInFront) {
        App::instance()->Event_NewDocument();
        MainWindow* w = openedWindow();
        QVERIFY(w);
        Menu::Menu().setFrontWindowOverride(w);
    }
    platform::MenuBar& bar = Menu::Menu();
    bar.updateEnabling();
    QVERIFY(Menu::AppleAbout()->isEnabled());
    QVERIFY(Menu::FilePreferences()->isEnabled());
    // Both report "not handled".
    QVERIFY(!bar.dispatch("AppleAbout"));
    QVERIFY(!bar.dispatch("AppleAbout"));
    QVERIFY(!bar.dispatch("FilePreferences"));
    QVERIFY(!bar.dispatch("FilePreferences"));
    QCOMPARE(visibleWindowsOf<AboutBox>(), 1);
    QCOMPARE(visibleWindowsOf<PrefsWindow>(), 1);
}

void TestApp::sharedShortcutsReachTheTabInFront_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("newOrders");
    QTest::addColumn<int>("newExpenses");
    QTest::addColumn<int>("newProducts");

    QTest::newRow("Orders") << 0 << 1 << 0 << 0;
    QTest::newRow("Expenses") << 1 << 0 << 1 << 0;
    QTest::newRow("Products") << 2 << 0 << 0 << 1;
    QTest::newRow("Report") << 3 << 0 << 0 << 0;
    QTest::newRow("Graph") << 4 << 0 << 0 << 0;
}

void TestApp::sharedShortcutsReachTheTabInFront()
{
    QFETCH(int, tab);
    QFETCH(int, newOrders);
    QFETCH(int, newExpenses);
    QFETCH(int, newProducts);

    App::instance()->Event_OpenDocument(writeCompany(dataDir_.filePath("Keys.kvd"), 2));
    MainWindow* w = openedWindow();
    QVERIFY(w);
    guitest::tabPanel(w)->setValue(tab);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The real front window: no override.
    QCOMPARE(Menu::Menu().frontWindow(), static_cast<platform::MenuHandlers*>(w));

    platform::ScriptedDialogs dialogs;
    const int orders = GM::orders.count();
    const int expenses = GM::expenses.count();
    const int products = GM::products.count();
    QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(GM::orders.count(), orders + newOrders);
    QCOMPARE(GM::expenses.count(), expenses + newExpenses);
    QCOMPARE(GM::products.count(), products + newProducts);
    QCOMPARE(dialogs.messages(), QStringList());
}

void TestApp::printFromPreferencesWindow_data()
{
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<int>("startLabel");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("pages");   // -1: nothing printed

    // Two labels per sheet (one per row, two rows). With no order selected
    // the item is off (see the preferences window's own tests).
    QTest::newRow("print dialog cancelled") << QList<int>{0} << 1 << false << -1;
    QTest::newRow("two labels from the first position") << QList<int>{0, 2} << 1 << true << 1;
    QTest::newRow("two labels from the second position") << QList<int>{0, 2} << 2 << true << 2;
    QTest::newRow("three labels") << QList<int>{0, 1, 2} << 1 << true << 2;
    QTest::newRow("start beyond the sheet: four empty sheets, then the label") << QList<int>{1} << 9 << true << 5;
}

void TestApp::printFromPreferencesWindow()
{
    QFETCH(QList<int>, selectedRows);
    QFETCH(int, startLabel);
    QFETCH(bool, confirm);
    QFETCH(int, pages);

    App::instance()->Event_OpenDocument(writeCompany(dataDir_.filePath("Labels.kvd"), 3));
    MainWindow* w = openedWindow();
    QVERIFY(w);
    // The orders list keeps a row selected; selecting one row by program
    // leaves that row alone selected.
    guitest::ordersList(w)->setListIndex(selectedRows.first());
    for (int row : selectedRows)
        guitest::ordersList(w)->setSelected(row, true);
    QCOMPARE(guitest::ordersList(w)->selectedRows(), selectedRows);
    GM::numberOfLabelsPerRow = 1;
    GM::numberOfLabelsPerColumn = 2;
    GM::startPrintingFromLabelNumber = startLabel;
    const QString pdf = dataDir_.filePath(QStringLiteral("labels-%1.pdf").arg(QTest::currentDataTag()));
    GM::ensureUsersPageSetup().setOutputFileName(pdf);

    // With the preferences window in front, whichever tab the main window shows.
    guitest::tabPanel(w)->setValue(3);
    PrefsWindow* prefs = PrefsWindow::instance();
    platform::MenuBar& bar = Menu::Menu();
    bar.setFrontWindowOverride(prefs);
    bar.updateEnabling();
    QVERIFY(Menu::FilePrint()->isEnabled());

    platform::ScriptedDialogs dialogs;
    dialogs.confirmPrint(confirm);
    Menu::FilePrint()->trigger();
    // The print dialog at once: no starting-label dialog first.
    QCOMPARE(dialogs.records().size(), 1);
    QCOMPARE(dialogs.records().at(0).kind, Kind::Print);
    QCOMPARE(dialogs.messages(), QStringList());
    if (pages < 0) {
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(pdfPageCount(f.readAll()), pages);
}

void TestApp::pageSetupSettingsRoundTrip()
{
    QPrinter printer;
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                      QMarginsF(7, 8, 9, 10), QPageLayout::Millimeter));
    const QString text = GM::pageSetupSettingsText(printer);
    QPrinter restored;
    QVERIFY(GM::restorePageSetupSettings(restored, text));
    QCOMPARE(GM::pageSetupSettingsText(restored), text);
    QCOMPARE(restored.pageLayout().orientation(), QPageLayout::Landscape);
    // A text it cannot read changes nothing.
    QVERIFY(!GM::restorePageSetupSettings(restored, "page=A4;width=abc"));
    QVERIFY(!GM::restorePageSetupSettings(restored, ""));
    QCOMPARE(GM::pageSetupSettingsText(restored), text);
}

void TestApp::quit_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("quits");
    QTest::newRow("no changes") << false << "" << true;
    QTest::newRow("changes, Don't Save") << true << "Don't Save" << true;
    QTest::newRow("changes, Cancel: no quit") << true << "Cancel" << false;
}

void TestApp::quit()
{
    QFETCH(bool, changed);
    QFETCH(QString, answer);
    QFETCH(bool, quits);

    App::instance()->Event_OpenDocument(writeCompany(dataDir_.filePath("Quit.kvd"), 1));
    MainWindow* w = openedWindow();
    QVERIFY(w);
    w->setDocumentChanged(changed);
    PrefsWindow::instance();
    GM::returnAddressLine1 = "Written at quit";

    platform::ScriptedDialogs dialogs;
    if (!answer.isEmpty())
        dialogs.answer(answer);
    QSignalSpy quitting(App::instance(), &App::quitting);
    Menu::Menu().setFrontWindowOverride(w);
    Menu::Menu().updateEnabling();
    Menu::FileQuit()->trigger();   // no handler takes Quit: the application quits
    QCOMPARE(quitting.count(), quits ? 1 : 0);
    QCOMPARE(QFile::exists(GM::preferencesFilePath()), quits);
    if (quits) {
        QVERIFY(!GM::mainWindowIsOpen);
        QCOMPARE(PrefsWindow::existing(), nullptr);
        QFile f(GM::preferencesFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("Written at quit\n"));
    } else {
        QCOMPARE(MainWindow::existing(), w);
        QVERIFY(PrefsWindow::existing());
    }
    QCOMPARE(dialogs.unexpected, 0);
}

// A quit that the save question cancels is over when it returns: the next
// Quit asks again and goes through.
void TestApp::quitAgainAfterARefusedQuit()
{
    App::instance()->Event_OpenDocument(writeCompany(dataDir_.filePath("QuitAgain.kvd"), 1));
    MainWindow* w = openedWindow();
    QVERIFY(w);
    w->setDocumentChanged(true);

    platform::ScriptedDialogs dialogs;
    dialogs.answer(QStringLiteral("Cancel"));
    dialogs.answer(QStringLiteral("Don't Save"));
    QSignalSpy quitting(App::instance(), &App::quitting);
    Menu::Menu().setFrontWindowOverride(w);
    Menu::Menu().updateEnabling();
    Menu::FileQuit()->trigger();
    QCOMPARE(quitting.count(), 0);
    QCOMPARE(MainWindow::existing(), w);

    Menu::Menu().updateEnabling();
    Menu::FileQuit()->trigger();
    QCOMPARE(quitting.count(), 1);
    QVERIFY(!GM::mainWindowIsOpen);
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(dialogs.unexpected, 0);
}

void TestApp::closingTheMenuBarWindowQuits()
{
    QVERIFY(App::instance()->started());
    QWidget* bare = App::instance()->bareMenuBarWindow();
    if (MainWindow* w = MainWindow::existing())
        w->closeWindow();
    QTRY_VERIFY(bare->isVisible());
    GM::returnAddressLine2 = "Closed the application window";
    QSignalSpy quitting(App::instance(), &App::quitting);
    bare->close();
    QTRY_COMPARE(quitting.count(), 1);
    QVERIFY(!bare->isVisible());
    QFile f(GM::preferencesFilePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("Closed the application window\n"));
}

QTEST_MAIN(TestApp)
#include "tst_shell_app.moc"
