// The expenses list: its headings and cells, heading clicks, focus flag, the
// change handler that loads the selected expense into the editor, the bold
// rows of the selected expense's type and the expense totals, which follow
// the list's selection.

#include "products_expenses/expensespage.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/recordlist.h"
#include "platform/cursor.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "products_expenses/editortext.h"
#include "products_expenses/expenserows.h"
#include "store/expensetypes.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <vector>

// ---- The list's own events ----

void ExpensesPage::ExpensesListBox_Open()
{
    ExpensesListBox->setHeading(0, QStringLiteral("Description"));
    ExpensesListBox->setHeading(1, QStringLiteral("Amt. Paid"));
    ExpensesListBox->setColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    showRecordsInList();
}

QString ExpensesPage::cellText(const Expense& expense, int column) const
{
    return column == 0 ? expenses::descriptionCellText(expense) : expenses::amountCellText(expense);
}

bool ExpensesPage::ExpensesListBox_SortColumn(int column)
{
    return keepListOrder(column);
}

void ExpensesPage::ExpensesListBox_GotFocus()
{
    listFocusChanged(true);
}

void ExpensesPage::ExpensesListBox_LostFocus()
{
    listFocusChanged(false);
}

void ExpensesPage::ExpensesListBox_Change()
{
    // No row or several rows: bold rows and totals stay as they are.
    loadSelectedRecord();
}

// ---- Loading the selected expense ----

void ExpensesPage::loadRecord(int index)
{
    const Expense& e = recordAt(index);
    enableExpenseEditFields();
    showStoredTexts(e, {
                           {ExpenseItemPurchasedEditField, Expense::Field::ExpenseItemPurchased},
                           {ExpenseNotesEditField, Expense::Field::ExpenseNotes},
                           {ExpenseAmtPaidEditField, Expense::Field::amountPaid},
                           {ExpenseDayEditField, Expense::Field::ExpenseDay},
                           {ExpenseMonthEditField, Expense::Field::ExpenseMonth},
                           {ExpenseYearEditField, Expense::Field::ExpenseYear},
                       });
    {
        // The popup shows the expense's type (the first type when its type
        // is not in the list); the expense keeps its bytes.
        const QScopedValueRollback programSelection(popupProgramSelection_, true);
        const int type = GlobalModule::indexOfExpenseType(GlobalModule::expenseTypes, e.expenseType());
        ExpenseTypePopupMenu->setListIndex(type > 0 ? type - 1 : 0);
    }
    for (platform::EditField* field : {ExpenseMonthEditField, ExpenseDayEditField, ExpenseYearEditField})
        field->setText(products_expenses::dateDisplayText(field->text()));
}

void ExpensesPage::recordLoaded()
{
    if (!selectionFollows_)
        showBoldRowsAndTotals();
}

// ---- The refill's totals ----

void ExpensesPage::totalsAfterRefill()
{
    if (!selectionFollows_)
        updateTotalExpensesText();
}

// ---- Bold rows ----

void ExpensesPage::showBoldRowsAndTotals()
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    const int rows = ExpensesListBox->rowCount();
    const int selected = ExpensesListBox->listIndex() + 1;
    if (rows != GlobalModule::expenses.count() || rows == 0 || selected < 1) {
        makeAppropriateExpensesBold();
        updateTotalExpensesText();
        return;
    }
    // The bold pass and the totals in one pass over the expenses.
    std::vector<bool> bold;
    const std::string type = currentType();
    expenses::ExpenseTotals sums;
    try {
        sums = expenses::sumExpensesAndBoldRows(GlobalModule::expenses, selected, type, bold);
    } catch (...) {
        // Neither could be worked out: no row is marked, and the totals say
        // so. The expense itself is loaded.
        applyBoldRows(std::vector<bool>(std::size_t(rows), false));
        totalsFailed();
        return;
    }
    applyBoldRows(bold);
    recordlist::showTotals(TotalExpensesText, expenses::expenseTotalsText(sums));
    countTotalsPass();
}

void ExpensesPage::applyBoldRows(const std::vector<bool>& bold)
{
    const int rows = std::min(ExpensesListBox->rowCount(), int(bold.size()));
    for (int r = 0; r < rows; ++r)
        ExpensesListBox->setRowBold(r, bold[std::size_t(r)]);
}

void ExpensesPage::makeAppropriateExpensesBold()
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    // No row selected: every row plain.
    applyBoldRows(expenses::boldRows(GlobalModule::expenses, ExpensesListBox->listIndex() + 1));
}

// ---- Totals ----

void ExpensesPage::updateTotalExpensesText()
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    try {
        const std::string type = currentType();
        const int rows = ExpensesListBox->rowCount();
        // Out of step (a refill or a deletion under way): leave the text alone.
        if (rows != GlobalModule::expenses.count())
            return;
        if (rows == 0)
            recordlist::showTotals(TotalExpensesText, expenses::emptyExpenseTotalsText());
        else
            recordlist::showTotals(
                TotalExpensesText,
                expenses::expenseTotalsText(GlobalModule::expenses, ExpensesListBox->listIndex() + 1, type));
        countTotalsPass();
    } catch (...) {
        totalsFailed();
    }
}

void ExpensesPage::totalsFailed()
{
    recordlist::showTotalsFailure(TotalExpensesText, QStringLiteral("Exception at MainWindow.updateTotalExpensesText"));
    // A failed pass counts as one: a refill does not repeat it at once.
    countTotalsPass();
}
