// The Expenses tab: its rows of the layout table and the binding of its
// control events to their handlers.

#include "products_expenses/expensespage.h"

#include "mainwindow/mainwindow.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "store/globalmodule.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The generic record page reads these rules: the caption and title shown during a refill, the
// message for each step that can fail, and two behaviour switches, both turned on for this tab.
const RecordPageRules kRules{
    .refillCaption = QStringLiteral("Expenses Remaining to be displayed:"),
    .refillTitle = QStringLiteral("Displaying Expense orders"),
    .emptyRefillSwitchesEditorOff = true,
    .deletionSwitchesButtonOffBelowTwo = true,
    .refillFailed = QStringLiteral("Exception at refreshExpensesListBox."),
    .loadFailed = QStringLiteral("Exception at expensesListBox.change."),
    .createFailed = QStringLiteral("Exception at CreateNewExpense"),
    .deleteFailed = QStringLiteral("Exception at DeleteExpenseButton"),
};

} // namespace

// The page works over GlobalModule::expenses with the rules above. Each member control pointer
// stays null until the row of layoutTable that names it through its bind entry has been built.
ExpensesPage::ExpensesPage(MainWindow& window, QWidget* content)
    : ExpensesRecordPage(window, content, GlobalModule::expenses, kRules)
{
    // A fixed object name lets the page be found by name in the widget tree.
    setObjectName(QStringLiteral("ExpensesPage"));
}

ExpensesPage::~ExpensesPage() = default;

// Each of the 22 rows describes one control: number, name, optional member binding, kind,
// rectangle, locks, tab position, and the text, flags and limits it needs. Rows without a bind
// entry (the E labels and ExpenseTypeText) are plain captions that no code reaches afterwards. The
// month and day fields allow 2 characters and the year field 4. The Delete button starts disabled.
// TotalExpensesText is multiline and right-aligned to hold the seven-line totals text, whose lines
// end in carriage returns.
std::span<const controltable::Row> ExpensesPage::layoutTable() const
{
    using namespace controltable;
    // EditorGroup: the 17 controls that the editor's enabling switches together.
    static const Row rows[] = {
        {.number = 67, .name = "ExpensesListBox", .bind = member<&ExpensesPage::ExpensesListBox>,
         .kind = Kind::ListBox, .rect = {39, 54, 343, 540}, .locks = L | T | R | B, .tab = 0,
         .help = "Select an expense to view its details", .columns = "*,75"},
        {.number = 68, .name = "ExpenseItemPurchasedEditField",
         .bind = member<&ExpensesPage::ExpenseItemPurchasedEditField>, .kind = Kind::EditField,
         .rect = {409, 140, 348, 22}, .locks = R, .tab = 1, .flags = EditorGroup},
        {.number = 69, .name = "ExpenseNotesEditField", .bind = member<&ExpensesPage::ExpenseNotesEditField>,
         .kind = Kind::EditField, .rect = {409, 196, 348, 22}, .locks = R, .tab = 2, .flags = EditorGroup},
        {.number = 70, .name = "ExpenseAmtPaidEditField", .bind = member<&ExpensesPage::ExpenseAmtPaidEditField>,
         .kind = Kind::EditField, .rect = {480, 249, 70, 22}, .locks = R, .tab = 3,
         .flags = AlignRight | EditorGroup},
        {.number = 71, .name = "ExpenseMonthEditField", .bind = member<&ExpensesPage::ExpenseMonthEditField>,
         .kind = Kind::EditField, .rect = {629, 249, 25, 22}, .locks = R, .tab = 4,
         .flags = AlignRight | EditorGroup, .maxLength = 2},
        {.number = 72, .name = "ExpenseDayEditField", .bind = member<&ExpensesPage::ExpenseDayEditField>,
         .kind = Kind::EditField, .rect = {672, 249, 25, 22}, .locks = R, .tab = 5,
         .flags = AlignRight | EditorGroup, .maxLength = 2},
        {.number = 73, .name = "ExpenseYearEditField", .bind = member<&ExpensesPage::ExpenseYearEditField>,
         .kind = Kind::EditField, .rect = {715, 249, 42, 22}, .locks = R, .tab = 6,
         .flags = AlignRight | EditorGroup, .maxLength = 4},
        {.number = 74, .name = "E1", .kind = Kind::StaticText, .rect = {409, 114, 139, 20}, .locks = R, .tab = 7,
         .text = "Description:", .flags = EditorGroup},
        {.number = 75, .name = "E7", .kind = Kind::StaticText, .rect = {590, 249, 40, 20}, .locks = R, .tab = 8,
         .text = "Date:", .flags = EditorGroup},
        {.number = 76, .name = "E8", .kind = Kind::StaticText, .rect = {661, 249, 15, 20}, .locks = R, .tab = 9,
         .text = "/", .flags = EditorGroup},
        {.number = 77, .name = "E9", .kind = Kind::StaticText, .rect = {703, 249, 15, 20}, .locks = R, .tab = 10,
         .text = "/", .flags = EditorGroup},
        {.number = 78, .name = "E4", .kind = Kind::StaticText, .rect = {636, 226, 15, 20}, .locks = R, .tab = 11,
         .text = "M", .flags = EditorGroup},
        {.number = 79, .name = "E5", .kind = Kind::StaticText, .rect = {680, 226, 15, 20}, .locks = R, .tab = 12,
         .text = "D", .flags = EditorGroup},
        {.number = 80, .name = "E6", .kind = Kind::StaticText, .rect = {723, 226, 15, 20}, .locks = R, .tab = 13,
         .text = "Y", .flags = EditorGroup},
        {.number = 81, .name = "NewExpenseButton", .bind = member<&ExpensesPage::NewExpenseButton>,
         .kind = Kind::PushButton, .rect = {189, 610, 135, 20}, .locks = B, .tab = 14, .text = "New Expense"},
        {.number = 82, .name = "DeleteExpenseButton", .bind = member<&ExpensesPage::DeleteExpenseButton>,
         .kind = Kind::PushButton, .rect = {39, 610, 135, 20}, .locks = B, .tab = 15, .text = "Delete Expense",
         .flags = Disabled},
        {.number = 83, .name = "E2", .kind = Kind::StaticText, .rect = {409, 170, 139, 20}, .locks = R, .tab = 16,
         .text = "Notes:", .flags = EditorGroup},
        {.number = 84, .name = "E3", .kind = Kind::StaticText, .rect = {394, 249, 80, 20}, .locks = R, .tab = 17,
         .text = "Amt. Paid:", .flags = AlignRight | EditorGroup},
        {.number = 86, .name = "TotalExpensesText", .bind = member<&ExpensesPage::TotalExpensesText>,
         .kind = Kind::StaticText, .rect = {409, 481, 348, 136}, .locks = R | B, .tab = 18,
         .flags = Multiline | AlignRight},
        {.number = 87, .name = "ExpenseTypeText", .kind = Kind::StaticText, .rect = {409, 54, 120, 20}, .locks = R,
         .tab = 19, .text = "Expense Type:", .flags = EditorGroup},
        {.number = 88, .name = "ExpenseTypePopupMenu", .bind = member<&ExpensesPage::ExpenseTypePopupMenu>,
         .kind = Kind::PopupMenu, .rect = {511, 54, 243, 21}, .locks = R, .tab = 20, .flags = EditorGroup},
        {.number = 91, .name = "PushButton3", .bind = member<&ExpensesPage::PushButton3>, .kind = Kind::PushButton,
         .rect = {587, 84, 170, 20}, .locks = R, .tab = 21, .text = "Edit Expense Types...", .fontSize = 12},
    };
    // The function-local static array is built once and converts to a span of all 22 rows, so the
    // returned span stays valid for the program's life.
    return rows;
}

// Each control event is connected to the handler named after that control and event.
void ExpensesPage::bindEvents()
{
    KV_ON(ExpensesListBox, &platform::ListBox::lostFocus, ExpensesListBox_LostFocus);
    KV_ON(ExpensesListBox, &platform::ListBox::gotFocus, ExpensesListBox_GotFocus);
    // The sort hook goes through onSortColumn rather than KV_ON because its handler returns a bool
    // to its caller and is registered under a name.
    onSortColumn(ExpensesListBox, "ExpensesListBox_SortColumn",
                 [this](int column) { return ExpensesListBox_SortColumn(column); });
    KV_ON(ExpensesListBox, &platform::ListBox::change, ExpensesListBox_Change);
    // KV_FIELD_GT binds the two text fields, which declare only GotFocus and TextChange handlers.
    // KV_FIELD_LGT binds the amount field and the three date fields, which also declare a
    // LostFocus handler.
    KV_FIELD_GT(ExpenseItemPurchasedEditField);
    KV_FIELD_GT(ExpenseNotesEditField);
    KV_FIELD_LGT(ExpenseAmtPaidEditField);
    KV_FIELD_LGT(ExpenseMonthEditField);
    KV_FIELD_LGT(ExpenseDayEditField);
    KV_FIELD_LGT(ExpenseYearEditField);
    KV_ON(NewExpenseButton, &QPushButton::clicked, NewExpenseButton_Action);
    KV_ON(DeleteExpenseButton, &QPushButton::clicked, DeleteExpenseButton_Action);
    KV_ON(ExpenseTypePopupMenu, &platform::PopupMenu::change, ExpenseTypePopupMenu_Change);
    // PushButton3 is the "Edit Expense Types..." button. The page is that editor's Host, so the
    // calls the editor makes on Done come back to this page's private overrides.
    KV_ON(PushButton3, &QPushButton::clicked, PushButton3_Action);
}
