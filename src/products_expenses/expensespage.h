#pragma once
// ExpensesPage: the "Expenses" tab of the main window. The expenses list
// (rows of the selected expense's type in bold), the expense editor (six
// fields and the type popup), New and Delete, the re-placing of an expense
// by its date, the six expense totals, and the button that opens the
// expense type editor. Its handlers are named after their control and event.
//
// A record page (mainwindow/recordpage.h) over GlobalModule::expenses; its
// code: expensespage.cpp (its rules, layout table and event binding),
// expenseslist.cpp, expenseeditor.cpp and expenserecords.cpp.

#include "mainwindow/pageinterfaces.h"
#include "mainwindow/recordpage.h"
#include "products_expenses/expensetotals.h"
#include "products_expenses/expensetypeeditingwindow.h"
#include "store/records.h"

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace platform {
class EditField;
class ListBox;
class PopupMenu;
} // namespace platform

using ExpensesRecordPage = RecordPageOf<ExpensesPageInterface, Expense>;

class ExpensesPage final : public ExpensesRecordPage, private ExpenseTypeEditingWindow::Host {
    Q_OBJECT
public:
    ExpensesPage(MainWindow& window, QWidget* content);
    ~ExpensesPage() override;

    // ---- What the main window hands over ----
    void openControls() override { ExpensesListBox_Open(); }
    void clearExpenseTypePopup() override;
    void addExpenseTypePopupRow(const QString& name) override;
    bool expenseIsLoading() const override { return recordIsLoading(); }

    // ---- Flags ----
    bool expensesListBoxHasFocus() const { return listHasFocus(); }

    // ---- Methods ----
    void createNewExpense() { createNewRecord(); }
    void deleteExpense() { deleteSelectedRecords(); }
    void disableExpenseEditFields() { setEditorEnabled(false); }
    void enableExpenseEditFields() { setEditorEnabled(true); }
    void refreshExpensesListBox() { refreshList(); }
    void updateTotalExpensesText();
    // Re-places expense n (1 .. count) by its date and selects it again.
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
    // ---- The record page's hooks ----
    // The list (expenseslist.cpp): a row's cells, an expense loaded into
    // the editor, then its bold rows and totals (unless selectionFollows_),
    // and the totals after a refill.
    QString cellText(const Expense& expense, int column) const override;
    void loadRecord(int index) override;
    void recordLoaded() override;
    void totalsAfterRefill() override;
    // Creating (expenserecords.cpp): a new expense dated today, then its
    // date place, focus and the Delete button.
    std::shared_ptr<Expense> newRecord() override;
    void recordCreated(int count) override;

    // ---- What the expense type editor's "Done" asks of the tab ----
    int expensesListIndex() const override;
    int expensesScrollPosition() const override;
    void refillExpenseTypePopup() override;
    // The refill, followed at once by selectExpenseRow.
    void refillExpensesList() override;
    void selectExpenseRow(int row) override;
    void setExpensesScrollPosition(int position) override;
    void markDocumentChanged() override;

    // Which cap a field's text gets before it is stored: none, a month's
    // (1 .. 12) or a day's (1 .. 31).
    enum class DateCap { None, Month, Day };
    // Steps 1 to 4 of the text-change protocol: clean, cap a month or day,
    // store. False when the handler stops at step 1.
    bool storeField(platform::EditField* field, Expense::Field value, DateCap cap = DateCap::None);
    // Month and day: clean, cap, store, the date key, the advance, marked.
    void datePartChanged(platform::EditField* field, Expense::Field value, DateCap cap,
                         platform::EditField* next, int selection);
    // Month and day: the next date part gets the focus with its text selected.
    void advanceDate(platform::EditField* field, platform::EditField* next, int selection);
    // A date field left: the selected expense goes to its date place.
    void dateFieldLeft();
    // The type name the popup shows, as the type list holds it ("" for none).
    std::string currentType() const;
    // The bold rows (makeAppropriateExpensesBold) and the totals
    // (updateTotalExpensesText) of the selected expense, in one pass.
    void showBoldRowsAndTotals();
    // A pass of the totals failed: recordlist::showTotalsFailure with the
    // totals' own message, counted as a rewrite of the totals.
    void totalsFailed();
    void applyBoldRows(const std::vector<bool>& bold);
    // sortExpenses: true when the expense moved (and was selected again).
    bool replaceExpense(int n);
    // Selects a row right after a refill made with selectionFollows_ up.
    void selectAfterRefill(int row);

    // Up while the program itself chooses the popup's row (loading an
    // expense, refilling the popup): only the user's pick stores a type.
    bool popupProgramSelection_ = false;
    // Set while a re-placing refills the list: the selection of row 0 that
    // the refill makes is followed at once by the moved expense's, so the
    // bold rows and totals are made for that one only.
    bool selectionFollows_ = false;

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
