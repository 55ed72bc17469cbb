// Creating, deleting and re-placing expenses, and what the expense type
// editor asks of the tab.

#include "products_expenses/expensespage.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/recordlist.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "products_expenses/expenseplacement.h"
#include "products_expenses/expenserows.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringList>

#include <memory>
#include <vector>

// ---- Creating, deleting and re-placing ----

void ExpensesPage::NewExpenseButton_Action()
{
    createNewExpense();
}

void ExpensesPage::DeleteExpenseButton_Action()
{
    deleteExpense();
}

std::shared_ptr<Expense> ExpensesPage::newRecord()
{
    return std::make_shared<Expense>(Expense::datedToday());
}

void ExpensesPage::recordCreated(int count)
{
    sortExpenses(count);
    mainWindow().enableSaveMenuItem();
    ExpenseItemPurchasedEditField->setFocus();
    if (GlobalModule::expenses.count() > 1 && ExpensesListBox->listIndex() != -1)
        DeleteExpenseButton->setEnabled(true);
}

void ExpensesPage::sortExpenses(int n)
{
    (void)replaceExpense(n);
}

bool ExpensesPage::replaceExpense(int n)
{
    try {
        if (GlobalModule::expenses.count() < 2)
            return false;
        const ExpensePtr moving = GlobalModule::expenses.at(n);
        // The expense's place is found while it stays in the list, then it
        // is moved in one step: nothing runs while it is out of the list.
        if (expenses::placeExpenseByDate(GlobalModule::expenses, n) == n)
            return false;   // already in place: no refill, no change of selection
        {
            // The list is refilled as every refill does it (with its
            // progress window over a long list), and the moved expense is
            // selected right after the first row, so the bold rows and
            // totals are made for it alone.
            const QScopedValueRollback follows(selectionFollows_, true);
            refreshExpensesListBox();
        }
        selectAfterRefill(expenses::indexOfExpense(GlobalModule::expenses, moving.get()) - 1);
        return true;
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.sortExpenses"));
        return false;
    }
}

void ExpensesPage::selectAfterRefill(int row)
{
    if (row < 0 || row >= ExpensesListBox->rowCount())
        return;
    // The refill selected row 0 without its bold rows and totals.
    if (ExpensesListBox->listIndex() == row && ExpensesListBox->selCount() == 1) {
        showBoldRowsAndTotals();
    } else {
        ExpensesListBox->setListIndex(row);
    }
}

// ---- The expense type editor ----

void ExpensesPage::PushButton3_Action()
{
    ExpenseTypeEditingWindow::showModalWithin(&mainWindow(), this);
}

int ExpensesPage::expensesListIndex() const
{
    return ExpensesListBox->listIndex();
}

int ExpensesPage::expensesScrollPosition() const
{
    return recordlist::scrollPosition(ExpensesListBox);
}

void ExpensesPage::refillExpenseTypePopup()
{
    const QScopedValueRollback programSelection(popupProgramSelection_, true);
    ExpenseTypePopupMenu->removeAllRows();
    QStringList names;
    names.reserve(GlobalModule::expenseTypes.count());
    for (const std::string& name : GlobalModule::expenseTypes)
        names << toQString(name);
    ExpenseTypePopupMenu->addRows(names);
}

void ExpensesPage::refillExpensesList()
{
    const QScopedValueRollback follows(selectionFollows_, true);
    refreshExpensesListBox();
}

void ExpensesPage::selectExpenseRow(int row)
{
    if (row < 0) {
        // No row was selected: the change handler selects the last one.
        ExpensesListBox->setListIndex(-1);
        showBoldRowsAndTotals();
        return;
    }
    selectAfterRefill(row);
}

void ExpensesPage::setExpensesScrollPosition(int position)
{
    recordlist::scrollRowToTop(ExpensesListBox, position);
}
