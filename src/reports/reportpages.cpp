// The Report and Graph tabs: their rows of the layout table, the binding of
// their control events, and the least the main window relies on of them.

#include "reports/reportpages.h"

#include "mainwindow/mainwindow.h"
#include "platform/controls.h"
#include "reports/pagesetup.h"

#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

namespace {

// A year field's text change rebuilds its tab's content while that tab is in
// front, unless an expense is being loaded into the expense editor.
bool yearFieldMayRebuild(const MainWindow& window, int tab)
{
    return !window.expenses().expenseIsLoading() && window.currentTab() == tab;
}

constexpr int kReportTab = 3;
constexpr int kGraphTab = 4;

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

void ReportPage::refreshExpenseReport()
{
    finalizedLines_.clear();
    finalizedLines_.append(QStringLiteral("Report:"));
    ReportText->setPlainText(QStringLiteral("Report:"));
}

void ReportPage::setYears(const QString& year)
{
    ReportStartingYearEditField->setText(year);
    ReportEndingYearEditField->setText(year);
}

QString ReportPage::assembleSpace(int count)
{
    return QString(std::max(0, count), QLatin1Char(' '));
}

void ReportPage::pageSetup()
{
    GlobalModule::completePageSetupAction();
}

// Print Report: rebuilds the report (its lines are printed once printing is built).
void ReportPage::printReport()
{
    refreshExpenseReport();
}

void ReportPage::printCustomerAddressLabels() {}
void ReportPage::printReturnAddresses() {}

void ReportPage::ReportStartingYearEditField_TextChange()
{
    if (yearFieldMayRebuild(mainWindow(), kReportTab))
        refreshExpenseReport();
}

void ReportPage::ReportEndingYearEditField_TextChange()
{
    if (yearFieldMayRebuild(mainWindow(), kReportTab))
        refreshExpenseReport();
}

void ReportPage::ReportEndingYearUpDownArrows_Up() {}
void ReportPage::ReportEndingYearUpDownArrows_Down() {}
void ReportPage::ReportStartingYearUpDownArrows_Up() {}
void ReportPage::ReportStartingYearUpDownArrows_Down() {}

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
    connect(BarGraphRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            guarded(this, "BarGraphRadioButton_Action", [this] { BarGraphRadioButton_Action(); });
    });
    connect(LineGraphRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            guarded(this, "LineGraphRadioButton_Action", [this] { LineGraphRadioButton_Action(); });
    });
    KV_ON(GraphYearUpDownArrows, &platform::UpDownArrows::up, GraphYearUpDownArrows_Up);
    KV_ON(GraphYearUpDownArrows, &platform::UpDownArrows::down, GraphYearUpDownArrows_Down);
}

void GraphPage::refreshGraph() {}

void GraphPage::setYear(const QString& year)
{
    GraphYearEditField->setText(year);
}

void GraphPage::GraphYearEditField_TextChange()
{
    if (yearFieldMayRebuild(mainWindow(), kGraphTab))
        refreshGraph();
}

void GraphPage::BarGraphRadioButton_Action() {}
void GraphPage::LineGraphRadioButton_Action() {}
void GraphPage::GraphYearUpDownArrows_Up() {}
void GraphPage::GraphYearUpDownArrows_Down() {}
