// Closing, saving and reverting: the close question (flag, automatic save,
// answer, writer result), Quit, Save, Save As, Revert, New and the File >
// Open hand-over to the application object.

#include "mwtestsupport.h"

#include "mainwindow/reallydeleteitemdialog.h"
#include "shell/app.h"
#include "shell/companydocument.h"
#include "shell/preferences.h"
#include "store/failingtarget.h"
#include "store/filetypes.h"

#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

// Returns the whole file, or an empty byte array when it cannot be opened. A removed file
// therefore compares equal to an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes over the file at path what no company data file holds (a file
// damaged on disk while the window shows it); true when written.
bool damageFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("12 Orders:\nonly a line\n") > 0;
}

// Dialogs whose questions fail: what a handler does when something inside
// it throws. Messages are recorded; file dialogs are cancelled.
class FailingQuestions final : public platform::Dialogs {
public:
    // Makes itself the current dialogs and keeps the one it replaced, and the destructor puts that
    // one back. Instances must therefore end in the reverse order of their creation, and only code
    // run inside their scope meets the failing questions.
    FailingQuestions() { previous_ = platform::setDialogs(this); }
    ~FailingQuestions() override { platform::setDialogs(previous_); }
    QStringList messages;
    void message(const QString& text) override { messages << text; }
    // Both kinds of question throw, so any handler that puts a question to the user fails at that
    // point. This is the path the failure messages come from.
    int ask(const platform::Question&) override { throw std::runtime_error("question failed"); }
    int runModal(QDialog&, const platform::Question&) override { throw std::runtime_error("question failed"); }
    // An empty path is a cancelled file dialog, so a handler that would otherwise save or open
    // stops there.
    QString openFile(const platform::FileRequest&) override { return {}; }
    QString saveFile(const platform::FileRequest&) override { return {}; }
    bool print(QPrinter&, QWidget*) override { return false; }
    bool pageSetup(QPrinter&, QWidget*) override { return false; }

private:
    platform::Dialogs* previous_ = nullptr;
};

} // namespace

// Each test starts and ends with resetAll, so globals such as the database file, the
// automatic-save flag and the company lists are back at their start values. Several tests set them
// by hand before opening a window.
class TestMainWindowClosing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init() { mwtest::resetAll(); }
    void cleanup() { mwtest::resetAll(); }

    void closeQuestion_data();
    void closeQuestion();
    void quitWithCancelKeepsEverything();
    void saveUntitled();
    void saveCancelledKeepsDocumentChanged();
    void failedSaveKeepsTheFileAndAsksAgain();
    void saveOverAChangeOnDiskAsksFirst_data();
    void saveOverAChangeOnDiskAsksFirst();
    void saveAs_data();
    void saveAs();
    void revertCancelChangesNothing();
    void revertOkReloads();
    void revertMissingFileKeepsCompany();
    void revertUnreadableFileKeepsChanges();
    void revertThatFailsKeepsTheSelections();
    void newWithCancelKeepsWindow();
    void failureInsideHandler_data();
    void failureInsideHandler();
    void openHandOver_data();
    void openHandOver();

private:
    // This folder is shared by the tests below. Each test uses its own file names, and data-driven
    // tests write their file again at the start of each row.
    QTemporaryDir dir_;
    QTemporaryDir prefs_;
};

// Preferences go to a temporary folder for the whole run. The App object and its menu handlers are
// created only if none exists yet, so App::quit and the App-side File > Open handler are available
// to the tests below.
void TestMainWindowClosing::initTestCase()
{
    mwtest::initOnce();
    GlobalModule::setPreferencesFolderForTesting(prefs_.path());
    if (!App::instance()) {
        NewAppInstance();
        ApplicationAddMenuHandlers();
    }
}

// What happens when a window is closed: flag x automatic save x answer x
// writer result.
void TestMainWindowClosing::closeQuestion_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("autoSave");
    QTest::addColumn<bool>("titled");       // has a data file
    QTest::addColumn<bool>("writable");     // the writer can write it
    QTest::addColumn<QString>("answer");    // "" = no question expected
    QTest::addColumn<QString>("saveDialog"); // untitled: "" = cancelled, else a file name
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("written");

    QTest::newRow("unchanged: no question") << false << false << true << true << "" << "" << false << false;
    QTest::newRow("unchanged, auto save: nothing written") << false << true << true << true << "" << "" << false << false;
    QTest::newRow("auto save writes and closes") << true << true << true << true << "" << "" << false << true;
    QTest::newRow("auto save, untitled, dialog cancelled") << true << true << false << true << "" << "" << true << false;
    QTest::newRow("auto save, untitled, file chosen") << true << true << false << true << "" << "saved.kvd" << false << true;
    // A titled file that cannot be written is modelled by a path inside a folder that does not
    // exist, so the writer fails both for the automatic save and after answering Save.
    QTest::newRow("auto save, write fails") << true << true << true << false << "" << "" << true << false;
    QTest::newRow("Save writes and closes") << true << false << true << true << "Save" << "" << false << true;
    QTest::newRow("Save, write fails") << true << false << true << false << "Save" << "" << true << false;
    QTest::newRow("Save, untitled, dialog cancelled") << true << false << false << true << "Save" << "" << true << false;
    QTest::newRow("Don't Save closes unwritten") << true << false << true << true << "Don't Save" << "" << false << false;
    QTest::newRow("Cancel keeps the window") << true << false << true << true << "Cancel" << "" << true << false;
}

void TestMainWindowClosing::closeQuestion()
{
    QFETCH(bool, changed);
    QFETCH(bool, autoSave);
    QFETCH(bool, titled);
    QFETCH(bool, writable);
    QFETCH(QString, answer);
    QFETCH(QString, saveDialog);
    QFETCH(bool, staysOpen);
    QFETCH(bool, written);

    platform::ScriptedDialogs dialogs;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    QTemporaryDir dir;
    // A titled company's file, and where a successful save lands.
    QString target;
    if (titled) {
        // A titled company gets its file and a title matching the file name. An untitled company
        // has a target only when the row names a file for the save dialog. Otherwise target stays
        // empty, and the final written check is false.
        target = writable ? dir.filePath(QStringLiteral("company.kvd"))
                          : dir.filePath(QStringLiteral("missing-folder/company.kvd"));
        GlobalModule::databaseFile = target;
        w->setWindowTitle(QStringLiteral("company.kvd"));
    } else if (!saveDialog.isEmpty()) {
        target = dir.filePath(saveDialog);
    }
    // The automatic-save setting is a string flag, "1" or "0", not a bool.
    GlobalModule::automaticallySaveCompanyData = autoSave ? "1" : "0";
    w->setDocumentChanged(changed);
    // The close question reads the flag, not the menu item: with another
    // window in front File > Save is off.
    platform::MenuHandlers otherWindow;
    // A different front window turns File > Save off. If closing still saves or asks, the decision
    // must come from documentChanged() and not from the menu item's state.
    platform::MenuBar::instance().setFrontWindowOverride(&otherWindow);
    platform::MenuBar::instance().updateEnabling();
    QVERIFY(!platform::MenuBar::instance().item(QStringLiteral("FileSave"))->isEnabled());
    if (!answer.isEmpty())
        dialogs.answer(answer);
    // A save dialog is scripted only when the close will actually save an untitled company: either
    // automatic save is on or the answer is Save. In the row "auto save, untitled, dialog
    // cancelled" the target is empty, so the dialog is cancelled and the window stays open.
    if (!titled && changed && (autoSave || answer == QLatin1String("Save")))
        dialogs.chooseFile(target);
    const QString titleBefore = w->windowTitle();
    const int ordersBefore = GlobalModule::orders.count();

    QPointer<MainWindow> guard(w);
    const bool closed = w->closeWindow();
    // closeWindow() returns true when the window went away, and mainWindowIsOpen must agree with
    // that.
    QCOMPARE(!closed, staysOpen);
    QCOMPARE(GlobalModule::mainWindowIsOpen, staysOpen);
    QCOMPARE(dialogs.unexpected, 0);
    if (answer.isEmpty()) {
        QCOMPARE(dialogs.questions().size(), 0);
    } else {
        QCOMPARE(dialogs.questions(),
                 QStringList{QStringLiteral("Do you want to save changes to this document before closing?")});
        const platform::Question& q = dialogs.records().first().question;
        QCOMPARE(q.explanation, QStringLiteral("If you don't save, your changes will be lost. "));
        QCOMPARE(q.buttons, (QStringList{QStringLiteral("Save"), QStringLiteral("Don't Save"),
                                         QStringLiteral("Cancel")}));
        // The default button is Save (index 0) and the cancel button is Cancel (index 2), matching
        // the button order checked above.
        QCOMPARE(q.defaultButton, 0);
        QCOMPARE(q.cancelButton, 2);
        QCOMPARE(q.icon, platform::Question::Icon::Caution);
        QCOMPARE(q.parent, static_cast<QWidget*>(w));
    }
    // Written means a file now exists at the target. When it does, it must read back as a company
    // with the same number of orders the window held before closing.
    QCOMPARE(!target.isEmpty() && QFileInfo::exists(target), written);
    if (written) {
        const auto read = CompanyFile::readCompany(readAll(target));
        QVERIFY(read.has_value());
        QCOMPARE(read->orders.count(), ordersBefore);
    }
    if (staysOpen) {
        QCOMPARE(MainWindow::existing(), w);
        QCOMPARE(w->windowTitle(), titleBefore);
        QCOMPARE(GlobalModule::orders.count(), ordersBefore);
        QVERIFY(w->documentChanged());   // still asks at the next close
    } else {
        QCOMPARE(MainWindow::existing(), nullptr);
        QCOMPARE(GlobalModule::orders.count(), 0);
        QVERIFY(GlobalModule::databaseFile.isEmpty());
    }
}

// Quitting puts the same close question through the open main window, and answering Cancel stops
// the quit with nothing lost. enableSaveMenuItem() is what marks the document changed here.
void TestMainWindowClosing::quitWithCancelKeepsEverything()
{
    platform::ScriptedDialogs dialogs;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    w->enableSaveMenuItem();
    dialogs.answer(QStringLiteral("Cancel"));
    App::instance()->quit();
    QCOMPARE(dialogs.questions(),
             QStringList{QStringLiteral("Do you want to save changes to this document before closing?")});
    QCOMPARE(MainWindow::existing(), w);
    QVERIFY(GlobalModule::mainWindowIsOpen);
    QVERIFY(w->documentChanged());
    QCOMPARE(GlobalModule::orders.count(), 1);
    // The desktop's own close (a close box, or the session ending) asks the
    // same question.
    dialogs.answer(QStringLiteral("Cancel"));
    // The desktop's own close goes through QWidget::close(), which returns false when the close is
    // refused.
    QVERIFY(!w->close());
    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(MainWindow::existing(), w);
}

// An untitled window has no file, so Revert and Show in Finder start off. Saving through the
// dialog gives the window its file name as title and clears the changed flag. That turns Save off
// and Show in Finder on, and Revert stays off only until the next edit.
void TestMainWindowClosing::saveUntitled()
{
    platform::ScriptedDialogs dialogs;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    w->enableSaveMenuItem();
    QVERIFY(mwtest::itemEnabled("FileSave"));
    QVERIFY(!mwtest::itemEnabled("FileRevert"));
    QVERIFY(!mwtest::itemEnabled("FileShowCompanyDataInFinder"));
    const QString path = dir_.filePath(QStringLiteral("first.kvd"));
    dialogs.chooseFile(path);
    QVERIFY(!platform::MenuBar::instance().dispatch(QStringLiteral("FileSave")));
    QCOMPARE(w->windowTitle(), QStringLiteral("first.kvd"));
    QVERIFY(!w->documentChanged());
    // Canonical paths are compared so that a symbolic link in the temporary folder's path does not
    // make the same file look different.
    QCOMPARE(QFileInfo(GlobalModule::databaseFile).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!mwtest::itemEnabled("FileSave"));
    QVERIFY(!mwtest::itemEnabled("FileRevert"));
    QVERIFY(mwtest::itemEnabled("FileShowCompanyDataInFinder"));
    // The next edit turns both Save and Revert on.
    w->enableSaveMenuItem();
    QVERIFY(mwtest::itemEnabled("FileSave"));
    QVERIFY(mwtest::itemEnabled("FileRevert"));
}

// Choosing an empty path cancels the save dialog. The window keeps its changes, its Save item and
// its "Untitled 1" title, so the next close asks again.
void TestMainWindowClosing::saveCancelledKeepsDocumentChanged()
{
    platform::ScriptedDialogs dialogs;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    w->enableSaveMenuItem();
    dialogs.chooseFile(QString());
    QVERIFY(!w->FileSave_Action());
    QVERIFY(w->documentChanged());
    QVERIFY(mwtest::itemEnabled("FileSave"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Untitled 1"));
    // A following close still asks.
    dialogs.answer(QStringLiteral("Cancel"));
    QVERIFY(!w->closeWindow());
    QCOMPARE(dialogs.questions().size(), 1);
}

void TestMainWindowClosing::failedSaveKeepsTheFileAndAsksAgain()
{
    // File > Save on a full disk: the last buffered piece cannot be written.
    platform::ScriptedDialogs dialogs;
    const QString path = dir_.filePath(QStringLiteral("full.kvd"));
    mwtest::writeCompanyFile(path, mwtest::company(2, 1, 1));
    const QByteArray before = readAll(path);
    GlobalModule::databaseFile = path;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    w->enableSaveMenuItem();
    {
        // The failing target is installed only for the dispatch inside this block. The checks
        // afterwards run against the real file.
        FailingTarget::Install failing(-1, true);
        QVERIFY(!platform::MenuBar::instance().dispatch(QStringLiteral("FileSave")));
    }
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.details(), QStringList{"No space left on the device."});
    // The file is byte-for-byte what it was before, so a failed save leaves no partly written file
    // behind.
    QCOMPARE(readAll(path), before);
    QVERIFY(w->documentChanged());
    QVERIFY(mwtest::itemEnabled("FileSave"));
    // Quitting asks the save question again.
    dialogs.answer(QStringLiteral("Cancel"));
    QVERIFY(!w->closeWindow());
    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(MainWindow::existing(), w);
}

// Every way the window saves (File > Save, the close question's Save, the
// automatic save at close) asks before writing over a file that another
// program changed after the window read it.
void TestMainWindowClosing::saveOverAChangeOnDiskAsksFirst_data()
{
    QTest::addColumn<QString>("how");      // "save", "close" or "auto save"
    QTest::addColumn<QString>("answer");   // to the question about the change
    QTest::addColumn<bool>("written");
    QTest::newRow("File > Save, Cancel") << "save" << "Cancel" << false;
    QTest::newRow("File > Save, Save Anyway") << "save" << "Save Anyway" << true;
    QTest::newRow("close question's Save, Cancel: the window stays") << "close" << "Cancel" << false;
    QTest::newRow("close question's Save, Save Anyway: closes") << "close" << "Save Anyway" << true;
    QTest::newRow("automatic save at close, Cancel: the window stays") << "auto save" << "Cancel" << false;
}

// The window reads two orders, and createNewOrder makes three. Another program then writes seven.
// The file on disk therefore holds 3 orders when the window's save went through and 7 when it was
// held back.
void TestMainWindowClosing::saveOverAChangeOnDiskAsksFirst()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(bool, written);
    platform::ScriptedDialogs dialogs;
    const QString path = dir_.filePath(QStringLiteral("shared.kvd"));
    mwtest::writeCompanyFile(path, mwtest::company(2, 1, 1));
    GlobalModule::databaseFile = path;
    GlobalModule::automaticallySaveCompanyData = how == "auto save" ? "1" : "0";
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    w->createNewOrder();   // this window's change: a third order
    QVERIFY(w->documentChanged());
    // Another program writes the file meanwhile.
    mwtest::writeCompanyFile(path, mwtest::company(7, 1, 1));
    const QByteArray theirs = readAll(path);

    // For a close, the first scripted answer, Save, goes to the close question, and the row's
    // answer goes to the question about the change on disk. That is why the question list is
    // compared from its second entry in that case.
    if (how == "close")
        dialogs.answer(QStringLiteral("Save"));
    dialogs.answer(answer);
    QPointer<MainWindow> guard(w);
    if (how == "save")
        QVERIFY(!platform::MenuBar::instance().dispatch(QStringLiteral("FileSave")));
    else
        QCOMPARE(w->closeWindow(), written);
    QCOMPARE(dialogs.unexpected, 0);
    QVERIFY(dialogs.messages().isEmpty());
    QCOMPARE(dialogs.questions().mid(how == "close" ? 1 : 0),
             QStringList{GlobalModule::fileChangedOnDiskQuestion(QStringLiteral("shared.kvd"))});
    const auto onDisk = CompanyFile::readCompany(readAll(path));
    QVERIFY(onDisk.has_value());
    QCOMPARE(onDisk->orders.count(), written ? 3 : 7);
    if (!written) {
        QCOMPARE(readAll(path), theirs);
        QCOMPARE(MainWindow::existing(), w);
        QVERIFY(w->documentChanged());
        QCOMPARE(GlobalModule::orders.count(), 3);
    } else if (how == "save") {
        QVERIFY(!w->documentChanged());
    }
}

void TestMainWindowClosing::saveAs_data()
{
    QTest::addColumn<QString>("choice");   // "" = cancelled
    QTest::addColumn<QString>("saved");    // the file written
    QTest::newRow("cancelled") << "" << "";
    QTest::newRow("new file") << "copy.kvd" << "copy.kvd";
    // A name with no extension gets the kvd default suffix added, while one typed with another
    // extension is saved as typed.
    QTest::newRow("name without an extension gets .kvd") << "Untitled 3" << "Untitled 3.kvd";
    QTest::newRow("other extension kept as typed") << "copy.txt" << "copy.txt";
}

void TestMainWindowClosing::saveAs()
{
    QFETCH(QString, choice);
    QFETCH(QString, saved);
    platform::ScriptedDialogs dialogs;
    const QString original =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("orig.kvd")), mwtest::company(2, 1, 1));
    GlobalModule::databaseFile = original;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    w->enableSaveMenuItem();
    // An empty choice cancels the dialog. In that case the title, the database file and the
    // changed flag must all stay as they were.
    const QString target = choice.isEmpty() ? QString() : dir_.filePath(choice);
    dialogs.chooseFile(target);
    QVERIFY(!platform::MenuBar::instance().dispatch(QStringLiteral("FileSaveAs")));
    QCOMPARE(dialogs.records().size(), 1);
    QCOMPARE(dialogs.records().first().kind, platform::ScriptedDialogs::Record::Kind::SaveFile);
    // The save dialog suggests the current file's name, and kvd is its default suffix.
    QCOMPARE(dialogs.records().first().file.suggestedName, QStringLiteral("orig.kvd"));
    QCOMPARE(dialogs.records().first().file.defaultSuffix, QStringLiteral("kvd"));
    if (choice.isEmpty()) {
        QCOMPARE(w->windowTitle(), QStringLiteral("orig.kvd"));
        QCOMPARE(GlobalModule::databaseFile, original);
        QVERIFY(w->documentChanged());
    } else {
        QCOMPARE(w->windowTitle(), saved);
        QCOMPARE(GlobalModule::databaseFile, dir_.filePath(saved));
        QVERIFY(!w->documentChanged());
        QVERIFY(QFileInfo::exists(dir_.filePath(saved)));
        // When the suffix was added, no file with the bare name may exist: only the .kvd file is
        // written.
        if (saved != choice)
            QVERIFY(!QFileInfo::exists(target));
    }
}

// The company starts with two products, and createNewProduct() makes three. After Cancel, the
// third product stays and the document remains changed. Neither the revert-in-progress flag nor
// reallyDeleteItem is left set.
void TestMainWindowClosing::revertCancelChangesNothing()
{
    platform::ScriptedDialogs dialogs;
    GlobalModule::databaseFile =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("rev1.kvd")), mwtest::company(2, 2, 0));
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    guitest::page<ProductsPage>(w)->createNewProduct();
    QCOMPARE(GlobalModule::products.count(), 3);
    dialogs.answer(QStringLiteral("Cancel"));
    QVERIFY(!platform::MenuBar::instance().dispatch(QStringLiteral("FileRevert")));
    const platform::Question& q = dialogs.records().first().question;
    QCOMPARE(q.message, QStringLiteral("Revert to saved version of rev1.kvd?"));
    QCOMPARE(q.explanation, QStringLiteral("Reverting will lose your current changes."));
    QVERIFY(q.boldMessage);
    QCOMPARE(q.parent, static_cast<QWidget*>(w));
    QCOMPARE(GlobalModule::products.count(), 3);
    QVERIFY(w->documentChanged());
    QVERIFY(!w->isAttemptingToRevert());
    QVERIFY(!GlobalModule::reallyDeleteItem);
}

// Reverting reloads the two saved products and clears the changed flag. The product popup follows
// the reload, dropping from 3 rows to 2.
void TestMainWindowClosing::revertOkReloads()
{
    platform::ScriptedDialogs dialogs;
    GlobalModule::databaseFile =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("rev2.kvd")), mwtest::company(3, 2, 2));
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    guitest::page<ProductsPage>(w)->createNewProduct();
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->rowCount(), 3);
    dialogs.answer(QStringLiteral("OK"));
    QVERIFY(!w->FileRevert_Action());
    QVERIFY(!GlobalModule::reallyDeleteItem);
    QVERIFY(!w->isAttemptingToRevert());
    QCOMPARE(GlobalModule::products.count(), 2);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ProductsListBox")->rowCount(), 2);
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->rowCount(), 2);
    QVERIFY(!w->documentChanged());
    QVERIFY(!mwtest::itemEnabled("FileSave"));
    // Each list shows its first row; the title stays.
    QCOMPARE(guitest::ordersList(w)->listIndex(), 0);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ProductsListBox")->listIndex(), 0);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ExpensesListBox")->listIndex(), 0);
    QCOMPARE(w->windowTitle(), QStringLiteral("rev2.kvd"));
}

// When the file is gone, Revert shows a message instead of the question. The queued OK stays
// unused, and the company, its file path and its changes are all kept.
void TestMainWindowClosing::revertMissingFileKeepsCompany()
{
    platform::ScriptedDialogs dialogs;
    const QString path =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("rev3.kvd")), mwtest::company(3, 2, 2));
    GlobalModule::databaseFile = path;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    guitest::page<ProductsPage>(w)->createNewProduct();
    QVERIFY(QFile::remove(path));
    dialogs.answer(QStringLiteral("OK"));   // must not be needed
    QVERIFY(!w->FileRevert_Action());
    QCOMPARE(dialogs.questions().size(), 0);
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(GlobalModule::products.count(), 3);
    QCOMPARE(GlobalModule::orders.count(), 3);
    QCOMPARE(GlobalModule::databaseFile, path);
    QVERIFY(w->documentChanged());
}

void TestMainWindowClosing::revertUnreadableFileKeepsChanges()
{
    platform::ScriptedDialogs dialogs;
    const QString path =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("rev4.kvd")), mwtest::company(3, 2, 2));
    GlobalModule::databaseFile = path;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    guitest::page<ProductsPage>(w)->createNewProduct();
    // The file on disk is damaged meanwhile.
    QVERIFY(damageFile(path));
    dialogs.answer(QStringLiteral("OK"));
    QVERIFY(!w->FileRevert_Action());
    QCOMPARE(dialogs.messages().size(), 1);   // the reader says why
    QCOMPARE(GlobalModule::products.count(), 3);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ProductsListBox")->rowCount(), 3);
    QCOMPARE(GlobalModule::databaseFile, path);
    // Still changed: closing asks instead of dropping the new product.
    QVERIFY(w->documentChanged());
    QVERIFY(mwtest::itemEnabled("FileSave"));
}

void TestMainWindowClosing::revertThatFailsKeepsTheSelections()
{
    platform::ScriptedDialogs dialogs;
    const QString path =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("rev5.kvd")), mwtest::company(200, 4, 5));
    GlobalModule::databaseFile = path;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    platform::ListBox* orders = guitest::ordersList(w);
    auto* products = guitest::control<platform::ListBox>(w, "ProductsListBox");
    auto* expenses = guitest::control<platform::ListBox>(w, "ExpensesListBox");
    orders->setListIndex(110);
    orders->verticalScrollBar()->setValue(100);
    products->setListIndex(1);
    // The products list has two rows selected, 1 and 2, to check that a failed revert keeps a
    // multiple selection and not just the list index.
    products->setSelected(2, true);
    expenses->setListIndex(4);
    w->setDocumentChanged(true);
    QVERIFY(damageFile(path));
    dialogs.answer(QStringLiteral("OK"));
    QVERIFY(!w->FileRevert_Action());
    QCOMPARE(dialogs.messages().size(), 1);   // the reader says why

    // Each list keeps its selection and where it was scrolled, and the
    // editor shows the selected order.
    QCOMPARE(orders->selectedRows(), QList<int>{110});
    QCOMPARE(orders->verticalScrollBar()->value(), 100);
    QCOMPARE(guitest::control<platform::EditField>(w, "OrderNumberEditField")->text(), QStringLiteral("111"));
    QCOMPARE(products->selectedRows(), (QList<int>{1, 2}));
    QCOMPARE(expenses->selectedRows(), QList<int>{4});
    QVERIFY(w->documentChanged());
}

// A failure inside the close request or Revert is reported and leaves the
// window, its company and its changes as they were; Revert's question flag
// does not stay set (later delete questions would be worded for reverting).
void TestMainWindowClosing::failureInsideHandler_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("message");
    QTest::newRow("close request") << "close" << "Exception at MainWindow.cancelClose";
    QTest::newRow("revert") << "revert" << "Exception at MainWindow.fileRevert.";
}

void TestMainWindowClosing::failureInsideHandler()
{
    QFETCH(QString, handler);
    QFETCH(QString, message);
    const QString path =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("fail.kvd")), mwtest::company(2, 2, 1));
    GlobalModule::databaseFile = path;
    MainWindow* w = nullptr;
    {
        platform::ScriptedDialogs opening;
        w = mwtest::openWindow();
    }
    QVERIFY(w);
    // With automatic save off, closing a changed window has to ask. The question then throws
    // through FailingQuestions instead of the window saving without asking.
    GlobalModule::automaticallySaveCompanyData = "0";
    guitest::page<ProductsPage>(w)->createNewProduct();
    QVERIFY(w->documentChanged());
    const QByteArray onDisk = readAll(path);
    {
        FailingQuestions failing;
        if (handler == QLatin1String("close"))
            QVERIFY(!w->closeWindow());
        else
            QVERIFY(!w->FileRevert_Action());
        QCOMPARE(failing.messages, QStringList{message});
    }
    QCOMPARE(MainWindow::existing(), w);
    QVERIFY(GlobalModule::mainWindowIsOpen);
    QCOMPARE(GlobalModule::databaseFile, path);
    QCOMPARE(GlobalModule::products.count(), 3);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ProductsListBox")->rowCount(), 3);
    QVERIFY(w->documentChanged());
    QVERIFY(!w->isAttemptingToRevert());
    QVERIFY(!GlobalModule::reallyDeleteItem);
    // Nor does a question window worded for reverting stay behind.
    QVERIFY(!ReallyDeleteItemDialog::existing());
    QCOMPARE(readAll(path), onDisk);
    // The flag is cleared so that a later close of this window does not put the save question.
    w->setDocumentChanged(false);
}

// With changes pending, Cancel on File > New keeps this window, its title and its file. Once the
// flag is cleared, File > New opens a fresh untitled window without asking. The wait lets the new
// window's open sequence finish.
void TestMainWindowClosing::newWithCancelKeepsWindow()
{
    platform::ScriptedDialogs dialogs;
    const QString path =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("keep.kvd")), mwtest::company(1, 1, 1));
    GlobalModule::databaseFile = path;
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    w->enableSaveMenuItem();
    dialogs.answer(QStringLiteral("Cancel"));
    QVERIFY(!w->FileNewDatabase_Action());
    QCOMPARE(MainWindow::existing(), w);
    QCOMPARE(w->windowTitle(), QStringLiteral("keep.kvd"));
    QCOMPARE(GlobalModule::databaseFile, path);
    // Unchanged: File > New replaces it with a new untitled company.
    w->setDocumentChanged(false);
    QVERIFY(!platform::MenuBar::instance().dispatch(QStringLiteral("FileNewDataBase")));
    MainWindow* fresh = MainWindow::existing();
    QVERIFY(fresh && fresh != w);
    platform::MenuBar::instance().setFrontWindowOverride(fresh);
    QVERIFY(!guitest::tabPanel(fresh)->isHidden());
    QTRY_VERIFY(fresh->companyIsOpen());
    QCOMPARE(fresh->windowTitle(), QStringLiteral("Untitled 1"));
}

// When the close is refused, no open dialog appears and the window stays. An unchanged company
// closes without a question, and cancelling the open dialog then leaves no main window. With Don't
// Save and a file chosen, the chosen company opens in a new window.
void TestMainWindowClosing::openHandOver_data()
{
    QTest::addColumn<QString>("closeAnswer");   // "" = unchanged company, no question
    QTest::addColumn<QString>("choice");        // file chosen in the open dialog, "" = cancelled
    QTest::addColumn<int>("openDialogs");
    QTest::addColumn<bool>("windowAfter");      // a main window is open afterwards
    QTest::newRow("close refused") << "Cancel" << "" << 0 << true;
    QTest::newRow("dialog cancelled") << "" << "" << 1 << false;
    QTest::newRow("file chosen") << "Don't Save" << "other.kvd" << 1 << true;
}

void TestMainWindowClosing::openHandOver()
{
    QFETCH(QString, closeAnswer);
    QFETCH(QString, choice);
    QFETCH(int, openDialogs);
    QFETCH(bool, windowAfter);
    platform::ScriptedDialogs dialogs;
    const QString other =
        mwtest::writeCompanyFile(dir_.filePath(QStringLiteral("other.kvd")), mwtest::company(4, 1, 1));
    MainWindow* w = mwtest::openWindow();
    QVERIFY(w);
    if (!closeAnswer.isEmpty()) {
        w->enableSaveMenuItem();
        dialogs.answer(closeAnswer);
    }
    // The open dialog is scripted only for rows whose close goes through, since a refused close
    // never reaches it.
    if (openDialogs > 0)
        dialogs.chooseFile(choice.isEmpty() ? QString() : dir_.filePath(choice));

    // The window's handler runs first; App's handler for the same item runs
    // after it when it reports "not handled", and shows no second dialog.
    const bool handled = platform::MenuBar::instance().dispatch(QStringLiteral("FileOpendatabase"));
    int opens = 0;
    for (const auto& r : dialogs.records())
        if (r.kind == platform::ScriptedDialogs::Record::Kind::OpenFile) {
            ++opens;
            QVERIFY(r.file.nameFilters.join(QString()).contains(QStringLiteral("Kestrava Company Data File")));
        }
    QCOMPARE(opens, openDialogs);
    // The menu item counts as handled only when a file was chosen. In every row the flag that
    // holds back the open dialog must end up cleared.
    QCOMPARE(handled, !choice.isEmpty());
    QVERIFY(!GlobalModule::preventOpenDialogFromAppearing);
    QCOMPARE(GlobalModule::mainWindowIsOpen, windowAfter);
    QCOMPARE(dialogs.unexpected, 0);
    if (!choice.isEmpty()) {
        MainWindow* fresh = MainWindow::existing();
        QVERIFY(fresh && fresh != w);
        platform::MenuBar::instance().setFrontWindowOverride(fresh);
        QTRY_VERIFY(fresh->companyIsOpen());
        QCOMPARE(fresh->windowTitle(), QStringLiteral("other.kvd"));
        QCOMPARE(GlobalModule::orders.count(), 4);
    } else if (windowAfter) {
        QCOMPARE(MainWindow::existing(), w);
    }
}

QTEST_MAIN(TestMainWindowClosing)
#include "tst_mainwindow_closing.moc"
