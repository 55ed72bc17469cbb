// The expense editor: the expense type popup and the six text fields. Every
// keystroke is cleaned, stored in the expense of the selected row, shown in
// the list cell that displays it, and marks the document changed; month and
// day are capped and move on to the next date part, and a date part left
// re-places the expense by its date.

#include "products_expenses/expensespage.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/recordlist.h"
#include "platform/dialogs.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "products_expenses/editortext.h"
#include "store/expensetypes.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QScopedValueRollback>

// ---- The expense type popup ----

void ExpensesPage::clearExpenseTypePopup()
{
    const QScopedValueRollback programSelection(popupProgramSelection_, true);
    ExpenseTypePopupMenu->removeAllRows();
}

void ExpensesPage::addExpenseTypePopupRow(const QString& name)
{
    const QScopedValueRollback programSelection(popupProgramSelection_, true);
    ExpenseTypePopupMenu->addRow(name);
}

std::string ExpensesPage::currentType() const
{
    // The popup's rows are the type list's names in order: the bytes of the
    // type are taken from the list, not from the row's text.
    const int row = ExpenseTypePopupMenu->listIndex();
    if (row < 0 || row + 1 > GlobalModule::expenseTypes.count())
        return toBytes(ExpenseTypePopupMenu->text());
    return GlobalModule::expenseTypes.at(row + 1);
}

void ExpensesPage::ExpenseTypePopupMenu_Change()
{
    try {
        // Only the user's pick changes the expense: loading an expense
        // shows its type without rewriting it, and refilling the popup
        // chooses nothing.
        const bool usersPick = !popupProgramSelection_ && !recordIsLoading();
        if (!usersPick)
            return;
        if (mainWindow().companyIsOpen() && ExpensesListBox->listIndex() != -1
            && ExpenseTypePopupMenu->listIndex() != -1) {
            selectedRecord().setExpenseType(currentType());
            markDocumentChanged();
            showBoldRowsAndTotals();
        } else {
            makeAppropriateExpensesBold();
        }
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at ExpenseTypePopUpMenu.change"));
    }
}

// ---- The editor's fields ----

void ExpensesPage::markDocumentChanged()
{
    mainWindow().enableSaveMenuItem();
}

bool ExpensesPage::storeField(platform::EditField* field, Expense::Field value, DateCap cap)
{
    if (!editorMayStore())
        return false;
    // Runs this handler again, nested, with the cleaned text when anything
    // was removed.
    recordlist::cleanAndWriteBack(field, recordlist::CaretAfter::CleanedText);
    if (cap != DateCap::None) {
        const QString capped = cap == DateCap::Month ? products_expenses::cappedMonthText(field->text())
                                                     : products_expenses::cappedDayText(field->text());
        if (capped != field->text())
            field->setText(capped);
    }
    selectedRecord().setField(value, toBytes(field->text()));
    return true;
}

void ExpensesPage::advanceDate(platform::EditField* field, platform::EditField* next, int selection)
{
    if (field->text().size() == 2 && mainWindow().focusedEditField() == field) {
        next->setFocus();
        next->selectRange(0, selection);
    }
}

void ExpensesPage::ExpenseItemPurchasedEditField_TextChange()
{
    if (!storeField(ExpenseItemPurchasedEditField, Expense::Field::ExpenseItemPurchased))
        return;
    ExpensesListBox->setCell(ExpensesListBox->listIndex(), 0, ExpenseItemPurchasedEditField->text());
    markDocumentChanged();
}

void ExpensesPage::ExpenseNotesEditField_TextChange()
{
    if (!storeField(ExpenseNotesEditField, Expense::Field::ExpenseNotes))
        return;
    markDocumentChanged();
}

void ExpensesPage::ExpenseAmtPaidEditField_TextChange()
{
    if (!storeField(ExpenseAmtPaidEditField, Expense::Field::amountPaid))
        return;
    ExpensesListBox->setCell(ExpensesListBox->listIndex(), 1, ExpenseAmtPaidEditField->text());
    // A fresh pass over every expense: the text is the one that selecting
    // this expense again would show.
    updateTotalExpensesText();
    markDocumentChanged();
}

void ExpensesPage::datePartChanged(platform::EditField* field, Expense::Field value, DateCap cap,
                                   platform::EditField* next, int selection)
{
    if (!storeField(field, value, cap))
        return;
    selectedRecord().updateExpenseDateInSeconds();
    advanceDate(field, next, selection);
    markDocumentChanged();
}

void ExpensesPage::ExpenseMonthEditField_TextChange()
{
    datePartChanged(ExpenseMonthEditField, Expense::Field::ExpenseMonth, DateCap::Month, ExpenseDayEditField, 2);
}

void ExpensesPage::ExpenseDayEditField_TextChange()
{
    datePartChanged(ExpenseDayEditField, Expense::Field::ExpenseDay, DateCap::Day, ExpenseYearEditField, 4);
}

void ExpensesPage::ExpenseYearEditField_TextChange()
{
    if (!storeField(ExpenseYearEditField, Expense::Field::ExpenseYear))
        return;
    selectedRecord().updateExpenseDateInSeconds();
    markDocumentChanged();
    // A whole year: the totals follow it and the expense goes to its date
    // place. Moving it shows it again with its totals; one that stays gets
    // them here.
    if (ExpenseYearEditField->text().size() == 4 && !replaceExpense(ExpensesListBox->listIndex() + 1))
        updateTotalExpensesText();
}

void ExpensesPage::ExpenseAmtPaidEditField_LostFocus()
{
    if (ExpenseAmtPaidEditField->text().isEmpty())
        return;
    const QString money = products_expenses::moneyTextOnLeaving(ExpenseAmtPaidEditField->text(), true);
    if (money != ExpenseAmtPaidEditField->text())
        ExpenseAmtPaidEditField->setText(money);
}

void ExpensesPage::dateFieldLeft()
{
    try {
        if (ExpensesListBox->listIndex() != -1)
            sortExpenses(ExpensesListBox->listIndex() + 1);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at ExpenseDateEditField.lostFocus"));
    }
}

void ExpensesPage::ExpenseMonthEditField_LostFocus()
{
    dateFieldLeft();
}

void ExpensesPage::ExpenseDayEditField_LostFocus()
{
    dateFieldLeft();
}

void ExpensesPage::ExpenseYearEditField_LostFocus()
{
    dateFieldLeft();
}

void ExpensesPage::ExpenseItemPurchasedEditField_GotFocus()
{
    editorFieldGotFocus(ExpenseItemPurchasedEditField);
}

void ExpensesPage::ExpenseNotesEditField_GotFocus()
{
    editorFieldGotFocus(ExpenseNotesEditField);
}

void ExpensesPage::ExpenseAmtPaidEditField_GotFocus()
{
    editorFieldGotFocus(ExpenseAmtPaidEditField);
}

void ExpensesPage::ExpenseMonthEditField_GotFocus()
{
    editorFieldGotFocus(ExpenseMonthEditField);
}

void ExpensesPage::ExpenseDayEditField_GotFocus()
{
    editorFieldGotFocus(ExpenseDayEditField);
}

void ExpensesPage::ExpenseYearEditField_GotFocus()
{
    editorFieldGotFocus(ExpenseYearEditField);
}
