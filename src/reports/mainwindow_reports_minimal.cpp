// Stand-ins for the report, graph and printing methods that the main window
// calls, doing the least it relies on: the report and graph are rebuilt
// only when asked, the year fields do nothing while an expense is being
// loaded, and the print commands are accepted. The reports area replaces
// this file with the real thing.

#include "mainwindow/mainwindow.h"
#include "mainwindow/otherwindows.h"

#include "platform/controls.h"

#include <QPlainTextEdit>

void MainWindow::refreshExpenseReport()
{
    finalizedLines.clear();
    finalizedLines.append(QStringLiteral("Report:"));
    ReportText->setPlainText(QStringLiteral("Report:"));
}

QString MainWindow::assembleSpace(int count)
{
    return QString(std::max(0, count), QLatin1Char(' '));
}

void MainWindow::refreshGraph() {}

void MainWindow::ReportStartingYearEditField_TextChange()
{
    if (!expenseIsLoading && TabPanel1->value() == 3)
        refreshExpenseReport();
}

void MainWindow::ReportEndingYearEditField_TextChange()
{
    if (!expenseIsLoading && TabPanel1->value() == 3)
        refreshExpenseReport();
}

void MainWindow::GraphYearEditField_TextChange()
{
    if (!expenseIsLoading && TabPanel1->value() == 4)
        refreshGraph();
}

void MainWindow::BarGraphRadioButton_Action() {}
void MainWindow::LineGraphRadioButton_Action() {}
void MainWindow::ReportEndingYearUpDownArrows_Up() {}
void MainWindow::ReportEndingYearUpDownArrows_Down() {}
void MainWindow::ReportStartingYearUpDownArrows_Up() {}
void MainWindow::ReportStartingYearUpDownArrows_Down() {}
void MainWindow::GraphYearUpDownArrows_Up() {}
void MainWindow::GraphYearUpDownArrows_Down() {}

namespace GlobalModule {
void printExpenseReport()
{
    if (MainWindow* w = MainWindow::existing())
        w->refreshExpenseReport();
}
} // namespace GlobalModule

void showPrintCustomerAddressLabelsWindow() {}
void showReturnAddressWindow() {}
