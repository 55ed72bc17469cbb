// The expenses list: its focus flag, heading clicks, the refill, the change
// handler that loads the selected expense into the editor, the bold rows of
// the selected expense's type, the editor's enabling and the expense totals.

#include "products_expenses/expensespage.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/recordlist.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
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

namespace {

const Expense& expenseAt(int i)
{
    return recordlist::recordAt(GlobalModule::expenses, i);
}

// The text of one cell of a refilled row: row r shows expense r + 1.
QString refilledCellText(int row, int column)
{
    const Expense& e = expenseAt(row + 1);
    return column == 0 ? expenses::descriptionCellText(e) : expenses::amountCellText(e);
}

} // namespace

// ---- The list ----

void ExpensesPage::ExpensesListBox_Open()
{
    ExpensesListBox->setHeading(0, QStringLiteral("Description"));
    ExpensesListBox->setHeading(1, QStringLiteral("Amt. Paid"));
    ExpensesListBox->setColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // Refilled rows make their texts from the expenses when they are shown.
    ExpensesListBox->setCellSource(&refilledCellText);
    recordlist::keyRowsByRecord(ExpensesListBox, GlobalModule::expenses);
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

void ExpensesPage::refreshExpensesListBox()
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    try {
        const int count = GlobalModule::expenses.count();
        recordlist::refillRows(
            ExpensesListBox, [] { return GlobalModule::expenses.count(); }, [](int i) { (void)expenseAt(i); },
            {recordlist::showsRefillProgress(count, isFront()),
             QStringLiteral("Expenses Remaining to be displayed:"), QStringLiteral("Displaying Expense orders")});
        const int refreshesBefore = totalsRefreshes_;
        if (GlobalModule::expenses.count() > 0) {
            ExpensesListBox->setListIndex(0);
            DeleteExpenseButton->setEnabled(true);
        } else {
            // No row to select, so no change to run the handler: the
            // editor is switched off here.
            ExpensesListBox->setListIndex(-1);
            disableExpenseEditFields();
            DeleteExpenseButton->setEnabled(false);
        }
        // The change handler has usually just written the totals for the
        // same rows and selection; one pass over the expenses is enough.
        if (!selectionFollows_ && totalsRefreshes_ == refreshesBefore)
            updateTotalExpensesText();
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at refreshExpensesListBox."));
    }
}

void ExpensesPage::ExpensesListBox_Change()
{
    try {
        // No row or several rows: bold rows and totals stay as they are.
        const int row = recordlist::rowToLoad(ExpensesListBox, [this] { disableExpenseEditFields(); });
        if (row < 0)
            return;
        {
            const QScopedValueRollback loading(expenseIsLoading_, true);
            const Expense& e = expenseAt(row + 1);
            enableExpenseEditFields();
            using products_expenses::withoutLeadingWhiteSpace;
            ExpenseItemPurchasedEditField->setText(withoutLeadingWhiteSpace(toQString(e.ExpenseItemPurchased())));
            ExpenseNotesEditField->setText(withoutLeadingWhiteSpace(toQString(e.ExpenseNotes())));
            ExpenseAmtPaidEditField->setText(withoutLeadingWhiteSpace(toQString(e.amountPaid())));
            ExpenseDayEditField->setText(withoutLeadingWhiteSpace(toQString(e.ExpenseDay())));
            ExpenseMonthEditField->setText(withoutLeadingWhiteSpace(toQString(e.ExpenseMonth())));
            ExpenseYearEditField->setText(withoutLeadingWhiteSpace(toQString(e.ExpenseYear())));
            {
                // The popup shows the expense's type (the first type when its
                // type is not in the list); the expense keeps its bytes.
                const QScopedValueRollback programSelection(popupProgramSelection_, true);
                const int type = GlobalModule::indexOfExpenseType(GlobalModule::expenseTypes, e.expenseType());
                ExpenseTypePopupMenu->setListIndex(type > 0 ? type - 1 : 0);
            }
            for (platform::EditField* field : {ExpenseMonthEditField, ExpenseDayEditField, ExpenseYearEditField})
                field->setText(products_expenses::dateDisplayText(field->text()));
        }
        if (!selectionFollows_)
            showBoldRowsAndTotals();
        requestMenuUpdate();
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at expensesListBox.change."));
    }
}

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
    ++totalsRefreshes_;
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

// ---- The editor group ----

void ExpensesPage::enableExpenseEditFields()
{
    recordlist::setControlsEnabled(controlsWith(EditorGroup), true);
}

void ExpensesPage::disableExpenseEditFields()
{
    recordlist::setControlsEnabled(controlsWith(EditorGroup), false);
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
        ++totalsRefreshes_;
    } catch (...) {
        totalsFailed();
    }
}

void ExpensesPage::totalsFailed()
{
    recordlist::showTotalsFailure(TotalExpensesText, QStringLiteral("Exception at MainWindow.updateTotalExpensesText"));
    // A failed pass counts as one: a refill does not repeat it at once.
    ++totalsRefreshes_;
}
