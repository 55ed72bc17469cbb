#pragma once
// ExpensesPage: the "Expenses" tab of the main window. For now it does the
// least the main window relies on: the list and its refill, creating and
// deleting expenses, the expense type popup's rows, the list's focus and
// change handlers and the editor fields' got-focus handlers. The expenses
// workspace builds the editor and the totals on it.

#include "mainwindow/mainwindowpage.h"

class QLabel;
class QPushButton;

namespace platform {
class EditField;
class ListBox;
class PopupMenu;
} // namespace platform

class ExpensesPage final : public ExpensesPageInterface {
    Q_OBJECT
public:
    ExpensesPage(MainWindow& window, QWidget* content);
    ~ExpensesPage() override;

    // ---- What the main window hands over ----
    void createNewRecord() override { createNewExpense(); }
    void deleteSelectedRecords() override { deleteExpense(); }
    void refreshList() override { refreshExpensesListBox(); }
    void openControls() override { ExpensesListBox_Open(); }
    void clearExpenseTypePopup() override;
    void addExpenseTypePopupRow(const QString& name) override;
    bool expenseIsLoading() const override { return expenseIsLoading_; }

    // ---- Flags ----
    bool expensesListBoxHasFocus() const { return listHasFocus(); }

    // ---- Methods ----
    void createNewExpense();
    void deleteExpense();
    void disableExpenseEditFields();
    void enableExpenseEditFields();
    void refreshExpensesListBox();
    void updateTotalExpensesText();
    void sortExpenses(int n);
    void makeAppropriateExpensesBold();

    // ---- Handlers ----
    void ExpensesListBox_LostFocus();
    void ExpensesListBox_GotFocus();
    void ExpensesListBox_Open();
    bool ExpensesListBox_SortColumn(int column);
    void ExpensesListBox_Change();
    void ExpenseItemPurchasedEditField_GotFocus();
    void ExpenseItemPurchasedEditField_TextChange();
    void ExpenseNotesEditField_TextChange();
    void ExpenseNotesEditField_GotFocus();
    void ExpenseAmtPaidEditField_LostFocus();
    void ExpenseAmtPaidEditField_TextChange();
    void ExpenseAmtPaidEditField_GotFocus();
    void ExpenseMonthEditField_LostFocus();
    void ExpenseMonthEditField_GotFocus();
    void ExpenseMonthEditField_TextChange();
    void ExpenseDayEditField_LostFocus();
    void ExpenseDayEditField_GotFocus();
    void ExpenseDayEditField_TextChange();
    void ExpenseYearEditField_LostFocus();
    void ExpenseYearEditField_GotFocus();
    void ExpenseYearEditField_TextChange();
    void NewExpenseButton_Action();
    void DeleteExpenseButton_Action();
    void ExpenseTypePopupMenu_Change();
    void PushButton3_Action();

    void bindEvents() override;

protected:
    std::span<const controltable::Row> layoutTable() const override;
    platform::ListBox* list() const override { return ExpensesListBox; }
    QPushButton* deleteButton() const override { return DeleteExpenseButton; }

private:
    bool expenseIsLoading_ = false;

    // ---- Controls ----
    platform::ListBox* ExpensesListBox = nullptr;
    platform::EditField* ExpenseItemPurchasedEditField = nullptr;
    platform::EditField* ExpenseNotesEditField = nullptr;
    platform::EditField* ExpenseAmtPaidEditField = nullptr;
    platform::EditField* ExpenseMonthEditField = nullptr;
    platform::EditField* ExpenseDayEditField = nullptr;
    platform::EditField* ExpenseYearEditField = nullptr;
    QLabel* TotalExpensesText = nullptr;
    QPushButton* NewExpenseButton = nullptr;
    QPushButton* DeleteExpenseButton = nullptr;
    QPushButton* PushButton3 = nullptr;
    platform::PopupMenu* ExpenseTypePopupMenu = nullptr;
};
