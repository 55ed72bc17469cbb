// The export commands with the scripted dialogs and a recording desktop:
// the XML export's dialog, name, busy cursor and failure messages (with the
// reason under them), the e-mail list file and its folder, the mailto URL,
// and exports into a full file system that leave the previous file intact.

#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/desktop.h"
#include "platform/eventpump.h"
#include "platform/scripteddialogs.h"
#include "search_export/exportcommands.h"
#include "store/globalmodule.h"
#include "store/failingtarget.h"
#include "store/qtext.h"
#include "tinyfilesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>


namespace GM = GlobalModule;

namespace {

// Gives "(missing)" when the file cannot be opened. A comparison with expected content then fails
// and names the cause, rather than matching an empty file.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// True only when the file opened and every byte was written.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Adds to the shared GM::orders list that the export commands read, which init empties before each
// test.
void addOrder(const char* email)
{
    auto o = std::make_shared<Order>();
    o->setEmailAddress(email);
    GM::orders.append(o);
}

} // namespace

class TestExportCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void xmlDialogAndName_data();
    void xmlDialogAndName();
    void xmlCancelledWritesNothing();
    void xmlBusyCursorAboveAThousand_data();
    void xmlBusyCursorAboveAThousand();
    void xmlFailureMessages_data();
    void xmlFailureMessages();
    void fullDiskKeepsThePreviousFile_data();
    void fullDiskKeepsThePreviousFile();
    void emailListFile_data();
    void emailListFile();
    void emailListFailure();
    void emailCustomersUrl();
    void desktopCannotOpen_data();
    void desktopCannotOpen();
};

// The company lists are shared globals, and QtTest calls init before each test, so each test
// starts with all four lists empty.
void TestExportCommands::init()
{
    GM::orders.clear();
    GM::expenses.clear();
    GM::products.clear();
    GM::expenseTypes.clear();
}

// Also clears the clock and event pump hooks that a test may set, and checks that no export left
// the busy cursor on.
void TestExportCommands::cleanup()
{
    init();
    platform::EventPump::setPumpForTesting(nullptr);
    platform::Clock::setMicrosecondsForTesting(nullptr);
    QVERIFY(!platform::Cursor::busy());
}

void TestExportCommands::xmlDialogAndName_data()
{
    // The suggested name is the title plus ".xml". The root element's name attribute is the title
    // too, but with an ampersand written as " and ".
    QTest::addColumn<QString>("databaseFile");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QByteArray>("rootLine");
    QTest::newRow("untitled: the window title") << "" << "Untitled 3" << "Untitled 3.xml"
                                                << QByteArray("<Kestrava-Company name=\"Untitled 3\">");
    QTest::newRow("saved: the file's name") << "/home/u/Shop.kvd" << "Shop.kvd" << "Shop.kvd.xml"
                                            << QByteArray("<Kestrava-Company name=\"Shop.kvd\">");
    QTest::newRow("ampersand kept in the suggestion only")
        << "/home/u/A&B.kvd" << "A&B.kvd" << "A&B.kvd.xml" << QByteArray("<Kestrava-Company name=\"A and B.kvd\">");
}

void TestExportCommands::xmlDialogAndName()
{
    QFETCH(QString, databaseFile);
    QFETCH(QString, title);
    QFETCH(QString, suggested);
    QFETCH(QByteArray, rootLine);
    QTemporaryDir dir;
    // The scripted dialogs answer the file request with this path and record the request that was
    // made.
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    addOrder("a@b.c");
    GM::expenseTypes.append("Rent");
    platform::ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    exportcommands::exportCompanyDataAsXML(databaseFile, title, 3);
    // Exactly one dialog was asked for: the file request, with the Export button, no name filters
    // and no starting folder.
    QCOMPARE(dialogs.records().size(), 1);
    const platform::FileRequest& request = dialogs.records().first().file;
    QCOMPARE(request.actionButton, QStringLiteral("Export"));
    QCOMPARE(request.prompt, QStringLiteral("Please select a name and location for the exported XML Company Data."));
    QCOMPARE(request.suggestedName, suggested);
    QVERIFY(request.nameFilters.isEmpty());
    QVERIFY(request.directory.isEmpty());
    const QByteArray xml = readBytes(path);
    QCOMPARE(xml.left(xml.indexOf('\n')), rootLine);
    QCOMPARE(int(xml.count('\n')), 3 + 24 + 4);
    QVERIFY(dialogs.messages().isEmpty());
}

void TestExportCommands::xmlCancelledWritesNothing()
{
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    // An empty choice is a cancelled dialog, so no message is shown and no file appears in the
    // folder.
    dialogs.chooseFile(QString());
    exportcommands::exportCompanyDataAsXML(QString(), QStringLiteral("Untitled 1"), 0);
    QVERIFY(dialogs.messages().isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestExportCommands::xmlBusyCursorAboveAThousand_data()
{
    // The busy cursor is on for the whole export when orders, expenses and products together
    // number more than 1,000; expense types are not counted.
    QTest::addColumn<int>("orders");
    QTest::addColumn<int>("expenses");
    QTest::addColumn<int>("products");
    QTest::addColumn<int>("types");
    QTest::addColumn<bool>("busy");
    QTest::newRow("exactly 1,000") << 500 << 300 << 200 << 0 << false;
    QTest::newRow("1,001") << 500 << 300 << 201 << 0 << true;
    QTest::newRow("expense types do not count") << 0 << 0 << 1000 << 50 << false;
}

void TestExportCommands::xmlBusyCursorAboveAThousand()
{
    QFETCH(int, orders);
    QFETCH(int, expenses);
    QFETCH(int, products);
    QFETCH(int, types);
    QFETCH(bool, busy);
    for (int i = 0; i < orders; ++i)
        GM::orders.append(std::make_shared<Order>());
    for (int i = 0; i < expenses; ++i)
        GM::expenses.append(std::make_shared<Expense>());
    for (int i = 0; i < products; ++i)
        GM::products.append(std::make_shared<Product>());
    for (int i = 0; i < types; ++i)
        GM::expenseTypes.append("Type");
    // Time runs fast, so that the export lets pending work run after every
    // record; the cursor is looked at each time.
    // The clock goes on from where the pump last looked at it.
    static std::int64_t now = 0;
    now = std::max(now, platform::Clock::microseconds()) + 1000000;
    // Each reading moves the clock on 0.1 seconds.
    platform::Clock::setMicrosecondsForTesting([] { return now += 100000; });
    QList<bool> seen;
    // Each time the export lets pending work run, the cursor's state at that moment is kept.
    platform::EventPump::setPumpForTesting([&seen] { seen << platform::Cursor::busy(); });
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    dialogs.chooseFile(dir.filePath(QStringLiteral("big.xml")));
    exportcommands::exportCompanyDataAsXML(QString(), QStringLiteral("Untitled 1"), 3);
    // The pump ran at least once per order, expense and product, and the next check needs the
    // cursor to have been in the expected state every time.
    QVERIFY(seen.size() >= orders + expenses + products);
    QVERIFY(seen.count(busy) == seen.size());
    // The cursor is off again once the export returns.
    QVERIFY(!platform::Cursor::busy());
}

// The failure message says why under it: the system's reason, or, for a
// write that took fewer bytes than it was given without an error, that the
// file could not be written whole.
void TestExportCommands::xmlFailureMessages_data()
{
    // Stage 3 gives one message. Stage 2 adds a second message holding the record counter, "i =
    // 0", which has no reason under it.
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("shortWrite");   // else the folder chosen does not exist
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("details");
    const QString sorry = QStringLiteral("Sorry, but the XML file could not be created.");
    const QString noFolder = QStringLiteral("The folder does not exist.");
    QTest::newRow("final release") << 3 << false << QStringList{sorry} << QStringList{noFolder};
    QTest::newRow("beta: the record counter too")
        << 2 << false << QStringList{sorry, QStringLiteral("i = 0")} << QStringList{noFolder, QString()};
    QTest::newRow("a write takes fewer bytes, no error")
        << 3 << true << QStringList{sorry} << QStringList{QStringLiteral("Not all of the XML file could be written.")};
}

void TestExportCommands::xmlFailureMessages()
{
    QFETCH(int, stage);
    QFETCH(bool, shortWrite);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, details);
    // 1,200 orders make the export large enough for the busy cursor, which must be off again after
    // a failure too.
    for (int i = 0; i < 1200; ++i)
        GM::orders.append(std::make_shared<Order>());
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    {
        // The failing target is installed only for the short-write row, and it is removed at the
        // closing brace, before the checks.
        std::unique_ptr<FailingTarget::Install> failing;
        if (shortWrite) {
            failing = std::make_unique<FailingTarget::Install>(5000, false, true);
            dialogs.chooseFile(dir.filePath(QStringLiteral("out.xml")));
        } else {
            // A folder that does not exist, so the file cannot be created.
            dialogs.chooseFile(dir.filePath(QStringLiteral("no such folder/out.xml")));
        }
        exportcommands::exportCompanyDataAsXML(QString(), QStringLiteral("Untitled 1"), stage);
    }
    QCOMPARE(dialogs.messages(), messages);
    QCOMPARE(dialogs.details(), details);
    // The busy cursor of this large export is back.
    QVERIFY(!platform::Cursor::busy());
    // Neither failure leaves a file, whole or partial, in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestExportCommands::fullDiskKeepsThePreviousFile_data()
{
    QTest::addColumn<bool>("emailList");
    // Each row fills the 64 KB file system so that the export cannot be written whole over the
    // earlier file.
    QTest::addColumn<int>("orders");
    QTest::addColumn<int>("fillerBytes");   // -1: all the space left
    QTest::newRow("XML export: a write fails") << false << 2000 << -1;
    // Small enough to stay in the file's write buffer: every write succeeds
    // and only the final flush finds the disk full.
    QTest::newRow("XML export: only the final flush fails") << false << 20 << 56 * 1024;
    QTest::newRow("e-mail list") << true << 2000 << -1;
}

void TestExportCommands::fullDiskKeepsThePreviousFile()
{
    QFETCH(bool, emailList);
    QFETCH(int, orders);
    QFETCH(int, fillerBytes);
    QTemporaryDir dir;
    // Mounts the tmpfs on the temporary folder; the folder is unmounted when fs goes out of scope.
    TinyFileSystem fs(dir.path());
    if (!fs.mounted())
        QSKIP("needs root to mount a 64 KB tmpfs to fill");
    const QString path = dir.filePath(QStringLiteral("Export"));
    const QByteArray previous("the export made last week\n");
    // The earlier file is written before the filler takes the space, so it fits.
    QVERIFY(writeBytes(path, previous));
    for (int i = 0; i < orders; ++i)
        addOrder("customer.with.a.long.address@example.com");
    fs.fill(fillerBytes);

    platform::ScriptedDialogs dialogs;
    platform::RecordingDesktop desktop;
    dialogs.chooseFile(path);
    if (emailList) {
        exportcommands::exportEMailList({});
        // The e-mail list's failure has its own message, and the folder is not shown.
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("Exception at MainWindow.FileExportEMail List")});
        QVERIFY(desktop.opened.isEmpty());
    } else {
        exportcommands::exportCompanyDataAsXML(QString(), QStringLiteral("Untitled 1"), 3);
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("Sorry, but the XML file could not be created.")});
    }
    QCOMPARE(dialogs.details(), QStringList{QStringLiteral("No space left on the device.")});
    // The earlier file stays byte for byte as it was. Besides the filler, only "Export" is in the
    // folder, so no partial or temporary file stays behind.
    QCOMPARE(readBytes(path), previous);
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.removeAll(QStringLiteral("filler"));
    QCOMPARE(left, QStringList{QStringLiteral("Export")});
}

void TestExportCommands::emailListFile_data()
{
    // The file holds the list text with nothing after it; a list with no address makes an empty
    // file.
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("one row selected: every order")
        << QStringList{"a@x.com", "", " b@y.org"} << QList<int>{2} << QByteArray("a@x.com,  b@y.org");
    QTest::newRow("selected rows only") << QStringList{"a@x.com", "c@z", "b@y.org"} << QList<int>{2, 0}
                                        << QByteArray("a@x.com, b@y.org");
    QTest::newRow("no address: an empty file") << QStringList{"", "   "} << QList<int>{} << QByteArray();
}

void TestExportCommands::emailListFile()
{
    QFETCH(QStringList, addresses);
    QFETCH(QList<int>, selected);
    QFETCH(QByteArray, content);
    for (const QString& a : addresses)
        addOrder(a.toUtf8().constData());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("E-Mail List"));
    // An older, longer file is there first, so the check shows that it is replaced whole rather
    // than overwritten at its start.
    QVERIFY(writeBytes(path, "an older, longer list that is replaced"));
    platform::ScriptedDialogs dialogs;
    platform::RecordingDesktop desktop;
    dialogs.chooseFile(path);
    exportcommands::exportEMailList(std::vector<int>(selected.begin(), selected.end()));
    QCOMPARE(dialogs.records().first().file.suggestedName, QStringLiteral("E-Mail List"));
    QCOMPARE(dialogs.records().first().file.nameFilters, QStringList{QStringLiteral("text/TextEdit (*)")});
    QCOMPARE(readBytes(path), content);
    QVERIFY(dialogs.messages().isEmpty());
    // After writing, the desktop is asked to open the folder that holds the file.
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(QDir(dir.path()).absolutePath())});

    // Cancelled: nothing written, nothing shown.
    dialogs.chooseFile(QString());
    // The folder is not opened again, so the count stays at the one from the first export.
    exportcommands::exportEMailList({});
    QCOMPARE(desktop.opened.size(), 1);
    QVERIFY(dialogs.messages().isEmpty());
}

void TestExportCommands::emailListFailure()
{
    addOrder("a@x.com");
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    platform::RecordingDesktop desktop;
    // The folder "gone" does not exist.
    dialogs.chooseFile(dir.filePath(QStringLiteral("gone/E-Mail List")));
    exportcommands::exportEMailList({});
    QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("Exception at MainWindow.FileExportEMail List")});
    QCOMPARE(dialogs.details(), QStringList{QStringLiteral("The folder does not exist.")});
    // No file was written, so no folder is shown.
    QVERIFY(desktop.opened.isEmpty());
}

void TestExportCommands::emailCustomersUrl()
{
    // Row 0 has characters that would add a copy recipient, row 1 has no address, and row 2 has a
    // leading blank and a body field.
    addOrder("a@b.c?cc=x@y.z");
    addOrder("");
    addOrder(" x&body=y");
    platform::RecordingDesktop desktop;
    // The three rows give the first and third addresses, trimmed and encoded. Row 1 alone gives a
    // mailto URL with no address, which is still opened.
    exportcommands::emailCustomers({0, 1, 2});
    exportcommands::emailCustomers({1});
    QCOMPARE(desktop.opened.size(), 2);
    QCOMPARE(desktop.opened.at(0).toEncoded(), QByteArray("mailto:a@b.c%3Fcc%3Dx@y.z,x%26body%3Dy"));
    QCOMPARE(desktop.opened.at(1).toEncoded(), QByteArray("mailto:"));
}

void TestExportCommands::desktopCannotOpen_data()
{
    QTest::addColumn<bool>("emailList");
    QTest::addColumn<QString>("message");   // %1: the e-mail list's path
    QTest::newRow("E-Mail Customer") << false
                                     << QStringLiteral("Exception at MainWindow.OrderEMailCustomer menu handler");
    // The export did not fail: the message says that the list was written,
    // and where.
    QTest::newRow("showing the e-mail list's folder")
        << true << QStringLiteral("The e-mail list was written to \"%1\", but its folder could not be shown.");
}

void TestExportCommands::desktopCannotOpen()
{
    // The desktop turns the URL down (no mail program, or a link of tens of
    // thousands of addresses that it cannot hand over): the user is told.
    QFETCH(bool, emailList);
    QFETCH(QString, message);
    addOrder("a@x.com");
    addOrder("b@y.org");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("E-Mail List"));
    platform::ScriptedDialogs dialogs;
    platform::RecordingDesktop desktop;
    // The recording desktop turns down every URL but still records it.
    desktop.opens = false;
    if (emailList) {
        dialogs.chooseFile(path);
        exportcommands::exportEMailList({});
        QCOMPARE(readBytes(path), QByteArray("a@x.com, b@y.org"));   // the file is written all the same
    } else {
        exportcommands::emailCustomers({0, 1});
    }
    // One attempt to open was made in either row.
    QCOMPARE(desktop.opened.size(), 1);
    // The e-mail list's message gives the file's path with the platform's separators, and neither
    // message has a reason under it.
    QCOMPARE(dialogs.messages(), QStringList{message.arg(QDir::toNativeSeparators(path))});
    QCOMPARE(dialogs.details(), QStringList{QString()});
}

QTEST_MAIN(TestExportCommands)
#include "tst_search_exportcommands.moc"
