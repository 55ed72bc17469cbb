// Printing to a real PDF file through QPrinter: the report and the label
// sheets, read back with pdftotext (poppler-utils) page by page; a cancelled
// print dialog and a PDF file that cannot be created; a PDF file that cannot
// be written whole (a full file system, a failing write) leaves the earlier
// file of that name as it was; each failure says why under its message.

#include "labeltestsupport.h"
#include "platform/cursor.h"
#include "platform/scripteddialogs.h"
#include "reports/pagesetup.h"
#include "reports/printing.h"
#include "reports/reportlines.h"
#include "reportstestdata.h"
#include "store/failingtarget.h"
#include "store/globalmodule.h"
#include "search_export/tinyfilesystem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace GM = GlobalModule;
using namespace reportstest;
using labeltest::pdfPages;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file never equals a kept PDF
// and fails any startsWith("%PDF") check.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The three print jobs, of three pages each, whose PDFs take more than the
// 8 KB left on the full file system: "report", "customer" or "return".
void printJob(const QString& job)
{
    // Any job name other than "report" or "customer" falls through to the return-address labels.
    if (job == "report") {
        QStringList lines;
        // Taking 50 lines a page, as reportToPdf shows, 150 lines fill exactly three pages.
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("Line %1 of a long report").arg(i);
        reports::printReportLines(lines);
    } else if (job == "customer") {
        std::vector<OrderPtr> selected;
        // Taking 14 labels a sheet, as customerLabelsToPdf shows, 40 labels take 14, 14 and 12
        // positions, which is three sheets.
        for (int i = 1; i <= 40; ++i) {
            auto o = std::make_shared<Order>();
            o->setCustomerFirstName("Customer");
            o->setCustomerLastName("No" + std::to_string(i));
            o->setCustomerAddressLine1(std::to_string(i) + " Elm Street");
            o->setCountry("USA");
            selected.push_back(o);
        }
        reports::printCustomerLabels(selected);
    } else {
        GM::returnAddressLine1 = "Kestrava Supply";
        GM::returnAddressLine2 = "1 Main Street";
        // Three sheets, matching the pages column that the rows check after a whole print.
        GM::numberOfPagesOfLabelsToPrint = 3;
        GM::printReturnAddress();
    }
}

// Every job's own failure message.
void addJobRows(const char* what)
{
    // The pages column is the page count pdftotext finds once the job is printed whole after the
    // failure.
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("pages");
    // Each row name joins the job and the failure kind, because a data-driven test needs a
    // distinct name for every row.
    QTest::newRow(qPrintable(QStringLiteral("report, %1").arg(QLatin1String(what))))
        << "report" << "Exception at GlobalModule.printExpenseReport" << 3;
    QTest::newRow(qPrintable(QStringLiteral("customer labels, %1").arg(QLatin1String(what))))
        << "customer" << "Exception at GlobalModule.printAddresses." << 3;
    QTest::newRow(qPrintable(QStringLiteral("return labels, %1").arg(QLatin1String(what))))
        << "return" << "Exception at MainWindow.FilePrint menu handler." << 3;
}

} // namespace


// Qt Test runs the private slots in declaration order and feeds each test the rows from its _data
// slot. The GlobalModule settings changed here persist from one test to the next.
class TestPrinting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void reportToPdf();
    void customerLabelsToPdf();
    void returnLabelsToPdf();
    void blankPositionsAloneToPdf();
    void cancelledPrintMakesNothing();
    void returnLabelsBeyondOneJobAreToldFirst_data();
    void returnLabelsBeyondOneJobAreToldFirst();
    void fileThatCannotBeCreated_data();
    void fileThatCannotBeCreated();
    void pageSetupKeptForTheRun();
    void failingWriteKeepsThePreviousPdf_data();
    void failingWriteKeepsThePreviousPdf();
    void fullFileSystemKeepsThePreviousPdf_data();
    void fullFileSystemKeepsThePreviousPdf();

private:
    // Every output PDF goes into one temporary directory. QTemporaryDir removes it when the test
    // object is destroyed.
    QString pdf(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

void TestPrinting::initTestCase()
{
    // Without the directory no test can write its PDF, so the whole run stops here.
    QVERIFY(dir_.isValid());
    // A skip in initTestCase skips every test function. This includes the tests that never read
    // text back from a PDF.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed; scripts/setup.sh installs it");
}

void TestPrinting::init()
{
    // init runs before every test function and every data row. This way a label-sheet layout
    // changed by one test never reaches the next.
    labeltest::useDefaultLabelSheet();
}

void TestPrinting::reportToPdf()
{
    // 80 products and 23 types: 116 lines, printed 50, 50 and 16 a page.
    OneBasedList<OrderPtr> orders;
    OneBasedList<ProductPtr> products;
    OneBasedList<ExpensePtr> expenses;
    OneBasedList<std::string> types;
    for (int i = 1; i <= 80; ++i) {
        products.append(product("Product" + std::to_string(i)));
        // Order i sells Product i for i.25, so income is 3240 plus 80 × 0.25, which is 3260. Less
        // the one 7.10 expense, that gives the 3252.90 profit checked on page 3.
        orders.append(order("2005", "03", "Product" + std::to_string(i), std::to_string(i) + ".25"));
    }
    for (int i = 1; i <= 23; ++i)
        types.append("Type" + std::to_string(i));
    // Only Type2 has an expense, so the other types print as .00, as the Type12 check shows.
    expenses.append(expense("2005", "04", "Type2", "7.10"));
    const reports::ReportResult report = reports::buildReport(orders, products, expenses, types, "2005", "2005");
    // 116 lines are 80 products, 23 types and 13 other lines.
    QCOMPARE(report.lines.size(), 116);

    const QString path = pdf("report.pdf");
    // With an output file name set, the shared QPrinter writes a PDF to that path instead of
    // sending the job to a printer.
    GM::ensureUsersPageSetup().setOutputFileName(path);
    platform::ScriptedDialogs dialogs;
    // Each confirmPrint queues the answer to one later print dialog: true accepts it and false
    // cancels it.
    dialogs.confirmPrint(true);
    reports::printReportLines(report.lines);
    QCOMPARE(dialogs.messages(), QStringList());
    // After the job the cursor must be back in automatic mode.
    QVERIFY(platform::Cursor::automaticBusyCursor());

    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 3);
    // Line 4 is the first product; line 50 (Product47) ends page 1.
    QVERIFY(pages[0].contains("Income:"));
    QVERIFY(pages[0].contains(QRegularExpression("Product1 +1\\.25")));
    QVERIFY(pages[0].contains(QRegularExpression("Product47 +47\\.25")));
    QVERIFY(!pages[0].contains("Product48 "));
    QVERIFY(pages[1].contains(QRegularExpression("Product48 +48\\.25")));
    QVERIFY(pages[1].contains("Expenses:"));
    QVERIFY(pages[1].contains(QRegularExpression("Type2 +7\\.10")));
    QVERIFY(pages[1].contains("Type11 "));
    QVERIFY(pages[2].contains(QRegularExpression("Type12 +\\.00")));
    QVERIFY(pages[2].contains(QRegularExpression("Total Profit for 2005: +3252\\.90")));
}

void TestPrinting::customerLabelsToPdf()
{
    std::vector<OrderPtr> selected;
    // Fifteen labels are one more than a sheet holds, so the 15th spills onto a second page.
    for (int i = 1; i <= 15; ++i) {
        auto o = std::make_shared<Order>();
        o->setCustomerFirstName("Customer");
        o->setCustomerLastName("No" + std::to_string(i));
        o->setCustomerAddressLine1(std::to_string(i) + " Elm Street");
        o->setCity("Salem");
        o->setState("OR");
        o->setZip("97301");
        o->setCountry("USA");
        selected.push_back(o);
    }
    const QString path = pdf("labels.pdf");
    GM::ensureUsersPageSetup().setOutputFileName(path);
    platform::ScriptedDialogs dialogs;
    dialogs.confirmPrint(true);
    reports::printCustomerLabels(selected);
    QCOMPARE(dialogs.messages(), QStringList());

    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 2);
    for (int i = 1; i <= 14; ++i) {
        // The name must be followed by a space or a line break. Without that, "Customer No1" would
        // also match inside No10 to No14.
        QVERIFY2(pages[0].contains(QStringLiteral("Customer No%1 ").arg(i)) || pages[0].contains(QStringLiteral("Customer No%1\n").arg(i)),
                 qPrintable(QString::number(i)));
        QVERIFY(pages[0].contains(QStringLiteral("%1 Elm Street").arg(i)));
    }
    QCOMPARE(pages[0].count("Salem, OR 97301"), 14);
    QVERIFY(pages[1].contains("Customer No15"));
    QVERIFY(pages[1].contains("15 Elm Street"));
    // A single "USA" on page 2 shows the second sheet carries only the 15th label.
    QCOMPARE(pages[1].count("USA"), 1);
}

void TestPrinting::returnLabelsToPdf()
{
    GM::returnAddressLine1 = "Kestrava Supply";
    GM::returnAddressLine2.clear();   // keeps its place
    GM::returnAddressLine3 = "Salem";
    GM::returnAddressLine4 = "OR 97301";
    GM::startPrintingFromLabelNumber = 5;
    // The partly blank first sheet counts as one of the two sheets, so 10 + 14 = 24 labels are
    // printed.
    GM::numberOfPagesOfLabelsToPrint = 2;
    const QString path = pdf("return.pdf");
    GM::ensureUsersPageSetup().setOutputFileName(path);
    platform::ScriptedDialogs dialogs;
    dialogs.confirmPrint(true);
    GM::printReturnAddress();
    QCOMPARE(dialogs.messages(), QStringList());

    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0].count("Kestrava Supply"), 10);   // positions 5 to 14
    QCOMPARE(pages[1].count("Kestrava Supply"), 14);
    QCOMPARE(pages[1].count("OR 97301"), 14);
    // No "Return Address Line" text reaches the PDF, not even for the cleared second line.
    QVERIFY(!pages.join("").contains("Return Address Line"));
}

// Start label 40 and two sheets: the 39 blank positions take three sheets,
// which all go out, empty.
void TestPrinting::blankPositionsAloneToPdf()
{
    GM::returnAddressLine1 = "Kestrava Supply";
    GM::startPrintingFromLabelNumber = 40;
    GM::numberOfPagesOfLabelsToPrint = 2;
    const QString path = pdf("blank.pdf");
    GM::ensureUsersPageSetup().setOutputFileName(path);
    platform::ScriptedDialogs dialogs;
    dialogs.confirmPrint(true);
    GM::printReturnAddress();
    QCOMPARE(dialogs.messages(), QStringList());
    // The page count comes from the "Pages:" line of pdfinfo. The test fails if pdfinfo does not
    // finish within 30 seconds.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info.waitForFinished(30000));
    QVERIFY2(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages: +3\\n")),
             "three pages");
    // At 14 positions a sheet, the 39 blanks fill 14, 14 and 11 positions. Label 40 would
    // therefore fall on a third sheet, and no address is printed.
    QVERIFY(!pdfPages(path).join("").contains("Kestrava"));
}

void TestPrinting::cancelledPrintMakesNothing()
{
    const QString path = pdf("cancelled.pdf");
    GM::ensureUsersPageSetup().setOutputFileName(path);
    platform::ScriptedDialogs dialogs;
    // One refusal for each of the two jobs below. Two records then show each job opened exactly
    // one dialog and showed no message.
    dialogs.confirmPrint(false);
    dialogs.confirmPrint(false);
    reports::printReportLines({"a line"});
    GM::printReturnAddress();
    QCOMPARE(dialogs.records().size(), 2);
    QCOMPARE(dialogs.messages(), QStringList());
    // A cancelled dialog must not leave even an empty file behind.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(GM::startPrintingFromLabelNumber, 1);
    QVERIFY(platform::Cursor::automaticBusyCursor());
}

// A job prints at most 10,000 sheets; asked for more, the user is told
// what will be printed before the print dialog comes up.
void TestPrinting::returnLabelsBeyondOneJobAreToldFirst_data()
{
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QString>("notice");
    // Exactly 10,000 sheets is within one job, so only the print dialog appears.
    QTest::newRow("10,000 sheets: all printed") << 10000 << "";
    QTest::newRow("10,001 sheets")
        << 10001 << "Only 10000 of the 10001 sheets of labels asked for can be printed in one job. "
                    "The first 10000 sheets will be printed.";
    QTest::newRow("the most the field takes")
        << INT_MAX << "Only 10000 of the 2147483647 sheets of labels asked for can be printed in one job. "
                      "The first 10000 sheets will be printed.";
}

void TestPrinting::returnLabelsBeyondOneJobAreToldFirst()
{
    QFETCH(int, sheets);
    QFETCH(QString, notice);
    GM::numberOfPagesOfLabelsToPrint = sheets;
    platform::ScriptedDialogs dialogs;
    // The dialog is cancelled, so no PDF of thousands of sheets is produced. Only the order of
    // dialogs is checked.
    dialogs.confirmPrint(false);
    GM::printReturnAddress();
    using Kind = platform::ScriptedDialogs::Record::Kind;
    QList<Kind> kinds;
    for (const auto& r : dialogs.records())
        kinds << r.kind;
    if (notice.isEmpty()) {
        QCOMPARE(kinds, QList<Kind>{Kind::Print});
    } else {
        // The notice must come before the print dialog.
        QCOMPARE(kinds, (QList<Kind>{Kind::Message, Kind::Print}));
        QCOMPARE(dialogs.messages(), QStringList{notice});
    }
    // The 10,000-sheet cap applies to the job only. The requested count stays in the setting
    // unchanged.
    QCOMPARE(GM::numberOfPagesOfLabelsToPrint, sheets);
}

void TestPrinting::fileThatCannotBeCreated_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("message");
    QTest::newRow("report") << "report" << "Exception at GlobalModule.printExpenseReport";
    QTest::newRow("customer labels") << "customer" << "Exception at GlobalModule.printAddresses.";
    QTest::newRow("return labels") << "return" << "Exception at MainWindow.FilePrint menu handler.";
}

void TestPrinting::fileThatCannotBeCreated()
{
    QFETCH(QString, job);
    QFETCH(QString, message);
    // The parent folder does not exist, so the PDF cannot be created.
    GM::ensureUsersPageSetup().setOutputFileName(dir_.filePath("no such folder/out.pdf"));
    platform::ScriptedDialogs dialogs;
    dialogs.confirmPrint(true);
    // Values other than the defaults, so the checks after the failure show the job left them as
    // they were.
    GM::startPrintingFromLabelNumber = 4;
    GM::numberOfPagesOfLabelsToPrint = 2;
    if (job == "report")
        reports::printReportLines({"a line"});
    else if (job == "customer")
        reports::printCustomerLabels({std::make_shared<Order>()});
    else
        GM::printReturnAddress();
    QCOMPARE(dialogs.messages(), QStringList{message});
    // Under the message, why.
    QCOMPARE(dialogs.details(), QStringList{"The folder does not exist."});
    // The failure changes nothing else, and the cursor is back.
    QCOMPARE(GM::startPrintingFromLabelNumber, 4);
    QCOMPARE(GM::numberOfPagesOfLabelsToPrint, 2);
    QVERIFY(platform::Cursor::automaticBusyCursor());
}

void TestPrinting::pageSetupKeptForTheRun()
{
    // Clearing the shared page setup and its text means the print below must create both from
    // scratch.
    GM::usersPageSetup.reset();
    GM::usersPageSetupSettings.clear();
    platform::ScriptedDialogs dialogs;

    // Printing before any page setup makes one with the defaults; the
    // settings text stays empty until a page setup is confirmed.
    dialogs.confirmPrint(false);
    reports::printReportLines({"a line"});
    QVERIFY(GM::usersPageSetup);
    // Keeps the raw pointer to show later that confirming reuses this object rather than replacing
    // it.
    QPrinter* const made = GM::usersPageSetup.get();
    QVERIFY(GM::usersPageSetupSettings.isEmpty());

    // Confirmed: the same object, its settings kept as text.
    GM::usersPageSetup->setPageOrientation(QPageLayout::Landscape);
    dialogs.confirmPrint(true);
    GM::completePageSetupAction();
    QCOMPARE(GM::usersPageSetup.get(), made);
    const QString confirmed = GM::usersPageSetupSettings;
    QVERIFY(confirmed.contains("landscape"));

    // Changed behind its back and then cancelled: the dialog opened on the
    // last confirmed settings, and the text keeps them.
    GM::usersPageSetup->setPageOrientation(QPageLayout::Portrait);
    dialogs.confirmPrint(false);
    GM::completePageSetupAction();
    QCOMPARE(GM::usersPageSetupSettings, confirmed);
    // Cancelling returns the object itself to the confirmed landscape, not only the stored text.
    QCOMPARE(GM::usersPageSetup->pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(dialogs.messages(), QStringList());
    QVERIFY(platform::Cursor::automaticBusyCursor());
}

// A write that fails part way, a write that takes fewer bytes than it is
// given without reporting an error, or a final flush that fails, leaves the
// earlier PDF byte for byte and shows the job's failure message with the
// reason under it; the next print that can be written replaces it.
void TestPrinting::failingWriteKeepsThePreviousPdf_data()
{
    // failAt -2 is a marker that this test replaces with a measured offset. The -1 used with
    // failFlush is passed on unchanged.
    QTest::addColumn<qint64>("failAt");
    QTest::addColumn<bool>("failFlush");
    QTest::addColumn<bool>("shortWrite");
    QTest::addColumn<QString>("detail");   // why, under the message
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("pages");
    struct Failure {
        const char* name;
        qint64 failAt;
        bool failFlush;
        bool shortWrite;
        const char* detail;
    };
    const char* const full = "No space left on the device.";
    // The short write reports its own reason; every other failure reports a full device.
    const Failure failures[] = {{"write fails at byte 5000", 5000, false, false, full},
                                {"write fails near the end", -2, false, false, full},
                                {"a write takes fewer bytes, no error", 5000, false, true,
                                 "Not all of the PDF file could be written."},
                                {"final flush fails", -1, true, false, full}};
    const struct {
        const char* name;
        const char* message;
        int pages;
    } jobs[] = {{"report", "Exception at GlobalModule.printExpenseReport", 3},
                {"customer", "Exception at GlobalModule.printAddresses.", 3},
                {"return", "Exception at MainWindow.FilePrint menu handler.", 3}};
    // Three jobs times four failures make twelve rows.
    for (const auto& job : jobs)
        for (const Failure& f : failures)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(job.name, f.name)))
                << f.failAt << f.failFlush << f.shortWrite << f.detail << job.name << job.message << job.pages;
}

void TestPrinting::failingWriteKeepsThePreviousPdf()
{
    QFETCH(qint64, failAt);
    QFETCH(bool, failFlush);
    QFETCH(bool, shortWrite);
    QFETCH(QString, detail);
    QFETCH(QString, job);
    QFETCH(QString, message);
    QFETCH(int, pages);
    const QString path = pdf("kept-" + job + ".pdf");
    GM::ensureUsersPageSetup().setOutputFileName(path);
    platform::ScriptedDialogs dialogs;
    dialogs.confirmPrint(true);
    // An earlier one-line report at the same path gives the failing job a file it must leave
    // untouched.
    reports::printReportLines({"The earlier report"});
    QByteArray earlier = readAll(path);
    QVERIFY(earlier.startsWith("%PDF"));

    // The job is first printed whole to learn its size, and failAt is set 100 bytes short of it.
    // The one-line report is then reprinted, so the file to keep is the small one again. Clearing
    // the dialogs drops the records of these measuring prints.
    if (failAt == -2) {
        // Near the end: the size of the whole document, less a little.
        dialogs.confirmPrint(true);
        printJob(job);
        failAt = readAll(path).size() - 100;
        dialogs.confirmPrint(true);
        reports::printReportLines({"The earlier report"});
        earlier = readAll(path);
        QVERIFY(earlier.startsWith("%PDF"));
        dialogs.clear();
    }
    {
        // The block limits the failing target to this one job. The retry below runs after the
        // block has closed.
        FailingTarget::Install failing(failAt, failFlush, shortWrite);
        dialogs.confirmPrint(true);
        printJob(job);
    }
    QCOMPARE(dialogs.messages(), QStringList{message});
    QCOMPARE(dialogs.details(), QStringList{detail});
    QVERIFY(readAll(path) == earlier);
    // Listing hidden files as well shows that no partial or temporary kept-* file is left beside
    // the PDF.
    QCOMPARE(QDir(dir_.path()).entryList({"kept-" + job + "*"}, QDir::Files | QDir::Hidden),
             QStringList{"kept-" + job + ".pdf"});
    // A failed write must not change the printer's output path.
    QCOMPARE(GM::ensureUsersPageSetup().outputFileName(), path);
    QVERIFY(platform::Cursor::automaticBusyCursor());

    // Written whole, the new document takes the earlier one's place.
    dialogs.clear();
    dialogs.confirmPrint(true);
    printJob(job);
    QCOMPARE(dialogs.messages(), QStringList());
    // The retry succeeds at the same path with the job's full page count.
    QCOMPARE(pdfPages(path).size(), pages);
}

void TestPrinting::fullFileSystemKeepsThePreviousPdf_data()
{
    // The same three job rows as the other tests, named for the full file system.
    addJobRows("full file system");
}

void TestPrinting::fullFileSystemKeepsThePreviousPdf()
{
    QFETCH(QString, job);
    QFETCH(QString, message);
    QFETCH(int, pages);
#if !defined(__linux__)
    QSKIP("mounting a small file system needs Linux");
#else
    const QString mountPoint = pdf("full");
    QVERIFY(QDir().mkpath(mountPoint));
    const TinyFileSystem tiny(mountPoint);
    // Mounting can fail, for example without root, and then the test is skipped rather than
    // failed.
    if (!tiny.mounted())
        QSKIP("mounting a 64 KB tmpfs needs root");

    const QString path = mountPoint + "/Printed.pdf";
    GM::ensureUsersPageSetup().setOutputFileName(path);
    platform::ScriptedDialogs dialogs;
    dialogs.confirmPrint(true);
    reports::printReportLines({"The earlier report"});
    const QByteArray earlier = readAll(path);
    QVERIFY(earlier.startsWith("%PDF"));
    // Fill the file system but 8 KB: part of the new PDF fits.
    QVERIFY(tiny.fillLeaving(8192));

    dialogs.confirmPrint(true);
    printJob(job);
    QCOMPARE(dialogs.messages(), QStringList{message});
    QCOMPARE(dialogs.details(), QStringList{"No space left on the device."});
    QVERIFY(readAll(path) == earlier);
    // Only the filler and the PDF remain, so no partial file was left. IgnoreCase sorting puts
    // "filler" before "Printed.pdf".
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase),
             QStringList({"filler", "Printed.pdf"}));

    // With room again, the new document replaces the earlier one.
    QVERIFY(QFile::remove(mountPoint + "/filler"));
    dialogs.clear();
    dialogs.confirmPrint(true);
    printJob(job);
    QCOMPARE(dialogs.messages(), QStringList());
    // At more than 8192 bytes, the new PDF would not have fit in the space left before the filler
    // was removed.
    QVERIFY(readAll(path).size() > 8192);
    QCOMPARE(pdfPages(path).size(), pages);
#endif
}

// QTEST_MAIN creates the application object that the printer and dialogs need, then runs the
// slots.
QTEST_MAIN(TestPrinting)
#include "tst_reports_printing.moc"
