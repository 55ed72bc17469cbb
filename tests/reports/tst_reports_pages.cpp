// The Report and Graph tabs on a real main window: when the report is built
// and for which years, the year arrows, the progress display over large
// data, the chart drawn on the canvas (bars, lines, a new year, a new size),
// and the print commands the main window hands over.

#include "support/guitestsupport.h"

#include "labeltestsupport.h"

#include "platform/canvas.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/scripteddialogs.h"
#include "platform/tabpanel.h"
#include "platform/updownarrows.h"
#include "reports/labeldialogs.h"
#include "reports/pagesetup.h"
#include "reportstestdata.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

using namespace reportstest;
using guitest::control;
namespace GM = GlobalModule;

namespace {

// Orders over 2024 to 2026 for three products, expenses of two types.
CompanyFile::Company company(int extraProducts = 0)
{
    CompanyFile::Company c;
    c.products.append(product("Widget"));
    c.products.append(product("Gadget"));
    c.products.append(product("Gizmo"));
    for (int i = 0; i < extraProducts; ++i)
        c.products.append(product("Extra " + std::to_string(i)));
    const char* names[] = {"Widget", "Gadget", "Gizmo"};
    for (int i = 0; i < 36; ++i) {
        char month[3];
        std::snprintf(month, sizeof month, "%02u", 1u + unsigned(i) % 12u);
        auto o = order(std::to_string(2024 + i / 12), month, names[i % 3], std::to_string(10 * (i % 5 + 1)) + ".00");
        o->setOrderNumber(std::to_string(i + 1));
        o->setCustomerFirstName("Customer");
        o->setCustomerLastName(std::to_string(i + 1));
        c.orders.append(o);
    }
    c.expenseTypes.append("Rent");
    c.expenseTypes.append("Supplies");
    c.expenses.append(expense("2025", "03", "Rent", "100.00"));
    c.expenses.append(expense("2026", "03", "Supplies", "7.50"));
    return c;
}

// Brings a tab to the front, as a click on it does.
void tab(MainWindow* w, int value)
{
    control<platform::TabPanel>(w, "TabPanel1")->setValue(value);
}

} // namespace

class TestReportPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void reportBuiltWhenTheTabComesForward();
    void reportArrows_data();
    void reportArrows();
    void progressDisplayOverLargeData_data();
    void progressDisplayOverLargeData();
    void graphDrawnOnTheCanvas();
    void graphRadioButtonsAndArrows();
    void graphFollowsTheCanvasSize();
    void graphThatCannotBeDrawnKeepsTheChart();
    void printReportRebuildsWhicheverTabIsInFront();
    void printAfterAFailedRebuildPrintsTheLinesBuilt();
    void customerLabelsForTheSelectedOrders();

private:
    MainWindow* open(const CompanyFile::Company& c);
    QTemporaryDir dir_;
    MainWindow* w_ = nullptr;
};

void TestReportPages::initTestCase()
{
    guitest::initOnce();
    QVERIFY(dir_.isValid());
}

void TestReportPages::init()
{
    guitest::resetAll();
    labeltest::useDefaultLabelSheet();
}

void TestReportPages::cleanup()
{
    if (auto* d = PrintCustomerAddressLabelsWindow::existing())
        d->reject();
    guitest::resetAll();
}

MainWindow* TestReportPages::open(const CompanyFile::Company& c)
{
    GM::databaseFile = guitest::writeCompanyFile(dir_.filePath("Reports.kvd"), c);
    w_ = guitest::showMainWindow(10000);
    return w_;
}

void TestReportPages::reportBuiltWhenTheTabComesForward()
{
    QVERIFY(open(company()));
    auto* text = control<QPlainTextEdit>(w_, "ReportText");
    auto* from = control<platform::EditField>(w_, "ReportStartingYearEditField");
    auto* to = control<platform::EditField>(w_, "ReportEndingYearEditField");
    auto* page = guitest::page<ReportPage>(w_);
    // The open sequence put the current year in both fields and built nothing.
    QCOMPARE(from->text(), QStringLiteral("2026"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Report:"));

    // Typing while another tab is in front builds nothing either.
    from->setText("2024");
    QCOMPARE(text->toPlainText(), QStringLiteral("Report:"));
    QVERIFY(page->finalizedLines().isEmpty());

    tab(w_, 3);
    QCOMPARE(page->finalizedLines().count(), 13 + 3 + 2);
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines, page->reportLines());
    QCOMPARE(lines.at(3), QStringLiteral("Widget") + QString(52, ' ') + "350.00");
    QVERIFY(lines.last().startsWith("Total Profit for 2024 through 2026:"));
    QVERIFY(lines.last().endsWith(" 952.50"));

    // On the Report tab every change of a year field rebuilds it.
    to->setText("2023");
    QCOMPARE(text->toPlainText(), QStringLiteral("No reported income or expenses for 2024 through 2023."));
    QVERIFY(page->finalizedLines().isEmpty());
    to->setText("2025");
    QVERIFY(text->toPlainText().contains("Total Expenses for 2024 through 2025:"));
}

void TestReportPages::reportArrows_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("fromAfter");
    QTest::addColumn<QString>("toAfter");
    QTest::newRow("start up") << "2024" << "2026" << "start up" << "2025" << "2026";
    QTest::newRow("start up past the end moves the end") << "2026" << "2026" << "start up" << "2027" << "2027";
    QTest::newRow("start down") << "2024" << "2026" << "start down" << "2023" << "2026";
    QTest::newRow("end up") << "2024" << "2026" << "end up" << "2024" << "2027";
    QTest::newRow("end down below the start moves the start") << "2025" << "2025" << "end down" << "2024" << "2024";
    QTest::newRow("end down") << "2024" << "2026" << "end down" << "2024" << "2025";
    QTest::newRow("empty start up") << "" << "2026" << "start up" << "1" << "2026";
    QTest::newRow("empty end down") << "2024" << "" << "end down" << "-1" << "-1";
    // A year the 4-character field cannot hold is never written: the arrows
    // stop at 9999 and at -999, and then move neither field.
    QTest::newRow("end up stops at 9999") << "2024" << "9999" << "end up" << "2024" << "9999";
    QTest::newRow("start up stops at 9999") << "9999" << "9999" << "start up" << "9999" << "9999";
    QTest::newRow("start up to 9999") << "9998" << "2024" << "start up" << "9999" << "9999";
    QTest::newRow("start down stops at -999") << "-999" << "2024" << "start down" << "-999" << "2024";
    QTest::newRow("end down stops at -999") << "-999" << "-999" << "end down" << "-999" << "-999";
}

void TestReportPages::reportArrows()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, arrow);
    QFETCH(QString, fromAfter);
    QFETCH(QString, toAfter);
    QVERIFY(open(company()));
    tab(w_, 3);
    auto* start = control<platform::EditField>(w_, "ReportStartingYearEditField");
    auto* end = control<platform::EditField>(w_, "ReportEndingYearEditField");
    start->setText(from);
    end->setText(to);
    auto* arrows = control<platform::UpDownArrows>(
        w_, arrow.startsWith("start") ? "ReportStartingYearUpDownArrows" : "ReportEndingYearUpDownArrows");
    QTest::mouseClick(arrow.endsWith("up") ? arrows->upButton() : arrows->downButton(), Qt::LeftButton);
    QCOMPARE(start->text(), fromAfter);
    QCOMPARE(end->text(), toAfter);
    // The report shown is the one for the final pair of years.
    const QString text = control<QPlainTextEdit>(w_, "ReportText")->toPlainText();
    const QString range = fromAfter == toAfter ? fromAfter : fromAfter + " through " + toAfter;
    QVERIFY2(text.contains("for " + range + (text.startsWith("No") ? "." : ":")), qPrintable(text));
}

void TestReportPages::progressDisplayOverLargeData_data()
{
    QTest::addColumn<int>("extraProducts");
    QTest::addColumn<bool>("shown");
    QTest::newRow("1,000 products: no display") << 997 << false;
    QTest::newRow("1,001 products") << 998 << true;
}

void TestReportPages::progressDisplayOverLargeData()
{
    QFETCH(int, extraProducts);
    QFETCH(bool, shown);
    QVERIFY(open(company(extraProducts)));
    auto* caption = control<QLabel>(w_, "LoadingText");
    auto* bar = control<QProgressBar>(w_, "LoadingProgressBar");
    const QString before = caption->text();
    // A clock that moves 3 ms at every reading: every check updates the bar.
    std::int64_t now = 0;
    platform::Clock::setMicrosecondsForTesting([&now] { return now += 3000; });
    tab(w_, 3);
    platform::Clock::setMicrosecondsForTesting(nullptr);
    // The build leaves the caption it set, centred under the bar, and takes
    // the display down again: the report's controls are back.
    QCOMPARE(caption->text(), shown ? QStringLiteral("Displaying Report...") : before);
    if (shown) {
        QCOMPARE(caption->x(), bar->x());
        QCOMPARE(bar->maximum(), 100);   // 2 / 100 + 1001 / 10
        QVERIFY(bar->value() > 0);
    }
    QVERIFY(bar->isHidden());
    QVERIFY(caption->isHidden());
    QVERIFY(control<QPlainTextEdit>(w_, "ReportText")->isVisible());
    QCOMPARE(guitest::page<ReportPage>(w_)->finalizedLines().count(), 13 + 3 + extraProducts + 2);
}

void TestReportPages::graphDrawnOnTheCanvas()
{
    QVERIFY(open(company()));
    auto* canvas = control<platform::Canvas>(w_, "GraphCanvas");
    auto* year = control<platform::EditField>(w_, "GraphYearEditField");
    year->setText("2025");   // Orders tab in front: nothing drawn
    QVERIFY(canvas->backdrop().isNull());
    tab(w_, 4);
    const QImage chart = canvas->backdrop();
    QCOMPARE(chart.size(), canvas->size());
    // 2025: March's expense of 100 is the largest value, axis top 200; its
    // red bar stands right of the middle of March's column.
    const int left = 6 * 3 + 24;
    const double column = (canvas->width() - 2 * left) / 12.0;
    const int marchMiddle = int(left + column / 2 + 2 * column);
    const int bottom = canvas->height() - 32;
    const int barTop = int(bottom - 100 * (canvas->height() - 64) / 200.0);
    QCOMPARE(chart.pixelColor(marchMiddle + 10, (bottom + barTop) / 2), QColor(255, 0, 0));
    // Income bars are black, left of the middle.
    QCOMPARE(chart.pixelColor(marchMiddle - 10, bottom - 2), QColor(0, 0, 0));
    // The legend box is white with its two squares.
    QCOMPARE(chart.pixelColor(canvas->width() - 100, 18), QColor(0, 0, 0));
    QCOMPARE(chart.pixelColor(canvas->width() - 98, 34), QColor(255, 0, 0));
}

void TestReportPages::graphRadioButtonsAndArrows()
{
    QVERIFY(open(company()));
    auto* canvas = control<platform::Canvas>(w_, "GraphCanvas");
    auto* year = control<platform::EditField>(w_, "GraphYearEditField");
    auto* bars = control<QRadioButton>(w_, "BarGraphRadioButton");
    auto* lines = control<QRadioButton>(w_, "LineGraphRadioButton");
    auto* arrows = control<platform::UpDownArrows>(w_, "GraphYearUpDownArrows");
    year->setText("2025");
    tab(w_, 4);
    const QImage barChart = canvas->backdrop();

    QTest::mouseClick(lines, Qt::LeftButton);
    QVERIFY(lines->isChecked());
    const QImage lineChart = canvas->backdrop();
    QVERIFY(lineChart != barChart);
    // A click on the button already on redraws the same chart.
    canvas->setBackdrop(QImage());
    QTest::mouseClick(lines, Qt::LeftButton);
    QCOMPARE(canvas->backdrop(), lineChart);
    QTest::mouseClick(bars, Qt::LeftButton);
    QCOMPARE(canvas->backdrop(), barChart);

    // The arrows step the year and the chart follows.
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
    QCOMPARE(year->text(), QStringLiteral("2026"));
    QVERIFY(canvas->backdrop() != barChart);
    QTest::mouseClick(arrows->downButton(), Qt::LeftButton);
    QCOMPARE(year->text(), QStringLiteral("2025"));
    QCOMPARE(canvas->backdrop(), barChart);
    year->setText("");
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
    QCOMPARE(year->text(), QStringLiteral("1"));
    // At the field's limit the arrows stop.
    year->setText("9999");
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
    QCOMPARE(year->text(), QStringLiteral("9999"));
    year->setText("-999");
    QTest::mouseClick(arrows->downButton(), Qt::LeftButton);
    QCOMPARE(year->text(), QStringLiteral("-999"));
}

void TestReportPages::graphFollowsTheCanvasSize()
{
    QVERIFY(open(company()));
    tab(w_, 4);
    auto* canvas = control<platform::Canvas>(w_, "GraphCanvas");
    const QSize before = canvas->backdrop().size();
    w_->resizeContent(w_->contentSize() + QSize(200, 100));
    QCoreApplication::processEvents();
    QCOMPARE(canvas->size(), before + QSize(200, 100));
    QCOMPARE(canvas->backdrop().size(), canvas->size());
}

void TestReportPages::graphThatCannotBeDrawnKeepsTheChart()
{
    QVERIFY(open(company()));
    tab(w_, 4);
    auto* canvas = control<platform::Canvas>(w_, "GraphCanvas");
    const QImage chart = canvas->backdrop();
    QVERIFY(!chart.isNull());
    canvas->resize(0, 0);   // no picture can be made of that size
    platform::ScriptedDialogs dialogs;
    QTest::mouseClick(control<QRadioButton>(w_, "LineGraphRadioButton"), Qt::LeftButton);
    QCOMPARE(dialogs.messages(), QStringList{"Exception at MainWindow.refreshGraph"});
    QCOMPARE(canvas->backdrop(), chart);
    QVERIFY(platform::Cursor::automaticBusyCursor());
}

void TestReportPages::printReportRebuildsWhicheverTabIsInFront()
{
    QVERIFY(open(company()));
    control<platform::EditField>(w_, "ReportStartingYearEditField")->setText("2025");
    platform::ScriptedDialogs dialogs;
    dialogs.confirmPrint(false);
    QVERIFY(!w_->FilePrintExpenseReport_Action());   // handed on, reported as not handled
    QCOMPARE(dialogs.records().size(), 1);
    QCOMPARE(dialogs.records().at(0).kind, platform::ScriptedDialogs::Record::Kind::Print);
    QCOMPARE(dialogs.messages(), QStringList());
    QCOMPARE(w_->currentTab(), 0);
    QVERIFY(control<QPlainTextEdit>(w_, "ReportText")->toPlainText().contains("Total Income for 2025 through 2026:"));
}

// A failure while the report is rebuilt for printing is reported by the
// build; printing then goes on with the lines the build had made.
void TestReportPages::printAfterAFailedRebuildPrintsTheLinesBuilt()
{
    QVERIFY(open(company(998)));   // 1,001 products: the progress display goes up
    control<platform::EditField>(w_, "ReportStartingYearEditField")->setText("2025");
    auto* text = control<QPlainTextEdit>(w_, "ReportText");
    auto* bar = control<QProgressBar>(w_, "LoadingProgressBar");
    // Every reading of the clock moves it 3 ms, so every check updates the
    // bar; once the bar reaches 1 (in the pass that joins the lines into
    // the text, after every line was made) the clock fails.
    std::int64_t now = 0;
    platform::Clock::setMicrosecondsForTesting([&] {
        if (bar->value() >= 1)
            throw std::runtime_error("the clock failed");
        return now += 3000;
    });
    const QString pdf = dir_.filePath("after-failure.pdf");
    GM::ensureUsersPageSetup().setOutputFileName(pdf);
    platform::ScriptedDialogs dialogs;
    dialogs.confirmPrint(true);
    w_->FilePrintExpenseReport_Action();
    platform::Clock::setMicrosecondsForTesting(nullptr);

    QCOMPARE(dialogs.messages(), QStringList{"Exception at MainWindow.refreshExpenseReport. n = 0"});
    // The Report tab keeps its former text; the lines made stay for printing.
    QCOMPARE(text->toPlainText(), QStringLiteral("Report:"));
    const auto& lines = guitest::page<ReportPage>(w_)->finalizedLines();
    QCOMPARE(lines.count(), 13 + 1001 + 2);
    QCOMPARE(lines.at(2), QStringLiteral("Income:"));
    QVERIFY(lines.at(lines.count()).startsWith("Total Profit for 2025 through 2026:"));
    // Printed: 1,016 lines, 50 a page.
    const QStringList pages = labeltest::pdfPages(pdf);
    QCOMPARE(pages.size(), 21);
    QVERIFY(pages.first().contains("Income:"));
    QVERIFY(pages.last().contains(QRegularExpression("Total Profit for 2025 through 2026: +")));
    QVERIFY(platform::Cursor::automaticBusyCursor());
}

void TestReportPages::customerLabelsForTheSelectedOrders()
{
    QVERIFY(open(company()));
    auto* list = control<platform::ListBox>(w_, "OrdersListBox");
    list->setListIndex(0);
    list->setSelected(2, true);
    labeltest::PrintWatch watch;
    w_->FilePrint_Action();
    auto* dialog = PrintCustomerAddressLabelsWindow::existing();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitFor([dialog] { return !dialog->findChild<QTimer*>("OpenTimer")->isActive(); }, 2000));
    control<QLineEdit>(dialog, "LabelNumberEditField")->setText("4");
    QTest::mouseClick(control<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
    // The dialog closed before the print dialog came up; cancelling it
    // printed nothing and kept the start label.
    QCOMPARE(watch.labelDialogOpenAtPrint, QList<bool>{false});
    QCOMPARE(watch.messages, QStringList());
    QCOMPARE(GM::startPrintingFromLabelNumber, 4);

    // Confirmed, to a PDF file: the two selected orders on one sheet.
    const QString pdf = dir_.filePath("selected.pdf");
    GM::ensureUsersPageSetup().setOutputFileName(pdf);
    platform::ScriptedDialogs dialogs;
    dialogs.confirmPrint(true);
    GM::printAddresses();
    QCOMPARE(dialogs.messages(), QStringList());
    // Row i prints order i + 1: orders 1 and 3, in row order, on one sheet.
    const QStringList pages = labeltest::pdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QString text = pages.first();
    QVERIFY(text.contains(QLatin1String("Customer 1\n")) || text.contains(QLatin1String("Customer 1 ")));
    QVERIFY(text.contains(QLatin1String("Customer 3")));
    QVERIFY(!text.contains(QLatin1String("Customer 2")));
    QVERIFY(text.indexOf(QLatin1String("Customer 1")) < text.indexOf(QLatin1String("Customer 3")));
}

QTEST_MAIN(TestReportPages)
#include "tst_reports_pages.moc"
