// The Report and Graph tabs: their rows of the layout table, the binding of
// their control events, the report and the chart built by the reports logic
// (reportlines.h, graph.h), and the printing commands the main window hands
// over.

#include "reports/reportpages.h"

#include "mainwindow/mainwindow.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/editfield.h"
#include "platform/updownarrows.h"
#include "reports/graph.h"
#include "reports/labeldialogs.h"
#include "reports/pagesetup.h"
#include "reports/printing.h"
#include "reports/qtpainter.h"
#include "reports/reportlines.h"
#include "store/globalmodule.h"
#include "store/textfunctions.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <optional>
#include <stdexcept>

namespace {

// A year field's text change rebuilds its page's content while that page's
// tab is in front, unless an expense is being loaded into the expense editor.
bool yearFieldMayRebuild(const MainWindowPage& page)
{
    return !page.mainWindow().expenses().expenseIsLoading() && page.isFront();
}

// Steps a year field by one, as its arrows do, and reports whether it wrote:
// a year longer than the field's limit is not written, the arrow stops there.
bool stepYearField(platform::EditField& field, int delta)
{
    const std::optional<QString> stepped = reports::steppedYearText(field.text(), delta, field.lengthLimit());
    if (!stepped)
        return false;
    field.setText(*stepped);
    return true;
}

} // namespace

// ---- Report ----

ReportPage::ReportPage(MainWindow& window, QWidget* content) : ReportPageInterface(window, content)
{
    setObjectName(QStringLiteral("ReportPage"));
    finalizedLines_.clear();
}

ReportPage::~ReportPage() = default;

std::span<const controltable::Row> ReportPage::layoutTable() const
{
    // HiddenWhileLoading: the controls that give way to the progress display.
    using namespace controltable;
    static const Row rows[] = {
        {.number = 89, .name = "ReportIncomeAndExpensesText", .kind = Kind::StaticText, .rect = {39, 54, 216, 20},
         .tab = 0, .text = "Report Income and Expenses for", .flags = HiddenWhileLoading},
        {.number = 90, .name = "ReportStartingYearEditField",
         .bind = member<&ReportPage::ReportStartingYearEditField>, .kind = Kind::EditField, .rect = {251, 53, 42, 22},
         .tab = 1, .flags = HiddenWhileLoading, .maxLength = 4},
        {.number = 95, .name = "ThroughText", .kind = Kind::StaticText, .rect = {320, 54, 50, 20}, .tab = 2,
         .text = "through", .flags = HiddenWhileLoading},
        {.number = 96, .name = "ReportEndingYearEditField", .bind = member<&ReportPage::ReportEndingYearEditField>,
         .kind = Kind::EditField, .rect = {376, 53, 42, 22}, .tab = 3, .flags = HiddenWhileLoading, .maxLength = 4},
        {.number = 97, .name = "ReportText", .bind = member<&ReportPage::ReportText>, .kind = Kind::TextArea,
         .rect = {39, 83, 719, 540}, .locks = L | T | R | B, .tab = 4, .text = "Report:",
         .flags = Multiline | ReadOnly | FixedFont | HiddenWhileLoading, .fontSize = 12},
        {.number = 100, .name = "ReportEndingYearUpDownArrows",
         .bind = member<&ReportPage::ReportEndingYearUpDownArrows>, .kind = Kind::UpDownArrows,
         .rect = {423, 54, 13, 23}, .tab = 5, .flags = HiddenWhileLoading},
        {.number = 101, .name = "ReportStartingYearUpDownArrows",
         .bind = member<&ReportPage::ReportStartingYearUpDownArrows>, .kind = Kind::UpDownArrows,
         .rect = {298, 53, 13, 23}, .tab = 6, .flags = HiddenWhileLoading},    };
    return rows;
}

void ReportPage::bindEvents()
{
    KV_ON(ReportStartingYearEditField, &QLineEdit::textChanged, ReportStartingYearEditField_TextChange);
    KV_ON(ReportEndingYearEditField, &QLineEdit::textChanged, ReportEndingYearEditField_TextChange);
    KV_ON(ReportEndingYearUpDownArrows, &platform::UpDownArrows::up, ReportEndingYearUpDownArrows_Up);
    KV_ON(ReportEndingYearUpDownArrows, &platform::UpDownArrows::down, ReportEndingYearUpDownArrows_Down);
    KV_ON(ReportStartingYearUpDownArrows, &platform::UpDownArrows::up, ReportStartingYearUpDownArrows_Up);
    KV_ON(ReportStartingYearUpDownArrows, &platform::UpDownArrows::down, ReportStartingYearUpDownArrows_Down);
}

namespace {

// The main window's progress display while a large report is built.
class WindowReportProgress final : public reports::ReportProgress {
public:
    explicit WindowReportProgress(MainWindow& window) : window_(window) {}
    std::int64_t microseconds() override { return platform::Clock::microseconds(); }
    void show(int maximum) override
    {
        window_.showProgressBar();
        window_.showProgressCaptionAlone(QStringLiteral("Displaying Report..."), maximum);
    }
    void setValue(int value) override { window_.setProgressValueNow(value); }

private:
    MainWindow& window_;
};

} // namespace

// A build that fails part way keeps the lines it made (printing goes on
// with them), and the Report tab keeps the text it showed.
void ReportPage::refreshExpenseReport()
{
    platform::AutomaticBusyCursorOff cursorOff;
    finalizedLines_.clear();
    reports::ReportResult report;
    auto keepLines = [&] {
        for (const QString& line : report.lines)
            finalizedLines_.append(line);
    };
    try {
        WindowReportProgress progress(mainWindow());
        reports::buildReport(report, GlobalModule::orders, GlobalModule::products, GlobalModule::expenses,
                             GlobalModule::expenseTypes, ReportStartingYearEditField->text(),
                             ReportEndingYearEditField->text(), &progress);
        keepLines();
        // The report's lines end in carriage returns; the text field breaks
        // lines at line feeds.
        QString shown = report.text;
        shown.replace(QChar(13), QChar(10));
        if (shown.endsWith(QChar(10)))
            shown.chop(1);
        ReportText->setPlainText(shown);
        mainWindow().hideProgressBar();
    } catch (...) {
        try {
            finalizedLines_.clear();
            keepLines();
            mainWindow().hideProgressBar();
        } catch (...) {
        }
        platform::showMessage(QStringLiteral("Exception at MainWindow.refreshExpenseReport. n = 0"));
    }
}

void ReportPage::setYears(const QString& year)
{
    ReportStartingYearEditField->setText(year);
    ReportEndingYearEditField->setText(year);
}

QString ReportPage::assembleSpace(int count)
{
    return reports::assembleSpace(count);
}

QStringList ReportPage::reportLines() const
{
    return QStringList(finalizedLines_.begin(), finalizedLines_.end());
}

void ReportPage::pageSetup()
{
    GlobalModule::completePageSetupAction();
}

// Print Report: the report rebuilt for the year fields as they stand,
// whichever tab is in front, and its lines printed.
void ReportPage::printReport()
{
    refreshExpenseReport();
    reports::printReportLines(reportLines());
}

void ReportPage::printCustomerAddressLabels()
{
    PrintCustomerAddressLabelsWindow::instance();
}

void ReportPage::printReturnAddresses()
{
    ReturnAddressWindow::instance();
}

void ReportPage::ReportStartingYearEditField_TextChange()
{
    if (yearFieldMayRebuild(*this))
        refreshExpenseReport();
}

void ReportPage::ReportEndingYearEditField_TextChange()
{
    if (yearFieldMayRebuild(*this))
        refreshExpenseReport();
}

// The arrows write the stepped year into their field, which rebuilds the
// report through the field's own text change; the starting year never
// passes the ending year, nor the ending year the starting one. An arrow
// that stops at the field's limit changes neither field.
void ReportPage::ReportStartingYearUpDownArrows_Up()
{
    if (!stepYearField(*ReportStartingYearEditField, 1))
        return;
    if (GlobalModule::textToNumber(ReportEndingYearEditField->text())
        < GlobalModule::textToNumber(ReportStartingYearEditField->text()))
        ReportEndingYearEditField->setText(ReportStartingYearEditField->text());
}

void ReportPage::ReportStartingYearUpDownArrows_Down()
{
    stepYearField(*ReportStartingYearEditField, -1);
}

void ReportPage::ReportEndingYearUpDownArrows_Up()
{
    stepYearField(*ReportEndingYearEditField, 1);
}

void ReportPage::ReportEndingYearUpDownArrows_Down()
{
    if (!stepYearField(*ReportEndingYearEditField, -1))
        return;
    if (GlobalModule::textToNumber(ReportEndingYearEditField->text())
        < GlobalModule::textToNumber(ReportStartingYearEditField->text()))
        ReportStartingYearEditField->setText(ReportEndingYearEditField->text());
}

// ---- Graph ----

GraphPage::GraphPage(MainWindow& window, QWidget* content) : GraphPageInterface(window, content)
{
    setObjectName(QStringLiteral("GraphPage"));
}

GraphPage::~GraphPage() = default;

std::span<const controltable::Row> GraphPage::layoutTable() const
{
    // HiddenWhileLoading: the controls that give way to the progress display.
    using namespace controltable;
    static const Row rows[] = {
        {.number = 92, .name = "GraphIncomeAndExpensesText", .kind = Kind::StaticText, .rect = {39, 54, 208, 20},
         .tab = 0, .text = "Graph Income and Expenses for", .flags = HiddenWhileLoading},
        {.number = 93, .name = "GraphYearEditField", .bind = member<&GraphPage::GraphYearEditField>,
         .kind = Kind::EditField, .rect = {248, 53, 42, 22}, .tab = 1, .flags = HiddenWhileLoading, .maxLength = 4},
        {.number = 94, .name = "GraphCanvas", .bind = member<&GraphPage::GraphCanvas>, .kind = Kind::Canvas,
         .rect = {39, 83, 719, 540}, .locks = L | T | R | B, .tab = 2, .flags = HiddenWhileLoading},
        {.number = 98, .name = "BarGraphRadioButton", .bind = member<&GraphPage::BarGraphRadioButton>,
         .kind = Kind::RadioButton, .rect = {670, 30, 96, 20}, .tab = 3, .text = "Bar Graph",
         .flags = Checked | PlatformFont},
        {.number = 99, .name = "LineGraphRadioButton", .bind = member<&GraphPage::LineGraphRadioButton>,
         .kind = Kind::RadioButton, .rect = {670, 54, 103, 20}, .tab = 4, .text = "Line Graph",
         .flags = PlatformFont},
        {.number = 102, .name = "GraphYearUpDownArrows", .bind = member<&GraphPage::GraphYearUpDownArrows>,
         .kind = Kind::UpDownArrows, .rect = {295, 53, 13, 23}, .tab = 5, .flags = HiddenWhileLoading},    };
    return rows;
}

void GraphPage::bindEvents()
{
    KV_ON(GraphYearEditField, &QLineEdit::textChanged, GraphYearEditField_TextChange);
    // A click redraws, also on the button that is already on.
    KV_ON(BarGraphRadioButton, &QRadioButton::clicked, BarGraphRadioButton_Action);
    KV_ON(LineGraphRadioButton, &QRadioButton::clicked, LineGraphRadioButton_Action);
    KV_ON(GraphYearUpDownArrows, &platform::UpDownArrows::up, GraphYearUpDownArrows_Up);
    KV_ON(GraphYearUpDownArrows, &platform::UpDownArrows::down, GraphYearUpDownArrows_Down);
}

// The chart is drawn on a new picture of the canvas's size and shown in one
// step; on a failure the canvas keeps the chart it had.
void GraphPage::refreshGraph()
{
    platform::AutomaticBusyCursorOff cursorOff;
    try {
        const QSize size = GraphCanvas->size();
        QImage picture(size, QImage::Format_RGB32);
        if (picture.isNull())
            throw std::runtime_error("no picture of that size");
        picture.fill(Qt::white);
        const reports::GraphKind kind = LineGraphRadioButton->isChecked() ? reports::GraphKind::Lines
                                        : BarGraphRadioButton->isChecked() ? reports::GraphKind::Bars
                                                                           : reports::GraphKind::None;
        {
            reports::QtPainter painter(picture);
            reports::drawGraph(painter, size.width(), size.height(),
                               reports::graphSeries(GlobalModule::orders, GlobalModule::expenses,
                                                    reports::graphYear(GraphYearEditField->text())),
                               kind);
        }
        GraphCanvas->setBackdrop(picture);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.refreshGraph"));
    }
}

void GraphPage::setYear(const QString& year)
{
    GraphYearEditField->setText(year);
}

void GraphPage::GraphYearEditField_TextChange()
{
    if (yearFieldMayRebuild(*this))
        refreshGraph();
}

void GraphPage::BarGraphRadioButton_Action()
{
    refreshGraph();
}

void GraphPage::LineGraphRadioButton_Action()
{
    refreshGraph();
}

void GraphPage::GraphYearUpDownArrows_Up()
{
    stepYearField(*GraphYearEditField, 1);
}

void GraphPage::GraphYearUpDownArrows_Down()
{
    stepYearField(*GraphYearEditField, -1);
}
