// The named routines around the company data file: saving with its dialogs,
// names, messages and window updates, and opening a company from the data
// file, the launch file or as a new company, with progress and repairs.

#include "support/fakemainwindow.h"
#include "search_export/tinyfilesystem.h"
#include "store/failingtarget.h"

#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/scripteddialogs.h"
#include "shell/companydocument.h"
#include "store/companyfile.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

#if defined(__linux__)
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Qt Test cases that drive save(window, saveAs) and load(window) and check what they leave in
// GlobalModule's shared lists, its bound databaseFile, the disk, the fake window and the scripted
// dialogs. Each test scripts the dialog answers and chosen files first, then calls the routine,
// then checks the dialog records, window flags and call log, global state and file bytes. The
// helpers in the unnamed namespace build company bytes through CompanyFile::writeCompany, fill the
// global lists, and read or forge file status times to the nanosecond. init and cleanup reset the
// globals and the test clock and empty the temporary folder, so no test sees another's state.
// Cases that need Linux calls, root or a mounted file system skip themselves when these are
// missing.
const QString kCompanyFilter = QStringLiteral("Kestrava Company Data File (*.kvd)");

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// expected content instead of stopping the test.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A QVERIFY or QCOMPARE that fails here returns from this helper only; the failure is still
// recorded and ends the test at its next check.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The last name is "Customer " plus the number, so order "1" gets "Customer 1", the text the
// same-size tests below rewrite.
OrderPtr order(const std::string& number)
{
    auto o = std::make_shared<Order>();
    o->setOrderNumber(number);
    o->setCustomerLastName("Customer " + number);
    return o;
}

ProductPtr product(const std::string& name)
{
    auto p = std::make_shared<Product>();
    p->setProductName(name);
    return p;
}

// Both strings are stored as given; the load tests rely on a type keeping blanks, case and a CR
// exactly as passed.
ExpensePtr expense(const std::string& item, const std::string& type)
{
    auto e = std::make_shared<Expense>();
    e->setExpenseItemPurchased(item);
    e->setExpenseType(type);
    return e;
}

// A company of the given sizes as file bytes.
QByteArray companyBytes(int orders, int products, int expenses, std::vector<std::string> types = {"Travel"})
{
    // Orders are numbered from 1, products are "P1", "P2"… and expenses "E1"…; every expense takes
    // the first listed type, or "" when the list is empty. For example companyBytes(2, 1, 1) gives
    // orders "1" and "2", product "P1" and expense "E1" of type "Travel".
    CompanyFile::Company c;
    for (int i = 1; i <= orders; ++i)
        c.orders.append(order(std::to_string(i)));
    for (int i = 1; i <= products; ++i)
        c.products.append(product("P" + std::to_string(i)));
    for (int i = 1; i <= expenses; ++i)
        c.expenses.append(expense("E" + std::to_string(i), types.empty() ? "" : types.front()));
    for (const std::string& t : types)
        c.expenseTypes.append(t);
    return CompanyFile::writeCompany(c);
}

// The status of the file at path (a symbolic link followed); all zero when
// there is none.
struct stat statusOf(const QString& path)
{
    // On a failed stat the structure is set back to zero, so a vanished file gives zero size and
    // times, never a half-filled result.
    struct stat s {};
    if (::stat(QFile::encodeName(path).constData(), &s) != 0)
        s = {};
    return s;
}

bool sameTime(const timespec& a, const timespec& b)
{
    // Both fields must match: 10 s 500 ns and 10 s 600 ns are different times even though they
    // fall in the same second.
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Gives the file at path this modification time, to the nanosecond, as
// `touch -r` does; its access time stays.
bool setModificationTime(const QString& path, const timespec& time)
{
    // UTIME_OMIT in the first entry leaves the access time; the second entry sets the modification
    // time, and flags 0 follow a symbolic link. As for any status change, the change time moves to
    // now, which the "time put back" row relies on.
    const timespec times[2] = {{0, UTIME_OMIT}, time};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Waits until the clock is at most a tenth of a second into a second, so
// that what follows within a few tens of milliseconds falls in that second.
void waitForTheStartOfASecond()
{
    // Reads the clock and sleeps 5 ms while it is more than 100 ms into the second; started at
    // 12.350 s it returns shortly after 13.000 s, so the wait never exceeds about a second.
    timespec now {};
    for (::clock_gettime(CLOCK_REALTIME, &now); now.tv_nsec > 100'000'000; ::clock_gettime(CLOCK_REALTIME, &now))
        QTest::qSleep(5);
}

// Writes a at pathA and b, of the same size, at pathB, so that the two files
// differ in their content and inode alone: the same modification and change
// times to the nanosecond, as two files written within one tick of the file
// system's clock have. False when no try gave the same times.
bool writeTwins(const QString& pathA, const QByteArray& a, const QString& pathB, const QByteArray& b)
{
    // At most 100 tries; each writes both files, compares their sizes and times, and starts over
    // only when a tick of the clock fell between them.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QFile fa(pathA);
        QFile fb(pathB);
        // An open or write error ends the helper at once with false; only mismatched times lead to
        // another try.
        if (!fa.open(QIODevice::WriteOnly | QIODevice::Truncate) || !fb.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || fa.write(a) != a.size() || fb.write(b) != b.size())
            return false;
        // Both files are closed before stat so their buffered bytes are on disk and the sizes and
        // times read below are final.
        fa.close();
        fb.close();
        const struct stat sa = statusOf(pathA);
        const struct stat sb = statusOf(pathB);
        if (sa.st_size == sb.st_size && sameTime(sa.st_mtim, sb.st_mtim) && sameTime(sa.st_ctim, sb.st_ctim))
            return true;
        // A tick passed between them: write both anew.
        QFile::remove(pathA);
        QFile::remove(pathB);
    }
    return false;
}

// Puts a small company in the lists.
void fillCompany(int orders, int products, int expenses)
{
    // Appends to the global lists without clearing them, so it assumes init emptied them; each
    // call adds one "Travel" type and every expense is of that type.
    for (int i = 1; i <= orders; ++i)
        GlobalModule::orders.append(order(std::to_string(i)));
    for (int i = 1; i <= products; ++i)
        GlobalModule::products.append(product("P" + std::to_string(i)));
    for (int i = 1; i <= expenses; ++i)
        GlobalModule::expenses.append(expense("E" + std::to_string(i), "Travel"));
    GlobalModule::expenseTypes.append("Travel");
}

// The open company as the writer writes it.
QByteArray currentCompanyBytes()
{
    // Writes the global lists through the stream overload into an in-memory buffer, giving the
    // exact bytes a successful save must leave on disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CompanyFile::writeCompany(buffer, GlobalModule::orders, GlobalModule::products, GlobalModule::expenses,
                              GlobalModule::expenseTypes);
    return bytes;
}

// Cursor states seen by the main window when the writer retitles it.
struct CursorWatch : FakeMainWindow {
    // The window is retitled during the save, so the cursor state is sampled while saving; if the
    // callback never ran, automaticWhileSaving would stay true and the busy-cursor test would
    // fail.
    void currentFileChanged(const QString& t) override
    {
        FakeMainWindow::currentFileChanged(t);
        busyWhileSaving = platform::Cursor::busy();
        automaticWhileSaving = platform::Cursor::automaticBusyCursor();
    }
    bool busyWhileSaving = false;
    bool automaticWhileSaving = true;
};

} // namespace

// Each private slot is one QtTest case, run in declaration order with init before and cleanup
// after it; a slot ending in _data supplies the rows its namesake runs once each. All cases share
// the one temporary folder in dir_, which cleanup empties and recreates between them.
class TestCompanyDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    // Saving
    void saveUntitledAsksForANameAndEveryDialogRaisesTheCounter();
    void saveWithAFileAsksNothing();
    void saveAsSuggestsTheWindowTitle_data();
    void saveAsSuggestsTheWindowTitle();
    void saveAsCancelledKeepsTheCompanyBound();
    void saveFailureKeepsThePreviousFile_data();
    void saveFailureKeepsThePreviousFile();
    void busyCursorAboveAThousandRecords_data();
    void busyCursorAboveAThousandRecords();
    void saveWithTheWindowClosedLeavesTitleAlone();
    void saveKeepsOwnerGroupAndMode_data();
    void saveKeepsOwnerGroupAndMode();
    void writeFailingAtAByteKeepsThePreviousFile_data();
    void writeFailingAtAByteKeepsThePreviousFile();
    void fullFileSystemKeepsThePreviousFile_data();
    void fullFileSystemKeepsThePreviousFile();
    void saveFailureSaysWhy_data();
    void saveFailureSaysWhy();
    void saveAsksBeforeWritingOverAChangeOnDisk_data();
    void saveAsksBeforeWritingOverAChangeOnDisk();

    // Loading
    void defaultExpenseTypesFillListAndPopupAlike();
    void loadReadsTheFileAndRepairs();
    void typeNameWithACarriageReturnKeepsItsExpenses();
    void deleteButtonsFollowTheCounts_data();
    void deleteButtonsFollowTheCounts();
    void progressDisplayPerSection_data();
    void progressDisplayPerSection();
    void progressRepaintsOnlyWhenDue();
    void damagedFileOnOpenLeavesNothingBound_data();
    void damagedFileOnOpenLeavesNothingBound();
    void failedRevertKeepsTheOpenCompany();
    void failedRevertOfAnEmptyCompanyKeepsItsFile();
    void unreadableFileReportsAndKeepsTheLists();
    void notARegularFileIsRefusedUnopened_data();
    void notARegularFileIsRefusedUnopened();
    void fileTooLargeForMemoryIsRefused();
    void failureEscapingTheReadIsRefused();
    void revertOfAVanishedFileKeepsTheCompany();
    void newCompanyDefaults();
    void newCompanyWithoutAWindow();
    void vanishedDataFileStartsANewCompany();
    void launchFilePresentIsReadOnce();
    void launchFileMissing_data();
    void launchFileMissing();

private:
    QTemporaryDir dir_;
    // Joins a name under the temporary folder; a name with a folder part, such as "no such
    // folder/Shop.kvd", yields a path whose folder does not exist.
    QString path(const QString& name) const { return dir_.filePath(name); }
};

// Every case starts from the start values of the globals and from the real clock, whatever the
// previous case left.
void TestCompanyDocument::init()
{
    GlobalModule::resetToStartValues();
    platform::Clock::setMicrosecondsForTesting(nullptr);
}

// The clock is reset here as well because some cases install a lambda that captures a local
// variable by reference, which would dangle once the case returns. The folder is removed and made
// again so the next case finds it empty under the same path.
void TestCompanyDocument::cleanup()
{
    platform::Clock::setMicrosecondsForTesting(nullptr);
    GlobalModule::resetToStartValues();
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
}

// ---------------------------------------------------------------------------
// Saving

void TestCompanyDocument::saveUntitledAsksForANameAndEveryDialogRaisesTheCounter()
{
    // ScriptedDialogs answers each dialog from what the test queued and records every dialog
    // shown, which the checks below read back.
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    GlobalModule::mainWindowIsOpen = true;
    // The counter starts at 1: the cancelled dialog suggests "Untitled 2.kvd" and the accepted one
    // "Untitled 3.kvd", so each dialog raises it by one whether or not it is cancelled.
    GlobalModule::numberOfMainWindowsCreatedSoFar = 1;
    window.windowTitle = "Untitled 1";
    fillCompany(1, 1, 0);

    // An empty chosen name stands for a cancelled dialog: save returns false, binds nothing, keeps
    // the title and leaves the company marked changed.
    dialogs.chooseFile(QString()); // cancelled
    QVERIFY(!save(window, false));
    QVERIFY(GlobalModule::databaseFile.isEmpty());
    QCOMPARE(window.windowTitle, QString("Untitled 1"));
    QVERIFY(window.documentChanged);

    const QString chosen = path("Mine.kvd");
    dialogs.chooseFile(chosen);
    QVERIFY(save(window, false));

    // Both dialogs are recorded, the cancelled one and the accepted one, in the order shown.
    QCOMPARE(dialogs.records().size(), 2);
    QCOMPARE(dialogs.records()[0].file.suggestedName, QString("Untitled 2.kvd"));
    QCOMPARE(dialogs.records()[1].file.suggestedName, QString("Untitled 3.kvd"));
    QCOMPARE(dialogs.records()[1].file.nameFilters, QStringList{kCompanyFilter});
    QVERIFY(dialogs.messages().isEmpty());
    QCOMPARE(GlobalModule::databaseFile, chosen);
    QCOMPARE(window.windowTitle, QString("Mine.kvd"));
    QVERIFY(!window.documentChanged);
    // The saved file equals the writer's output for the current global lists, with no extra or
    // missing byte.
    QCOMPARE(readAll(chosen), CompanyFile::writeCompany({GlobalModule::orders, GlobalModule::products,
                                                         GlobalModule::expenses, GlobalModule::expenseTypes}));
}

// With a bound file the save writes straight to it: no dialog, the window counter stays at 0 and
// only the title follows the file name.
void TestCompanyDocument::saveWithAFileAsksNothing()
{
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    GlobalModule::mainWindowIsOpen = true;
    fillCompany(2, 1, 1);
    GlobalModule::databaseFile = path("Shop.kvd");
    QVERIFY(save(window, false));
    QVERIFY(dialogs.records().isEmpty());
    QCOMPARE(GlobalModule::numberOfMainWindowsCreatedSoFar, 0);
    QCOMPARE(window.windowTitle, QString("Shop.kvd"));
    // The file begins with the order count line, here 2 orders from fillCompany(2, 1, 1).
    QVERIFY(readAll(path("Shop.kvd")).startsWith("2 Orders:\n"));
}

void TestCompanyDocument::saveAsSuggestsTheWindowTitle_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    // The suggested name is the window title: the bound file's name in one row, "Untitled 4" in
    // the other, where the counter starts at 4.
    QTest::newRow("company with a file") << "Shop.kvd" << "Shop.kvd";
    QTest::newRow("untitled company") << "" << "Untitled 4";
}

void TestCompanyDocument::saveAsSuggestsTheWindowTitle()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    GlobalModule::mainWindowIsOpen = true;
    // The counter ends at 5 in both rows: Save As raises it even for a company that already has a
    // file.
    GlobalModule::numberOfMainWindowsCreatedSoFar = 4;
    window.windowTitle = title;
    if (!file.isEmpty())
        GlobalModule::databaseFile = path(file);
    fillCompany(1, 0, 0);
    dialogs.chooseFile(path("Copy.kvd"));
    QVERIFY(save(window, true));
    QCOMPARE(dialogs.records().size(), 1);
    QCOMPARE(dialogs.records()[0].file.suggestedName, title);
    QCOMPARE(GlobalModule::numberOfMainWindowsCreatedSoFar, 5);
    QCOMPARE(GlobalModule::databaseFile, path("Copy.kvd"));
    QCOMPARE(window.windowTitle, QString("Copy.kvd"));
}

// Shop.kvd never existed on disk, so its absence afterwards shows that a cancelled Save As writes
// nothing, not even to the old binding.
void TestCompanyDocument::saveAsCancelledKeepsTheCompanyBound()
{
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    GlobalModule::mainWindowIsOpen = true;
    window.windowTitle = "Shop.kvd";
    GlobalModule::databaseFile = path("Shop.kvd");
    fillCompany(1, 0, 0);
    dialogs.chooseFile(QString());
    QVERIFY(!save(window, true));
    QCOMPARE(GlobalModule::databaseFile, path("Shop.kvd"));
    QCOMPARE(window.windowTitle, QString("Shop.kvd"));
    QVERIFY(window.documentChanged);
    QVERIFY(!QFile::exists(path("Shop.kvd")));
    QVERIFY(dialogs.messages().isEmpty());
    // The cursor is not left busy by the cancelled path either.
    QVERIFY(!platform::Cursor::busy());
}

void TestCompanyDocument::saveFailureKeepsThePreviousFile_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("target");      // the file written to
    QTest::addColumn<int>("missingProduct");  // 0: none missing
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detail");      // the message's secondary text
    // Index 3 is the third product, since the global lists are one-based; the Save rows write to
    // Shop.kvd while the Save As rows choose Other.kvd, each under a folder that exists or not.
    QTest::newRow("third product missing")
        << false << "Shop.kvd" << 3 << "Exception at GlobalModule.saveAllordersToDisk. n = 9i = 3" << "";
    QTest::newRow("file cannot be created")
        << false << "no such folder/Shop.kvd" << 0 << "Exception at GlobalModule.saveAllordersToDisk. n = 5i = 0"
        << "The folder does not exist.";
    QTest::newRow("save as, file cannot be created")
        << true << "no such folder/Other.kvd" << 0 << "Exception at GlobalModule.saveAllordersToDisk. n = 5i = 0"
        << "The folder does not exist.";
    QTest::newRow("save as, first product missing")
        << true << "Other.kvd" << 1 << "Exception at GlobalModule.saveAllordersToDisk. n = 9i = 1" << "";
}

void TestCompanyDocument::saveFailureKeepsThePreviousFile()
{
    QFETCH(bool, saveAs);
    QFETCH(QString, target);
    QFETCH(int, missingProduct);
    QFETCH(QString, message);
    QFETCH(QString, detail);
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    GlobalModule::mainWindowIsOpen = true;
    window.windowTitle = "Bound.kvd";

    // The company is bound to Bound.kvd; the target (when it exists) holds
    // earlier content that must survive.
    const QString bound = path("Bound.kvd");
    const QString written = path(target);
    writeBytes(bound, "bound content\n");
    // Earlier content is written only where the target's folder exists and the target is not the
    // bound file; those are the files whose survival is checked below.
    if (QFileInfo(written).dir().exists() && written != bound)
        writeBytes(written, "earlier content\n");
    // Save writes to the bound file, so there the target itself is bound; Save As starts from
    // Bound.kvd and writes to the chosen target.
    GlobalModule::databaseFile = saveAs ? bound : written;
    fillCompany(2, 3, 2);
    // reset empties the shared pointer in place, so the writer meets a null product partway
    // through the list.
    if (missingProduct)
        GlobalModule::products[missingProduct].reset();
    if (saveAs)
        dialogs.chooseFile(written);

    QVERIFY(!save(window, saveAs));
    QCOMPARE(dialogs.messages(), QStringList{message});
    QCOMPARE(dialogs.details(), QStringList{detail});
    // The binding stays as it was before the save: the target for Save, Bound.kvd for Save As.
    QCOMPARE(GlobalModule::databaseFile, saveAs ? bound : written);
    QCOMPARE(window.windowTitle, QString("Bound.kvd"));
    QVERIFY(window.documentChanged);
    QCOMPARE(readAll(bound), QByteArray("bound content\n"));
    if (QFileInfo(written).dir().exists() && written != bound)
        QCOMPARE(readAll(written), QByteArray("earlier content\n"));
    else
        QVERIFY(!QFile::exists(written));
    // No partial file was left beside it.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files).size(), written == bound || !QFileInfo(written).dir().exists() ? 1 : 2);
    // The cursor is not left busy after a failure.
    QVERIFY(!platform::Cursor::busy());
}

void TestCompanyDocument::busyCursorAboveAThousandRecords_data()
{
    QTest::addColumn<int>("orders");
    QTest::addColumn<int>("products");
    QTest::addColumn<int>("expenses");
    QTest::addColumn<bool>("busy");
    // Orders, products and expenses are summed: 400 + 100 + 500 = 1,000 stays plain, 400 + 101 +
    // 500 = 1,001 makes the cursor busy, and 1,000 orders alone does not.
    QTest::newRow("1,000 in all") << 400 << 100 << 500 << false;
    QTest::newRow("1,001 in all") << 400 << 101 << 500 << true;
    QTest::newRow("1,000 orders alone") << 1000 << 0 << 0 << false;
}

void TestCompanyDocument::busyCursorAboveAThousandRecords()
{
    QFETCH(int, orders);
    QFETCH(int, products);
    QFETCH(int, expenses);
    QFETCH(bool, busy);
    platform::ScriptedDialogs dialogs;
    CursorWatch window;
    GlobalModule::mainWindowIsOpen = true;
    fillCompany(orders, products, expenses);
    // The defaults add expense types, yet the busy decision still follows the three record counts
    // alone, as the first row shows.
    GlobalModule::establishDefaultExpenseTypes(window); // types do not count
    GlobalModule::databaseFile = path("Big.kvd");
    QVERIFY(save(window, false));
    QCOMPARE(window.busyWhileSaving, busy);
    // The automatic busy cursor is off during every save, busy or not, and is back on afterwards,
    // while the busy cursor itself is cleared.
    QVERIFY(!window.automaticWhileSaving);
    QVERIFY(!platform::Cursor::busy());
    QVERIFY(platform::Cursor::automaticBusyCursor());
}

// With the window marked closed the file is still written, but the window is neither retitled nor
// marked saved.
void TestCompanyDocument::saveWithTheWindowClosedLeavesTitleAlone()
{
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    GlobalModule::mainWindowIsOpen = false;
    window.windowTitle = "Old";
    fillCompany(1, 1, 1);
    GlobalModule::databaseFile = path("Closed.kvd");
    QVERIFY(save(window, false));
    QVERIFY(QFile::exists(path("Closed.kvd")));
    QCOMPARE(window.windowTitle, QString("Old"));
    QVERIFY(window.documentChanged);
}

// A shared file keeps what the saving user may keep of its owner and group,
// and its mode: the save writes a new file and puts it in the old one's place.
void TestCompanyDocument::saveKeepsOwnerGroupAndMode_data()
{
    QTest::addColumn<bool>("asRoot");      // false: saved by an ordinary user
    QTest::addColumn<bool>("inTheGroup");  // that user is a member of the file's group
    QTest::addColumn<int>("mode");
    // Root keeps owner 4242 and group 4343; a group member gets its own owner and keeps the group;
    // anyone else gets its own owner and group. The mode is kept in every row.
    QTest::newRow("saved by root: owner and group kept") << true << false << 0640;
    QTest::newRow("saved by a member of the group: the group kept") << false << true << 0664;
    QTest::newRow("saved by someone else: what they may keep") << false << false << 0666;
}

void TestCompanyDocument::saveKeepsOwnerGroupAndMode()
{
    QFETCH(bool, asRoot);
    QFETCH(bool, inTheGroup);
    QFETCH(int, mode);
#if !defined(__linux__)
    QSKIP("file owners are set here through Linux calls");
#else
    // Giving the file to another owner and switching the effective user both need root.
    if (geteuid() != 0)
        QSKIP("giving a file to another owner and group needs root");
    const uid_t owner = 4242;
    const gid_t group = 4343;
    const uid_t user = 65534; // saves the file in the rows not run as root
    const gid_t userGroup = 65534;

    // A folder everyone may write in, so the ordinary user can save there.
    QTemporaryDir shared;
    QVERIFY(shared.isValid());
    // The folder is opened to everyone because the save creates its new file beside the target,
    // which the ordinary user must be allowed to do.
    QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
    const QString file = shared.filePath("Shared.kvd");
    writeBytes(file, companyBytes(1, 1, 1));
    const QByteArray native = QFile::encodeName(file);
    // The file starts with the row's owner, group and mode, which the save must reproduce on the
    // file that replaces it.
    QCOMPARE(::chown(native.constData(), owner, group), 0);
    QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);

    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    GlobalModule::databaseFile = file;
    fillCompany(3, 2, 2);
    bool saved = false;
    {
        // The saving user, for the length of the save.
        struct RunAs {
            bool active = false;
            std::vector<gid_t> groups;
            RunAs(bool asRoot, uid_t uid, gid_t gid, std::vector<gid_t> supplementary)
            {
                if (asRoot)
                    return;
                // The first call only counts the groups; the second fills the vector and its
                // return value trims it to the number actually stored.
                groups.resize(std::size_t(::getgroups(0, nullptr)));
                groups.resize(std::size_t(::getgroups(int(groups.size()), groups.data())));
                active = ::setgroups(supplementary.size(), supplementary.data()) == 0 && ::setegid(gid) == 0
                         && ::seteuid(uid) == 0;
            }
            ~RunAs()
            {
                if (asRootAgain())
                    ::setgroups(groups.size(), groups.data());
            }
            bool asRootAgain() const { return ::seteuid(0) == 0 && ::setegid(0) == 0; }
        } runAs(asRoot, user, userGroup, inTheGroup ? std::vector<gid_t>{group} : std::vector<gid_t>{});
        // Rows that run as an ordinary user need all three switches to have succeeded, or the save
        // would not be tested as that user.
        QVERIFY(asRoot || runAs.active);
        // Only the save runs as the other user; the checks after the block run as root again.
        saved = save(window, false);
    }
    QVERIFY(saved);
    QVERIFY(dialogs.messages().isEmpty());
    QCOMPARE(readAll(file), currentCompanyBytes());
    struct stat st {};
    QCOMPARE(::stat(native.constData(), &st), 0);
    QCOMPARE(st.st_uid, asRoot ? owner : user);
    QCOMPARE(st.st_gid, asRoot || inTheGroup ? group : userGroup);
    // Masking with 07777 drops the file type bits so only the permission bits are compared.
    QCOMPARE(int(st.st_mode & 07777), mode);
#endif
}

// ---------------------------------------------------------------------------
// A save that cannot be written whole

void TestCompanyDocument::writeFailingAtAByteKeepsThePreviousFile_data()
{
    // A failAt of -1 lets every byte through; failFlush makes only the final flush fail.
    QTest::addColumn<int>("failAt");      // -1: every byte is accepted
    QTest::addColumn<bool>("failFlush");
    QTest::addColumn<bool>("saved");
    // The company written below, as bytes: where each row fails.
    fillCompany(3, 2, 2);
    const int size = currentCompanyBytes().size();
    GlobalModule::resetToStartValues();
    // Byte 3 falls inside the first line, size / 2 in the middle and size - 1 on the last byte;
    // "final flush" fails after all bytes were accepted.
    QTest::newRow("first line") << 3 << false << false;
    QTest::newRow("middle") << size / 2 << false << false;
    QTest::newRow("last byte") << size - 1 << false << false;
    QTest::newRow("final flush") << -1 << true << false;
    QTest::newRow("no failure") << -1 << false << true;
}

void TestCompanyDocument::writeFailingAtAByteKeepsThePreviousFile()
{
    QFETCH(int, failAt);
    QFETCH(bool, failFlush);
    QFETCH(bool, saved);
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    window.windowTitle = "Shop.kvd";
    const QByteArray previous = companyBytes(1, 1, 0);
    writeBytes(path("Shop.kvd"), previous);
    GlobalModule::databaseFile = path("Shop.kvd");
    fillCompany(3, 2, 2);
    const QByteArray current = currentCompanyBytes();

    {
        // The failing target lives only in this block; the second save further down runs after the
        // block has ended.
        FailingTarget::Install failing(failAt, failFlush);
        QCOMPARE(save(window, false), saved);
    }
    QCOMPARE(readAll(path("Shop.kvd")), saved ? current : previous);
    // In every row the folder holds Shop.kvd alone, so neither outcome leaves a partial or
    // temporary file.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{"Shop.kvd"});
    QCOMPARE(GlobalModule::databaseFile, path("Shop.kvd"));
    if (saved) {
        QVERIFY(dialogs.messages().isEmpty());
        QVERIFY(!window.documentChanged);
        return;
    }
    // The failure is reported, and the company still counts as changed, so
    // closing asks the save question again.
    QCOMPARE(dialogs.messages().size(), 1);
    QVERIFY2(dialogs.messages()[0].startsWith("Exception at GlobalModule.saveAllordersToDisk. n = "),
             qPrintable(dialogs.messages()[0]));
    QVERIFY(window.documentChanged);
    // A failed save does not retitle the window.
    QCOMPARE(window.titleChanges, 0);

    // Once the disk takes the bytes again, the same save writes it whole.
    QVERIFY(save(window, false));
    QCOMPARE(readAll(path("Shop.kvd")), current);
}

void TestCompanyDocument::fullFileSystemKeepsThePreviousFile_data()
{
    QTest::addColumn<int>("orders");
    // Smaller than the file's write buffer: the failure shows only when the
    // last buffered piece is flushed.
    QTest::newRow("failure at the final flush") << 10;
    QTest::newRow("failure while writing") << 40;
}

void TestCompanyDocument::fullFileSystemKeepsThePreviousFile()
{
    QFETCH(int, orders);
#if !defined(__linux__)
    QSKIP("mounting a small file system needs Linux");
#else
    const QString mountPoint = path("full");
    QVERIFY(QDir().mkpath(mountPoint));
    // The small file system is mounted over mountPoint for this case only; when it could not be
    // mounted the case skips.
    const TinyFileSystem tiny(mountPoint);
    if (!tiny.mounted())
        QSKIP("mounting a small file system needs root");

    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    const QString file = mountPoint + "/Shop.kvd";
    const QByteArray previous = companyBytes(1, 1, 1);
    // The previous content is written before the file system is filled, so it is on disk and must
    // survive the failed save.
    writeBytes(file, previous);
    // Fill the file system but 8 KB: part of the new file fits.
    QVERIFY(tiny.fillLeaving(8192));
    GlobalModule::databaseFile = file;
    fillCompany(orders, 2, 2);
    for (const OrderPtr& o : GlobalModule::orders)
        o->setNotes(std::string(1200, 'n'));
    const QByteArray current = currentCompanyBytes();
    // The new content must exceed the space left, or the save would not run into the full disk.
    QVERIFY(current.size() > 8192);

    QVERIFY(!save(window, false));
    QCOMPARE(dialogs.messages().size(), 1);
    QVERIFY(dialogs.messages()[0].startsWith("Exception at GlobalModule.saveAllordersToDisk. n = "));
    QCOMPARE(dialogs.details(), QStringList{"No space left on the device."});
    QCOMPARE(readAll(file), previous);
    // Sorted without regard to case, the mount holds only the filler and Shop.kvd: the failed save
    // left no partial file beside them.
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
             QStringList({"filler", "Shop.kvd"}));
    QVERIFY(window.documentChanged);

    // With room again, the save succeeds.
    QVERIFY(QFile::remove(mountPoint + "/filler"));
    QVERIFY(save(window, false));
    QCOMPARE(readAll(file), current);
#endif
}

// Every failed save keeps its message and says why underneath it.
void TestCompanyDocument::saveFailureSaysWhy_data()
{
    // Rows with an empty message check only the message prefix, since the counts in it depend on
    // where the write stopped.
    QTest::addColumn<QString>("where");   // what happens to the file's folder
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detail");
    const QString created = "Exception at GlobalModule.saveAllordersToDisk. n = 5i = 0";
    // The new content goes to a new file beside the target, so a folder
    // that takes no new file refuses the save even though the file itself
    // could be written.
    QTest::newRow("read-only folder") << "read-only" << created << "The folder is not writable.";
    QTest::newRow("vanished folder") << "vanished" << created << "The folder does not exist.";
    QTest::newRow("full disk") << "full" << "" << "No space left on the device.";
    QTest::newRow("failing device") << "failing" << "" << "No space left on the device.";
}

void TestCompanyDocument::saveFailureSaysWhy()
{
    QFETCH(QString, where);
    QFETCH(QString, message);
    QFETCH(QString, detail);
    const QString folder = path("folder");
    QVERIFY(QDir().mkpath(folder));
    // A file system of its own for the folder, to fill or make read-only.
    std::unique_ptr<TinyFileSystem> tiny;
    if (where == "read-only" || where == "full") {
        tiny = std::make_unique<TinyFileSystem>(folder);
        if (!tiny->mounted())
            QSKIP("mounting a small file system needs root");
    }
    const QString file = folder + "/Shop.kvd";
    const QByteArray previous = companyBytes(1, 1, 1);
    writeBytes(file, previous);

    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    GlobalModule::databaseFile = file;
    // 40 orders with 2,000-byte notes make at least 80,000 bytes, well past the 4,096th byte where
    // the failing row stops and past what the full disk holds.
    fillCompany(40, 2, 2);
    for (const OrderPtr& o : GlobalModule::orders)
        o->setNotes(std::string(2000, 'n'));
    // Installed only for the failing row and held to the end of the case.
    std::unique_ptr<FailingTarget::Install> failing;
    if (where == "read-only")
        QVERIFY(tiny->makeReadOnly());
    else if (where == "full")
        tiny->fill();
    else if (where == "vanished")
        QVERIFY(QDir(folder).removeRecursively());
    else if (where == "failing")
        failing = std::make_unique<FailingTarget::Install>(4096, false);

    QVERIFY(!save(window, false));
    QCOMPARE(dialogs.messages().size(), 1);
    if (!message.isEmpty())
        QCOMPARE(dialogs.messages()[0], message);
    else
        QVERIFY2(dialogs.messages()[0].startsWith("Exception at GlobalModule.saveAllordersToDisk. n = "),
                 qPrintable(dialogs.messages()[0]));
    QCOMPARE(dialogs.details(), QStringList{detail});
    QVERIFY(window.documentChanged);
    // In the vanished row the folder is gone with the file, so there is no earlier content to
    // compare.
    if (where != "vanished")
        QCOMPARE(readAll(file), previous);
}

// ---------------------------------------------------------------------------
// A file that changed on disk after it was read

void TestCompanyDocument::saveAsksBeforeWritingOverAChangeOnDisk_data()
{
    // Each row names one change made to Shop.kvd after this window read it, whether a question is
    // expected and its answer, and whether the save writes.
    QTest::addColumn<QString>("change");   // what another program did to Shop.kvd after it was read
    QTest::addColumn<QString>("saveAs");   // "": Save; else Save As to this name
    QTest::addColumn<QString>("answer");   // "": no question expected
    QTest::addColumn<bool>("written");
    QTest::newRow("unchanged: no question") << "none" << "" << "" << true;
    QTest::newRow("rewritten in place, Cancel") << "rewritten" << "" << "Cancel" << false;
    QTest::newRow("rewritten in place, Save Anyway") << "rewritten" << "" << "Save Anyway" << true;
    // A file of the same size renamed over the old one: the size alone cannot tell the change, but
    // the inode does.
    QTest::newRow("replaced by a file of the same size") << "replaced" << "" << "Cancel" << false;
    // The modification time is moved back 90 seconds with the content and size unchanged.
    QTest::newRow("only its modification time changed") << "touched" << "" << "Cancel" << false;
    // Changes that keep the size and the modification time to the second
    // or to the nanosecond: the change time, the nanoseconds or the inode
    // tell.
    QTest::newRow("same size within the same second") << "same second" << "" << "Cancel" << false;
    QTest::newRow("same size, time put back to the nanosecond") << "time put back" << "" << "Cancel" << false;
    QTest::newRow("a new inode with the same time") << "replaced, time kept" << "" << "Cancel" << false;
    QTest::newRow("its folder swapped for one with a twin file") << "folder swapped" << "" << "Cancel" << false;
    QTest::newRow("vanished: written again, no question") << "removed" << "" << "" << true;
    // Save As to a file other than the one read asks nothing even though that file changed on
    // disk.
    QTest::newRow("Save As to another file: no question") << "rewritten" << "Copy.kvd" << "" << true;
    QTest::newRow("Save As onto its own file, Cancel") << "rewritten" << "Shop.kvd" << "Cancel" << false;
    // Two Kestrava processes on one file: the second saves first.
    QTest::newRow("saved by another Kestrava, Cancel") << "another Kestrava" << "" << "Cancel" << false;
    QTest::newRow("saved by another Kestrava, Save Anyway") << "another Kestrava" << "" << "Save Anyway" << true;
}

void TestCompanyDocument::saveAsksBeforeWritingOverAChangeOnDisk()
{
    QFETCH(QString, change);
    QFETCH(QString, saveAs);
    QFETCH(QString, answer);
    QFETCH(bool, written);
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    // The folder of the company file, which one row swaps for another.
    const bool folderSwapped = change == "folder swapped";
    // The folder-swapped row keeps its file in a subfolder, so the folder can be renamed away and
    // replaced.
    const QString file = folderSwapped ? path("Current/Shop.kvd") : path("Shop.kvd");
    QByteArray theirs = companyBytes(2, 1, 1);
    QByteArray sameSize = theirs;
    // "Customer 1" and "Customer X" are both 10 characters, so sameSize differs from theirs in
    // content only, with the same length.
    sameSize.replace("Customer 1", "Customer X");
    // This window reads the company file and changes its company.
    struct stat seen {};
    // Binds the file, loads it, records its status right after the read as the state later
    // compared, then marks the window changed and adds order "3" so the company differs from the
    // file. It returns whether the load read the file.
    const auto readAndChange = [&] {
        GlobalModule::databaseFile = file;
        const bool read = load(window) == GlobalModule::LoadResult::FileRead;
        seen = statusOf(file);
        window.windowTitle = "Shop.kvd";
        window.documentChanged = true;
        GlobalModule::orders.append(order("3"));
        return read;
    };
    if (folderSwapped) {
        QVERIFY(QDir(dir_.path()).mkpath("Current"));
        QVERIFY(QDir(dir_.path()).mkpath("Restored"));
        // Current/Shop.kvd gets the original and Restored/Shop.kvd the same-size variant, with
        // equal size, modification and change times.
        QVERIFY(writeTwins(file, companyBytes(2, 1, 1), path("Restored/Shop.kvd"), sameSize));
    } else {
        // Starting at the beginning of a second leaves room for the read and the rewrite to fall
        // within that second.
        if (change == "same second")
            waitForTheStartOfASecond();
        writeBytes(file, companyBytes(2, 1, 1));
    }
    QVERIFY(readAndChange());
    // The bytes a save that goes ahead must leave in the target.
    const QByteArray ours = currentCompanyBytes();

    // The other program's change, made through the file system as it would.
    if (change == "rewritten") {
        theirs = companyBytes(5, 1, 1);
        writeBytes(file, theirs);
    } else if (change == "replaced") {
        // A safe save elsewhere: a new file of the same size renamed over it.
        theirs = sameSize;
        writeBytes(path("other.tmp"), theirs);
        QVERIFY(::rename(QFile::encodeName(path("other.tmp")).constData(), QFile::encodeName(file).constData()) == 0);
    } else if (change == "touched") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(-90),
                              QFileDevice::FileModificationTime));
    } else if (change == "same second") {
        // Rewritten in place a little later, within the second of the read.
        // A busy machine may hold the test up past that second: the company
        // is then written and read anew.
        theirs = sameSize;
        // The 20 ms sleep gives the rewrite a later nanosecond time; if the second ticked over
        // meanwhile, the original is written back, read again and the rewrite retried, at most 10
        // times.
        for (int attempt = 1;; ++attempt) {
            QTest::qSleep(20);
            writeBytes(file, theirs);
            if (statusOf(file).st_mtim.tv_sec == seen.st_mtim.tv_sec)
                break;
            QVERIFY2(attempt < 10, "no try read and rewrote the file within one second");
            waitForTheStartOfASecond();
            writeBytes(file, companyBytes(2, 1, 1));
            QVERIFY(readAndChange());
        }
        const struct stat now = statusOf(file);
        QCOMPARE(now.st_ino, seen.st_ino);
        QCOMPARE(now.st_mtim.tv_sec, seen.st_mtim.tv_sec);
        QVERIFY(now.st_mtim.tv_nsec != seen.st_mtim.tv_nsec); // a file system with times to the nanosecond
    } else if (change == "time put back") {
        // Rewritten in place, then its modification time put back as
        // `touch -r` would: only the change time moved.
        QTest::qSleep(20);
        theirs = sameSize;
        writeBytes(file, theirs);
        // Putting the modification time back also moves the change time to now, which is what the
        // check below confirms differs.
        QVERIFY(setModificationTime(file, seen.st_mtim));
        const struct stat now = statusOf(file);
        QCOMPARE(now.st_ino, seen.st_ino);
        QVERIFY(sameTime(now.st_mtim, seen.st_mtim));
        QVERIFY(!sameTime(now.st_ctim, seen.st_ctim));
    } else if (change == "replaced, time kept") {
        // A new file beside it with its modification time, renamed over it.
        theirs = sameSize;
        writeBytes(path("other.tmp"), theirs);
        // The new file takes the read time before the rename, and the rename keeps its times, so
        // only the inode differs from what was read.
        QVERIFY(setModificationTime(path("other.tmp"), seen.st_mtim));
        QVERIFY(::rename(QFile::encodeName(path("other.tmp")).constData(), QFile::encodeName(file).constData()) == 0);
        const struct stat now = statusOf(file);
        QVERIFY(now.st_ino != seen.st_ino);
        QVERIFY(sameTime(now.st_mtim, seen.st_mtim));
    } else if (change == "folder swapped") {
        // The folder is swapped for another holding a file of the same size
        // and times: renaming folders leaves the times of the files in them
        // alone, so only the inode tells.
        theirs = sameSize;
        // Current is moved aside and Restored takes its name, so the same path now names the twin
        // on the same device.
        QVERIFY(QDir(dir_.path()).rename("Current", "Previous"));
        QVERIFY(QDir(dir_.path()).rename("Restored", "Current"));
        const struct stat now = statusOf(file);
        QCOMPARE(now.st_dev, seen.st_dev);
        QVERIFY(now.st_ino != seen.st_ino);
        QVERIFY(sameTime(now.st_mtim, seen.st_mtim));
        QVERIFY(sameTime(now.st_ctim, seen.st_ctim));
    } else if (change == "removed") {
        QVERIFY(QFile::remove(file));
    } else if (change == "another Kestrava") {
#if !defined(__linux__)
        QSKIP("the other Kestrava runs in a child process made with fork");
#else
        // Opened after this one, changed and saved through the same routines.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            GlobalModule::resetToStartValues();
            GlobalModule::mainWindowIsOpen = true;
            GlobalModule::databaseFile = file;
            bool ok = load(window) == GlobalModule::LoadResult::FileRead;
            GlobalModule::expenses.append(expense("bought by the second window", "Travel"));
            ok = ok && save(window, false);
            ::_exit(ok && dialogs.questions().isEmpty() ? 0 : 1);
        }
        int status = -1;
        // The parent waits for the child and needs a normal exit with status 0 before the child's
        // save counts.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        theirs = readAll(file);
        QVERIFY(theirs.contains("bought by the second window"));
#endif
    }
    if (!answer.isEmpty())
        dialogs.answer(answer);
    if (!saveAs.isEmpty())
        dialogs.chooseFile(path(saveAs));
    // Save targets the file read; Save As targets the chosen name, which in one row is that same
    // Shop.kvd.
    const QString target = saveAs.isEmpty() ? file : path(saveAs);

    QCOMPARE(save(window, !saveAs.isEmpty()), written);
    // No dialog appeared that the test had not scripted.
    QCOMPARE(dialogs.unexpected, 0);
    QVERIFY(dialogs.messages().isEmpty());
    if (answer.isEmpty()) {
        QVERIFY(dialogs.questions().isEmpty());
    } else {
        QCOMPARE(dialogs.questions(), QStringList{"The company data file \"Shop.kvd\" was changed on disk after this "
                                                  "window opened or last saved it."});
        const platform::Question& q = dialogs.records().last().question;
        QCOMPARE(q.explanation, QString("Another program, or Kestrava in another window, may have saved it. If you "
                                        "save now, the changes made there will be lost."));
        QCOMPARE(q.buttons, (QStringList{"Save Anyway", "Cancel"}));
        // Both the default and the cancel button are index 1, "Cancel", so Return or Escape leaves
        // the file as it is.
        QCOMPARE(q.defaultButton, 1); // Return keeps the file
        QCOMPARE(q.cancelButton, 1);
    }
    if (written) {
        QCOMPARE(readAll(target), ours);
        QVERIFY(!window.documentChanged);
        // What this run wrote is what it now knows: the next save asks nothing.
        dialogs.clear();
        QVERIFY(save(window, false));
        QVERIFY(dialogs.questions().isEmpty());
    } else {
        // Cancel writes nothing and keeps the company changed and bound.
        QCOMPARE(readAll(file), theirs);
        QVERIFY(window.documentChanged);
        QCOMPARE(window.windowTitle, QString("Shop.kvd"));
        QCOMPARE(GlobalModule::databaseFile, file);
        // No partial or temporary file was left in the company file's folder.
        QCOMPARE(QFileInfo(file).dir().entryList(QDir::Files), QStringList{"Shop.kvd"});
        // And it keeps asking until the user decides.
        dialogs.clear();
        dialogs.answer("Cancel");
        QVERIFY(!save(window, false));
        QCOMPARE(dialogs.questions().size(), 1);
        QCOMPARE(readAll(file), theirs);
    }
}

// ---------------------------------------------------------------------------
// Loading

void TestCompanyDocument::defaultExpenseTypesFillListAndPopupAlike()
{
    FakeMainWindow window;
    window.typePopup = {"left over"};
    GlobalModule::expenseTypes.append("left over");
    // Two rounds show that calling the defaults again neither keeps the leftover entry nor adds to
    // the list: both hold 23 entries each time.
    for (int round = 0; round < 2; ++round) {
        GlobalModule::establishDefaultExpenseTypes(window);
        QCOMPARE(GlobalModule::expenseTypes.count(), 23);
        QCOMPARE(window.typePopup.size(), std::size_t(23));
        // The list is one-based and the popup zero-based, so entry i of the list is entry i - 1 of
        // the popup.
        for (int i = 1; i <= 23; ++i)
            QCOMPARE(window.typePopup[std::size_t(i - 1)], GlobalModule::expenseTypes[i]);
    }
}

void TestCompanyDocument::loadReadsTheFileAndRepairs()
{
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    CompanyFile::Company c;
    c.orders.append(order("1"));
    c.orders.append(order("2"));
    c.products.append(product("Widget"));
    // The expenses carry a trailing blank, an unknown type, another letter case and an exact
    // match, to show which types the load changes.
    c.expenses.append(expense("saved with a blank", "Travel "));
    c.expenses.append(expense("unknown type", "Gifts"));
    c.expenses.append(expense("other letter case", "travel"));
    c.expenses.append(expense("known", "Travel"));
    c.expenseTypes.append("Advertising");
    // Stored with blanks around it and a CR, this type must read back as "Travel".
    c.expenseTypes.append("  Travel \r");
    writeBytes(path("Shop.kvd"), CompanyFile::writeCompany(c));
    // A type from before the load must not survive it: afterwards the list holds exactly the
    // file's two types.
    GlobalModule::expenseTypes.append("from before");
    GlobalModule::databaseFile = path("Shop.kvd");

    QCOMPARE(load(window), GlobalModule::LoadResult::FileRead);
    QVERIFY(dialogs.messages().isEmpty());
    QCOMPARE(GlobalModule::databaseFile, path("Shop.kvd"));
    QCOMPARE(GlobalModule::orders.count(), 2);
    QCOMPARE(GlobalModule::orders[2]->customerLastName(), std::string("Customer 2"));
    QCOMPARE(GlobalModule::products.count(), 1);
    QCOMPARE(GlobalModule::expenseTypes.count(), 2);
    QCOMPARE(GlobalModule::expenseTypes[2], std::string("Travel"));
    QCOMPARE(window.typePopup, (std::vector<std::string>{"Advertising", "Travel"}));
    // Recognised once cleaned: the stored bytes stay as they were.
    QCOMPARE(GlobalModule::expenses[1]->expenseType(), std::string("Travel "));
    // The expense of the unknown type "Gifts" now has "Advertising", the first type in the file's
    // list.
    QCOMPARE(GlobalModule::expenses[2]->expenseType(), std::string("Advertising"));
    QCOMPARE(GlobalModule::expenses[2]->ExpenseItemPurchased(), std::string("unknown type"));
    QCOMPARE(GlobalModule::expenses[3]->expenseType(), std::string("travel"));
    QCOMPARE(GlobalModule::expenses[4]->expenseType(), std::string("Travel"));
    // The window's call log ends with "hide", as after every load in these tests.
    QVERIFY(window.calls.endsWith("hide"));
    // The file read is the window's current file, its company unchanged.
    QCOMPARE(window.windowTitle, QString("Shop.kvd"));
    QVERIFY(!window.documentChanged);
}

void TestCompanyDocument::typeNameWithACarriageReturnKeepsItsExpenses()
{
    // A type name typed with a CR inside, in a file with LF line ends: the
    // name is read whole and cleaned, and its expense stays of that type.
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    // One expense whose type line holds a CR inside "Office"; thirteen empty lines follow before
    // the types section.
    QByteArray bytes = "0 Orders:\n0 Products:\n1 Expenses:\nPaper\n\n5.00\n01\n02\n2024\nOff\rice\n";
    bytes += QByteArray(13, '\n');
    bytes += "3 Expense Types:\nAdvertising\nOff\rice\nTravel\n";
    writeBytes(path("Shop.kvd"), bytes);
    GlobalModule::databaseFile = path("Shop.kvd");
    load(window);
    QVERIFY(dialogs.messages().isEmpty());
    // The popup shows the name with the CR removed, while the expense below keeps the bytes as
    // stored.
    QCOMPARE(window.typePopup, (std::vector<std::string>{"Advertising", "Office", "Travel"}));
    QCOMPARE(GlobalModule::expenses.count(), 1);
    // Recognised as Office, and kept as stored: a save writes it back unchanged.
    QCOMPARE(GlobalModule::expenses[1]->expenseType(), std::string("Off\rice"));
    // The amount is still "5.00", so the fields after the type were read in place.
    QCOMPARE(GlobalModule::expenses[1]->amountPaid(), std::string("5.00"));
}

void TestCompanyDocument::deleteButtonsFollowTheCounts_data()
{
    QTest::addColumn<int>("orders");
    QTest::addColumn<int>("products");
    QTest::addColumn<int>("expenses");
    // Each delete button is enabled only when its list holds more than one record; one holds it
    // off.
    QTest::newRow("one of each") << 1 << 1 << 1;
    QTest::newRow("two of each") << 2 << 2 << 2;
    QTest::newRow("mixed") << 2 << 0 << 1;
}

void TestCompanyDocument::deleteButtonsFollowTheCounts()
{
    QFETCH(int, orders);
    QFETCH(int, products);
    QFETCH(int, expenses);
    FakeMainWindow window;
    writeBytes(path("C.kvd"), companyBytes(orders, products, expenses));
    GlobalModule::databaseFile = path("C.kvd");
    load(window);
    // The buttons are updated exactly once per load.
    QCOMPARE(window.deleteButtonUpdates, 1);
    QCOMPARE(window.deleteOrders, orders > 1);
    QCOMPARE(window.deleteProducts, products > 1);
    QCOMPARE(window.deleteExpenses, expenses > 1);
}

void TestCompanyDocument::progressDisplayPerSection_data()
{
    QTest::addColumn<int>("orders");
    QTest::addColumn<int>("products");
    QTest::addColumn<int>("expenses");
    QTest::addColumn<QStringList>("calls");
    // The window words and places the display of each section (the main
    // window's own tests check that).
    QTest::newRow("10,000 orders show nothing")
        << 10000 << 0 << 0 << QStringList{"hideControls", "hideControls", "hide"};
    QTest::newRow("10,001 orders")
        << 10001 << 0 << 0
        << QStringList{"show", "max:100", "section:Orders", "hideControls", "hideControls", "hide"};
    // The maximum is the section's count divided by 100: 12,000 gives 120, 20,000 products give
    // 200, while 50 products stay below the threshold.
    QTest::newRow("12,000 orders and 50 products")
        << 12000 << 50 << 0
        << QStringList{"show", "max:120", "section:Orders", "hideControls", "hideControls", "hide"};
    QTest::newRow("500 orders and 20,000 products")
        << 500 << 20000 << 0 << QStringList{"show", "max:200", "section:Products", "hideControls", "hide"};
    QTest::newRow("10,001 orders and 10,001 expenses")
        << 10001 << 0 << 10001
        << QStringList{"show", "max:100", "section:Orders", "hideControls", "show", "max:100", "section:Expenses",
                       "hide"};
}

void TestCompanyDocument::progressDisplayPerSection()
{
    QFETCH(int, orders);
    QFETCH(int, products);
    QFETCH(int, expenses);
    QFETCH(QStringList, calls);
    FakeMainWindow window;
    std::int64_t now = 0;
    // Every reading of the clock finds the display due for a refresh.
    platform::Clock::setMicrosecondsForTesting([&now] { return now += 3000; });
    writeBytes(path("Big.kvd"), companyBytes(orders, products, expenses));
    GlobalModule::databaseFile = path("Big.kvd");
    // A second load (Revert) shows the same again.
    for (int round = 0; round < 2; ++round) {
        window.calls.clear();
        window.valueUpdates = 0;
        load(window);
        QCOMPARE(window.calls, calls);
        QCOMPARE(GlobalModule::orders.count(), orders);
        QCOMPARE(GlobalModule::expenses.count(), expenses);
        // The records of shown sections only: 10,001 orders and 10,001 expenses give 20,002.
        const int shown = (orders > 10000 ? orders : 0) + (products > 10000 ? products : 0)
                          + (expenses > 10000 ? expenses : 0);
        // Refreshed at least every 64 records, and at the last.
        QVERIFY(window.valueUpdates >= shown / 64);
        QVERIFY(window.valueUpdates <= shown);
        if (shown) {
            QCOMPARE(window.lastCount, QString("0"));
            // The last value shown is the last shown section's count over 100, so 10,001 expenses
            // end at 100.
            QCOMPARE(window.lastValue, (expenses > 10000 ? expenses : products > 10000 ? products : orders) / 100);
        }
        // The bar is hidden once the load is done.
        QVERIFY(!window.barVisible);
    }
}

void TestCompanyDocument::progressRepaintsOnlyWhenDue()
{
    FakeMainWindow window;
    // The clock never moves, so no refresh is ever due: the display is shown but its value is
    // never updated.
    platform::Clock::setMicrosecondsForTesting([] { return std::int64_t(5000); }); // time stands still
    writeBytes(path("Big.kvd"), companyBytes(10001, 0, 0));
    GlobalModule::databaseFile = path("Big.kvd");
    load(window);
    QCOMPARE(window.valueUpdates, 0);
    QVERIFY(window.calls.contains("show"));
}

void TestCompanyDocument::damagedFileOnOpenLeavesNothingBound_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QByteArray truncated = companyBytes(3, 1, 1);
    // Cutting 200 bytes off the end leaves the file too short for its 3 orders.
    truncated.chop(200);
    QTest::newRow("cut short") << truncated << "line 1 asks for 3 orders, more than the rest of the file holds";
    QTest::newRow("ends inside an order")
        << QByteArray("1 Orders:\n") + QByteArray("x\n").repeated(33) << "ends in the middle of its orders (record 1 of 1)";
    QTest::newRow("absurd count") << QByteArray("400000000 Orders:\nx\n") << "asks for 400000000 orders";
    // Two orders counted over three: the third order's lines would be read
    // as the later sections, and the next save would drop what is left.
    QByteArray undercounted = companyBytes(3, 1, 1);
    // The first 9 bytes "3 Orders:" become "2 Orders:", the same length, so only the count
    // changes.
    undercounted.replace(0, 9, "2 Orders:");
    QTest::newRow("count smaller than its records") << undercounted << "holds more than its counts describe";
    QTest::newRow("text after the last expense type")
        << companyBytes(1, 1, 1) + "\nleft over\n" << "holds more than its counts describe (line 81 ";
}

void TestCompanyDocument::damagedFileOnOpenLeavesNothingBound()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    writeBytes(path("Damaged.kvd"), bytes);
    GlobalModule::databaseFile = path("Damaged.kvd");
    // A damaged file on first open is refused, nothing is read into the lists or bound, and the
    // file is left as it was.
    QCOMPARE(load(window), GlobalModule::LoadResult::Refused);
    QCOMPARE(dialogs.messages().size(), 1);
    QVERIFY2(dialogs.messages()[0].startsWith("The company data file \"Damaged.kvd\" could not be loaded: "),
             qPrintable(dialogs.messages()[0]));
    QVERIFY2(dialogs.messages()[0].contains(reason), qPrintable(dialogs.messages()[0]));
    QCOMPARE(GlobalModule::orders.count(), 0);
    QVERIFY(GlobalModule::databaseFile.isEmpty());
    QVERIFY(window.calls.endsWith("hide"));
    QCOMPARE(readAll(path("Damaged.kvd")), bytes);
}

// The first load reads the file; marking the company shown makes the second load a revert of an
// open company.
void TestCompanyDocument::failedRevertKeepsTheOpenCompany()
{
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    GlobalModule::mainWindowIsOpen = true;
    writeBytes(path("Shop.kvd"), companyBytes(2, 2, 2, {"Travel", "Supplies"}));
    GlobalModule::databaseFile = path("Shop.kvd");
    load(window);
    QVERIFY(dialogs.messages().isEmpty());
    window.companyShown = true;
    // The first order is kept to check below that the revert left the very same object in place,
    // compared by pointer.
    const OrderPtr firstOrder = GlobalModule::orders[1];
    const QByteArray intact = readAll(path("Shop.kvd"));

    // The file is damaged behind the company's back; Revert must not lose the company.
    QByteArray damaged = intact;
    // Dropping the last 60 bytes damages the file so the revert fails.
    damaged.chop(60);
    writeBytes(path("Shop.kvd"), damaged);
    load(window);
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(GlobalModule::orders.count(), 2);
    QCOMPARE(GlobalModule::orders[1], firstOrder);
    QCOMPARE(GlobalModule::expenseTypes.count(), 2);
    QCOMPARE(window.typePopup.size(), std::size_t(2));
    QCOMPARE(GlobalModule::databaseFile, path("Shop.kvd"));

    // Saving the company that stayed open writes it back whole, once the
    // user has agreed to replace the damaged file.
    dialogs.answer("Save Anyway");
    QVERIFY(save(window, false));
    QCOMPARE(dialogs.questions(), QStringList{GlobalModule::fileChangedOnDiskQuestion("Shop.kvd")});
    QCOMPARE(readAll(path("Shop.kvd")), intact);
}

void TestCompanyDocument::failedRevertOfAnEmptyCompanyKeepsItsFile()
{
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    // A company with no records and one type, to show the revert keeps even an empty company.
    writeBytes(path("Empty.kvd"), companyBytes(0, 0, 0, {"Travel"}));
    GlobalModule::databaseFile = path("Empty.kvd");
    load(window);
    QVERIFY(dialogs.messages().isEmpty());
    window.companyShown = true;

    // A file asking for 3 orders with none present makes the revert fail.
    writeBytes(path("Empty.kvd"), QByteArray("3 Orders:\n"));
    load(window);
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(GlobalModule::databaseFile, path("Empty.kvd"));
    QCOMPARE(GlobalModule::expenseTypes.count(), 1);
}

void TestCompanyDocument::unreadableFileReportsAndKeepsTheLists()
{
#if defined(__linux__)
    // Root reads the file despite its permissions, so the case cannot fail the read.
    if (geteuid() == 0)
        QSKIP("root reads a file without read permission");
#endif
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    fillCompany(2, 1, 1);
    window.companyShown = true;
    writeBytes(path("Locked.kvd"), companyBytes(1, 1, 1));
    // The owner may write but not read, so opening for reading fails.
    QVERIFY(QFile::setPermissions(path("Locked.kvd"), QFileDevice::WriteOwner));
    GlobalModule::databaseFile = path("Locked.kvd");
    QCOMPARE(load(window), GlobalModule::LoadResult::Refused);
    QCOMPARE(dialogs.messages(), QStringList{"Exception at loadAllData."});
    QCOMPARE(GlobalModule::orders.count(), 2);
    // With a company shown the lists and the binding stay.
    QCOMPARE(GlobalModule::databaseFile, path("Locked.kvd")); // the open company keeps its file

    // A window that had no company is not left bound to the unreadable file.
    GlobalModule::resetToStartValues();
    window.companyShown = false;
    window.calls.clear();
    dialogs.clear();
    GlobalModule::databaseFile = path("Locked.kvd");
    QCOMPARE(load(window), GlobalModule::LoadResult::Refused);
    QCOMPARE(dialogs.messages(), QStringList{"Exception at loadAllData."});
    QVERIFY(GlobalModule::databaseFile.isEmpty());
    QVERIFY(window.calls.endsWith("hide"));
}

void TestCompanyDocument::notARegularFileIsRefusedUnopened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("companyShown");
    // A folder on first open and on revert, a FIFO and a device, each refused before it is opened.
    QTest::newRow("folder, first open") << "folder" << false;
    QTest::newRow("folder, revert") << "folder" << true;
    QTest::newRow("FIFO, first open") << "fifo" << false;
    QTest::newRow("device, first open") << "device" << false;
}

void TestCompanyDocument::notARegularFileIsRefusedUnopened()
{
    QFETCH(QString, kind);
    QFETCH(bool, companyShown);
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    window.companyShown = companyShown;
    if (companyShown)
        fillCompany(2, 1, 1);
    QString file;
    if (kind == "folder") {
        file = path("Folder.kvd");
        QVERIFY(QDir().mkpath(file));
    } else if (kind == "fifo") {
#if defined(__linux__)
        file = path("Pipe.kvd");
        // Opened for reading, a FIFO without a writer would block forever.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
#else
        QSKIP("FIFOs are made here on Linux only");
#endif
    } else {
        file = QStringLiteral("/dev/zero"); // would never end
        if (!QFileInfo::exists(file))
            QSKIP("no /dev/zero");
    }
    GlobalModule::databaseFile = file;
    QCOMPARE(load(window), GlobalModule::LoadResult::Refused);
    QCOMPARE(dialogs.messages(),
             QStringList{QStringLiteral("The company data file \"%1\" could not be loaded: it is not a regular file.")
                             .arg(QFileInfo(file).fileName())});
    QVERIFY(window.calls.endsWith("hide"));
    // A revert keeps the shown company and its file; a first open leaves nothing loaded and
    // nothing bound.
    QCOMPARE(GlobalModule::orders.count(), companyShown ? 2 : 0);
    QCOMPARE(GlobalModule::databaseFile, companyShown ? file : QString());
}

void TestCompanyDocument::fileTooLargeForMemoryIsRefused()
{
#if !defined(__linux__)
    QSKIP("limits the address space with setrlimit, on Linux");
#else
    // A sparse 4 GB file, read while the process may map at most 1 GB more
    // than it already has: holding the file fails.
    const QString file = path("Huge.kvd");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1 Orders:\n");
        // 4 << 30 is 4,294,967,296 bytes; resizing past the written header leaves the rest as a
        // hole with no data blocks.
        QVERIFY(f.resize(qint64(4) << 30));
    }
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    GlobalModule::databaseFile = file;

    QFile statm("/proc/self/statm");
    QVERIFY(statm.open(QIODevice::ReadOnly));
    // The first field of /proc/self/statm is the process's total size in pages.
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
    QVERIFY(pages > 0);
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_AS, &before), 0);
    rlimit limited = before;
    // The limit is the present size in bytes plus 1 GiB; for 50,000 pages of 4,096 bytes that is
    // about 205 MB plus 1 GiB, well under the 4 GiB file.
    limited.rlim_cur = rlim_t(pages * ::sysconf(_SC_PAGESIZE) + (qint64(1) << 30));
    QCOMPARE(::setrlimit(RLIMIT_AS, &limited), 0);
    const GlobalModule::LoadResult result = load(window);
    // The old limit is restored before any check on the result, so a failing check never leaves
    // the process limited.
    QCOMPARE(::setrlimit(RLIMIT_AS, &before), 0);

    QCOMPARE(result, GlobalModule::LoadResult::Refused);
    QCOMPARE(dialogs.messages(),
             QStringList{"The company data file \"Huge.kvd\" could not be loaded: it is too large for the memory "
                         "available."});
    QVERIFY(GlobalModule::databaseFile.isEmpty()); // a later Save cannot replace the large file
    QVERIFY(window.calls.endsWith("hide"));
    QCOMPARE(GlobalModule::orders.count(), 0);
#endif
}

void TestCompanyDocument::failureEscapingTheReadIsRefused()
{
    // A failure after the file was read, outside the reader's own handling.
    struct FailingWindow : FakeMainWindow {
        // Throws while the load hands the expense types to the window, after the file was read.
        void setExpenseTypePopup(const OneBasedList<std::string>&) override
        {
            throw std::runtime_error("the popup failed");
        }
    };
    platform::ScriptedDialogs dialogs;
    FailingWindow window;
    writeBytes(path("Shop.kvd"), companyBytes(2, 1, 1));
    GlobalModule::databaseFile = path("Shop.kvd");
    QCOMPARE(load(window), GlobalModule::LoadResult::Refused);
    QCOMPARE(dialogs.messages(), QStringList{"Exception at loadAllData."});
    QVERIFY(GlobalModule::databaseFile.isEmpty());
    QVERIFY(window.calls.endsWith("hide"));
    // The load catches the throw, refuses, unbinds the file, ends with "hide" and hides the bar.
    QVERIFY(!window.barVisible);
}

// With a company shown, a missing file refuses the revert with "no longer there" and keeps the
// company and its binding.
void TestCompanyDocument::revertOfAVanishedFileKeepsTheCompany()
{
    // The file went between the window's check and the read.
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    window.companyShown = true;
    fillCompany(3, 2, 1);
    const OrderPtr first = GlobalModule::orders[1];
    GlobalModule::databaseFile = path("Gone.kvd");
    QCOMPARE(load(window), GlobalModule::LoadResult::Refused);
    QCOMPARE(dialogs.messages(),
             QStringList{"The company data file \"Gone.kvd\" could not be loaded: it is no longer there."});
    QCOMPARE(GlobalModule::orders.count(), 3);
    QCOMPARE(GlobalModule::orders[1], first);
    QCOMPARE(GlobalModule::expenseTypes.count(), 1);
    QCOMPARE(GlobalModule::databaseFile, path("Gone.kvd"));
}

// No bound file and no launch path: the load starts a new company and drops the stale order.
void TestCompanyDocument::newCompanyDefaults()
{
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    GlobalModule::orders.append(order("stale"));
    load(window);
    QVERIFY(dialogs.records().isEmpty());
    QVERIFY(GlobalModule::databaseFile.isEmpty());
    QCOMPARE(GlobalModule::expenseTypes.count(), 23);
    QCOMPARE(window.typePopup.size(), std::size_t(23));
    QCOMPARE(GlobalModule::products.count(), 1);
    const Product& first = *GlobalModule::products[1];
    QCOMPARE(first.productName(), std::string("Untitled Product"));
    // The single product gets name, price "1.00" and item number "1", with an empty discontinued
    // field.
    QCOMPARE(first.price(), std::string("1.00"));
    QCOMPARE(first.ItemNumber(), std::string("1"));
    QCOMPARE(first.discontinued(), std::string());
    QCOMPARE(GlobalModule::orders.count(), 1);
    QCOMPARE(GlobalModule::orders[1]->orderNumber(), std::string("1"));
    QCOMPARE(GlobalModule::expenses.count(), 0);
    // A new company does not update the delete buttons.
    QCOMPARE(window.deleteButtonUpdates, 0);
}

void TestCompanyDocument::newCompanyWithoutAWindow()
{
    platform::ScriptedDialogs dialogs;
    WindowWithoutDisplay noWindow;
    // An empty path with the Open purpose and the same display-less object for both window roles
    // still builds the new company.
    GlobalModule::loadAllData({}, GlobalModule::LoadPurpose::Open, noWindow, noWindow);
    QCOMPARE(GlobalModule::expenseTypes.count(), 23);
    QCOMPARE(GlobalModule::products.count(), 1);
    QCOMPARE(GlobalModule::orders.count(), 1);
    QVERIFY(dialogs.records().isEmpty());
}

void TestCompanyDocument::vanishedDataFileStartsANewCompany()
{
    FakeMainWindow window;
    fillCompany(3, 3, 3);
    GlobalModule::databaseFile = path("Gone.kvd");
    // Without a shown company a vanished file starts a new company but stays bound, so the next
    // save writes Gone.kvd.
    QCOMPARE(load(window), GlobalModule::LoadResult::NewCompany);
    QCOMPARE(GlobalModule::databaseFile, path("Gone.kvd"));
    QCOMPARE(GlobalModule::orders.count(), 1);
    QCOMPARE(GlobalModule::products[1]->productName(), std::string("Untitled Product"));
    QCOMPARE(GlobalModule::expenses.count(), 0);
    // The window shows its tabs, as after reading a file.
    QVERIFY(window.calls.contains("hide"));
}

void TestCompanyDocument::launchFilePresentIsReadOnce()
{
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    writeBytes(path("Launch.kvd"), companyBytes(4, 1, 0));
    // The launch path is held as bytes, converted with toBytes.
    GlobalModule::pathOfFileToOpenAtLaunch = toBytes(path("Launch.kvd"));
    load(window);
    QCOMPARE(GlobalModule::databaseFile, path("Launch.kvd"));
    QCOMPARE(GlobalModule::orders.count(), 4);
    // Once read, the launch file is marked as opened for the rest of the run.
    QVERIFY(GlobalModule::FileToOpenAtLaunchHasAlreadyBeenOpened);
    QVERIFY(dialogs.records().isEmpty());

    // A second window in the same run starts a new company.
    GlobalModule::orders.clear();
    GlobalModule::databaseFile.clear();
    load(window);
    QVERIFY(GlobalModule::databaseFile.isEmpty());
    QCOMPARE(GlobalModule::orders.count(), 1);
    QCOMPARE(GlobalModule::expenseTypes.count(), 23);
    QCOMPARE(GlobalModule::pathOfFileToOpenAtLaunch, toBytes(path("Launch.kvd")));
}

void TestCompanyDocument::launchFileMissing_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("chosen"); // "" = nothing chosen
    QTest::addColumn<bool>("read");
    // Cancel, OK with the file dialog cancelled, OK with a path that does not exist, and OK with a
    // real file.
    QTest::newRow("Cancel") << "Cancel" << "" << false;
    QTest::newRow("OK, nothing chosen") << "OK" << "" << false;
    QTest::newRow("OK, a file that does not exist") << "OK" << "Nowhere.kvd" << false;
    QTest::newRow("OK, file located") << "OK" << "Moved.kvd" << true;
}

void TestCompanyDocument::launchFileMissing()
{
    QFETCH(QString, answer);
    QFETCH(QString, chosen);
    QFETCH(bool, read);
    platform::ScriptedDialogs dialogs;
    FakeMainWindow window;
    GlobalModule::mainWindowIsOpen = true;
    writeBytes(path("Moved.kvd"), companyBytes(3, 2, 1));
    GlobalModule::pathOfFileToOpenAtLaunch = toBytes(path("Missing.kvd"));
    // A leftover type, to show that the rows that read nothing end with an empty type list.
    GlobalModule::expenseTypes.append("from before");
    dialogs.answer(answer);
    // The file dialog is scripted only for OK; an empty choice stands for a cancelled dialog.
    if (answer == "OK")
        dialogs.chooseFile(chosen.isEmpty() ? QString() : path(chosen));

    load(window);

    QVERIFY(window.askedToLocate);
    // askingUserToSearchForDatabase was set while the window asked and is clear afterwards.
    QVERIFY(window.askingFlagWhileAsked);
    QVERIFY(!GlobalModule::askingUserToSearchForDatabase);
    QVERIFY(!GlobalModule::reallyDeleteItem);
    QCOMPARE(dialogs.unexpected, 0);
    QCOMPARE(dialogs.questions(),
             QStringList{"The company data file was not found. It may have been moved or deleted. "
                         "Would you like to locate it?"});
    const platform::Question& q = dialogs.records()[0].question;
    QCOMPARE(q.buttons, (QStringList{"OK", "Cancel"}));
    QVERIFY(!q.boldMessage);
    QVERIFY(q.explanation.isEmpty());
    if (answer == "OK") {
        // After OK the second record is the open-file dialog, with the company file filter.
        QCOMPARE(dialogs.records().size(), 2);
        QCOMPARE(dialogs.records()[1].kind, platform::ScriptedDialogs::Record::Kind::OpenFile);
        QCOMPARE(dialogs.records()[1].file.nameFilters, QStringList{kCompanyFilter});
    }
    // The window is repainted at least once around the question.
    QVERIFY(window.repaints >= 1);
    QVERIFY(dialogs.messages().isEmpty());
    // Whatever the answer, the window ends with its tabs showing.
    QVERIFY(window.calls.endsWith("hide"));
    if (read) {
        QCOMPARE(GlobalModule::databaseFile, path("Moved.kvd"));
        // The located file becomes the new launch path and is marked as opened.
        QCOMPARE(GlobalModule::pathOfFileToOpenAtLaunch, toBytes(path("Moved.kvd")));
        QVERIFY(GlobalModule::FileToOpenAtLaunchHasAlreadyBeenOpened);
        QCOMPARE(GlobalModule::orders.count(), 3);
    } else {
        QVERIFY(GlobalModule::databaseFile.isEmpty());
        // Otherwise the launch path is cleared, no file is bound and the lists, including the
        // leftover type, end up empty.
        QVERIFY(GlobalModule::pathOfFileToOpenAtLaunch.empty());
        QVERIFY(!GlobalModule::FileToOpenAtLaunchHasAlreadyBeenOpened);
        QCOMPARE(GlobalModule::orders.count(), 0);
        QCOMPARE(GlobalModule::products.count(), 0);
        QCOMPARE(GlobalModule::expenseTypes.count(), 0);
        QVERIFY(window.typePopup.empty());
    }
}

// Builds main with a non-GUI application object; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestCompanyDocument)
#include "tst_shell_companydocument.moc"
