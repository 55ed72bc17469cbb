#pragma once
// ExpenseTypeEditingWindow: the sheet "Expense Types" over the main window,
// where the user adds, renames, reorders and removes the expense types.
//
// Its list is a working copy of GlobalModule::expenseTypes, edited in place
// (double-click or "+"), reordered by dragging rows and shortened with "-".
// A rename is carried into the expenses when the row's edit ends; a row
// added with "+" has no expenses, so its first name carries into none. "Done"
// makes the rows the type list, refills the Expenses tab's type popup, gives
// the first type to every expense whose type is gone, refills the expenses
// list with its selected row and scroll position put back, marks the
// document changed when anything changed, and closes the sheet. "Done" is
// the only control that closes it, and while it is shown File > Quit is
// taken and ignored.
//
// One instance at a time, reached through instance(); closing discards it,
// so each showing starts afresh from the type list. What "Done" needs of
// the main window's Expenses tab goes through Host.

#include "platform/menubar.h"

#include <QAbstractItemDelegate>
#include <QDialog>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>

#include <string>

class QToolButton;

namespace expenses {
class ExpenseTypeRowModel;
}

// The list of the sheet: one column of names, single selection (no row need
// be selected), rows dragged to a new place, cells edited in place.
// - Selecting a row by program raises change() once, as a click does;
//   writing a row's text, adding and removing rows raise none.
// - doubleClick() comes for every double-click, also on the empty part.
// - cellAction(row) comes when an in-place edit ends (Return, Escape, a
//   click elsewhere), while the edited row is still the selected one.
class ExpenseTypeListBox final : public QListView {
    Q_OBJECT
public:
    explicit ExpenseTypeListBox(QWidget* parent = nullptr);

    expenses::ExpenseTypeRowModel* rowModel() const { return model_; }
    int rowCount() const;
    // The selected row, -1 when none; setListIndex(-1) clears the selection.
    int listIndex() const;
    void setListIndex(int row);
    // Row r's name as stored (bytes), and as shown.
    std::string rowName(int row) const;
    QString rowText(int row) const;
    void setRowName(int row, std::string name);
    void addRow(std::string name);
    void removeRow(int row);
    int lastAddedRow() const { return lastAdded_; }
    // Opens the in-place editor on a row's cell.
    void editCell(int row);
    bool isEditing() const;
    // Ends an open in-place edit, keeping what was typed.
    void commitOpenEdit();
    int scrollPosition() const;
    // Where a row dropped at a point of the viewport lands: before the row
    // under the point (after it when the point is in its lower half), or at
    // the end below the last row.
    int dropRowAt(const QPoint& point) const;
    // Drops the selected row at a point, as dragging it there does.
    bool dropSelectedRowAt(const QPoint& point);

Q_SIGNALS:
    void change();
    void doubleClick();
    void cellAction(int row);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void dropEvent(QDropEvent* event) override;

private:
    expenses::ExpenseTypeRowModel* model_;
    QPersistentModelIndex editing_;
    bool silent_ = false;   // while the program adds or removes rows: no change()
    int lastAdded_ = -1;
};

class ExpenseTypeEditingWindow final : public QDialog, public platform::MenuHandlers {
    Q_OBJECT
public:
    // What "Done" needs of the main window's Expenses tab.
    class Host {
    public:
        virtual ~Host();
        // ExpensesListBox: its selected row (-1 for none) and scroll position.
        virtual int expensesListIndex() const = 0;
        virtual int expensesScrollPosition() const = 0;
        // Empties ExpenseTypePopupMenu and adds every type, in order; the
        // popup's change stores nothing meanwhile.
        virtual void refillExpenseTypePopup() = 0;
        // Refills ExpensesListBox; selectExpenseRow follows at once.
        virtual void refillExpensesList() = 0;
        // Selects a row of ExpensesListBox (-1: none, which its change
        // handler turns into the last row) and shows that expense.
        virtual void selectExpenseRow(int row) = 0;
        virtual void setExpensesScrollPosition(int position) = 0;
        // The document-changed flag and a menu re-evaluation.
        virtual void markDocumentChanged() = 0;
    };

    // The open sheet, or a new one over parent (not yet shown).
    static ExpenseTypeEditingWindow* instance(QWidget* parent, Host* host);
    // The open sheet or nullptr.
    static ExpenseTypeEditingWindow* existing();
    // Shows the sheet window-modal over parent and returns at once.
    static ExpenseTypeEditingWindow* showModalWithin(QWidget* parent, Host* host);

    ~ExpenseTypeEditingWindow() override;

    // ---- Properties ----
    std::string lastExpenseNameSelected;
    std::string prevCellText;

    // ---- Controls ----
    ExpenseTypeListBox* ListBox1 = nullptr;
    QToolButton* PlusButton = nullptr;
    QToolButton* MinusButton = nullptr;
    QToolButton* DoneButton = nullptr;

    // ---- Handlers ----
    void ListBox1_Open();
    void ListBox1_Change();
    void ListBox1_DoubleClick();
    void ListBox1_CellAction();
    void PlusButton_Action();
    void MinusButton_Action();
    void DoneButton_Action();
    void AddMenuHandlers();
    void enableMenuItems() override;   // Event_EnableMenuItems
    bool FileQuit_Action();

public Q_SLOTS:
    // Escape and the window's own close do not close the sheet: only "Done" does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ExpenseTypeEditingWindow(QWidget* parent, Host* host);
    void CreateControls();
    void closeSheet();

    Host* host_ = nullptr;
    // Expenses whose stored type a rename rewrote while the sheet was shown.
    int expensesRenamed_ = 0;
    // The selected row was added with "+" and its first edit has not ended:
    // no expense is filed under it, so naming it renames none (not even the
    // expenses of a blank type that lastExpenseNameSelected, empty, names).
    bool selectedRowIsNew_ = false;
    bool closing_ = false;

    static QPointer<ExpenseTypeEditingWindow> s_instance;
};
