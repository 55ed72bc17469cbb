// The Expenses tab: its rows of the layout table, the binding of its control
// events, and the least the main window relies on of the expenses list.

#include "products_expenses/expensespage.h"
#include "products_expenses/recordliststandin.h"

#include "mainwindow/mainwindow.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

QStringList expenseRow(const Expense& e)
{
    const QString item = e.ExpenseItemPurchased().empty() ? QStringLiteral("Unnamed Expense")
                                                        : toQString(e.ExpenseItemPurchased());
    return {item, toQString(e.amountPaid())};
}

} // namespace

ExpensesPage::ExpensesPage(MainWindow& window, QWidget* content) : ExpensesPageInterface(window, content)
{
    setObjectName(QStringLiteral("ExpensesPage"));
}

ExpensesPage::~ExpensesPage() = default;

std::span<const controltable::Row> ExpensesPage::layoutTable() const
{
    using namespace controltable;
    static const Row rows[] = {
        {.number = 67, .name = "ExpensesListBox", .bind = member<&ExpensesPage::ExpensesListBox>,
         .kind = Kind::ListBox, .rect = {39, 54, 343, 540}, .locks = L | T | R | B, .tab = 0,
         .help = "Select an expense to view its details", .columns = "*,75"},
        {.number = 68, .name = "ExpenseItemPurchasedEditField",
         .bind = member<&ExpensesPage::ExpenseItemPurchasedEditField>, .kind = Kind::EditField,
         .rect = {409, 140, 348, 22}, .locks = R, .tab = 1},
        {.number = 69, .name = "ExpenseNotesEditField", .bind = member<&ExpensesPage::ExpenseNotesEditField>,
         .kind = Kind::EditField, .rect = {409, 196, 348, 22}, .locks = R, .tab = 2},
        {.number = 70, .name = "ExpenseAmtPaidEditField", .bind = member<&ExpensesPage::ExpenseAmtPaidEditField>,
         .kind = Kind::EditField, .rect = {480, 249, 70, 22}, .locks = R, .tab = 3, .flags = AlignRight},
        {.number = 71, .name = "ExpenseMonthEditField", .bind = member<&ExpensesPage::ExpenseMonthEditField>,
         .kind = Kind::EditField, .rect = {629, 249, 25, 22}, .locks = R, .tab = 4, .flags = AlignRight,
         .maxLength = 2},
        {.number = 72, .name = "ExpenseDayEditField", .bind = member<&ExpensesPage::ExpenseDayEditField>,
         .kind = Kind::EditField, .rect = {672, 249, 25, 22}, .locks = R, .tab = 5, .flags = AlignRight,
         .maxLength = 2},
        {.number = 73, .name = "ExpenseYearEditField", .bind = member<&ExpensesPage::ExpenseYearEditField>,
         .kind = Kind::EditField, .rect = {715, 249, 42, 22}, .locks = R, .tab = 6, .flags = AlignRight,
         .maxLength = 4},
        {.number = 74, .name = "E1", .kind = Kind::StaticText, .rect = {409, 114, 139, 20}, .locks = R, .tab = 7,
         .text = "Description:"},
        {.number = 75, .name = "E7", .kind = Kind::StaticText, .rect = {590, 249, 40, 20}, .locks = R, .tab = 8,
         .text = "Date:"},
        {.number = 76, .name = "E8", .kind = Kind::StaticText, .rect = {661, 249, 15, 20}, .locks = R, .tab = 9,
         .text = "/"},
        {.number = 77, .name = "E9", .kind = Kind::StaticText, .rect = {703, 249, 15, 20}, .locks = R, .tab = 10,
         .text = "/"},
        {.number = 78, .name = "E4", .kind = Kind::StaticText, .rect = {636, 226, 15, 20}, .locks = R, .tab = 11,
         .text = "M"},
        {.number = 79, .name = "E5", .kind = Kind::StaticText, .rect = {680, 226, 15, 20}, .locks = R, .tab = 12,
         .text = "D"},
        {.number = 80, .name = "E6", .kind = Kind::StaticText, .rect = {723, 226, 15, 20}, .locks = R, .tab = 13,
         .text = "Y"},
        {.number = 81, .name = "NewExpenseButton", .bind = member<&ExpensesPage::NewExpenseButton>,
         .kind = Kind::PushButton, .rect = {189, 610, 135, 20}, .locks = B, .tab = 14, .text = "New Expense"},
        {.number = 82, .name = "DeleteExpenseButton", .bind = member<&ExpensesPage::DeleteExpenseButton>,
         .kind = Kind::PushButton, .rect = {39, 610, 135, 20}, .locks = B, .tab = 15, .text = "Delete Expense",
         .flags = Disabled},
        {.number = 83, .name = "E2", .kind = Kind::StaticText, .rect = {409, 170, 139, 20}, .locks = R, .tab = 16,
         .text = "Notes:"},
        {.number = 84, .name = "E3", .kind = Kind::StaticText, .rect = {394, 249, 80, 20}, .locks = R, .tab = 17,
         .text = "Amt. Paid:", .flags = AlignRight},
        {.number = 86, .name = "TotalExpensesText", .bind = member<&ExpensesPage::TotalExpensesText>,
         .kind = Kind::StaticText, .rect = {409, 481, 348, 136}, .locks = R | B, .tab = 18,
         .flags = Multiline | AlignRight},
        {.number = 87, .name = "ExpenseTypeText", .kind = Kind::StaticText, .rect = {409, 54, 120, 20}, .locks = R,
         .tab = 19, .text = "Expense Type:"},
        {.number = 88, .name = "ExpenseTypePopupMenu", .bind = member<&ExpensesPage::ExpenseTypePopupMenu>,
         .kind = Kind::PopupMenu, .rect = {511, 54, 243, 21}, .locks = R, .tab = 20},
        {.number = 91, .name = "PushButton3", .bind = member<&ExpensesPage::PushButton3>, .kind = Kind::PushButton,
         .rect = {587, 84, 170, 20}, .locks = R, .tab = 21, .text = "Edit Expense Types...", .fontSize = 12},    };
    return rows;
}

void ExpensesPage::bindEvents()
{
    KV_ON(ExpensesListBox, &platform::ListBox::lostFocus, ExpensesListBox_LostFocus);
    KV_ON(ExpensesListBox, &platform::ListBox::gotFocus, ExpensesListBox_GotFocus);
    onSortColumn(ExpensesListBox, "ExpensesListBox_SortColumn",
                 [this](int column) { return ExpensesListBox_SortColumn(column); });
    KV_ON(ExpensesListBox, &platform::ListBox::change, ExpensesListBox_Change);
    KV_FIELD_GT(ExpenseItemPurchasedEditField);
    KV_ON(ExpenseNotesEditField, &QLineEdit::textChanged, ExpenseNotesEditField_TextChange);
    KV_ON(ExpenseNotesEditField, &platform::EditField::gotFocus, ExpenseNotesEditField_GotFocus);
    KV_ON(ExpenseAmtPaidEditField, &platform::EditField::lostFocus, ExpenseAmtPaidEditField_LostFocus);
    KV_ON(ExpenseAmtPaidEditField, &QLineEdit::textChanged, ExpenseAmtPaidEditField_TextChange);
    KV_ON(ExpenseAmtPaidEditField, &platform::EditField::gotFocus, ExpenseAmtPaidEditField_GotFocus);
    KV_FIELD_LGT(ExpenseMonthEditField);
    KV_FIELD_LGT(ExpenseDayEditField);
    KV_FIELD_LGT(ExpenseYearEditField);
    KV_ON(NewExpenseButton, &QPushButton::clicked, NewExpenseButton_Action);
    KV_ON(DeleteExpenseButton, &QPushButton::clicked, DeleteExpenseButton_Action);
    KV_ON(ExpenseTypePopupMenu, &platform::PopupMenu::change, ExpenseTypePopupMenu_Change);
    KV_ON(PushButton3, &QPushButton::clicked, PushButton3_Action);
}

// ---- The expense type popup ----

void ExpensesPage::clearExpenseTypePopup()
{
    ExpenseTypePopupMenu->removeAllRows();
}

void ExpensesPage::addExpenseTypePopupRow(const QString& name)
{
    ExpenseTypePopupMenu->addRow(name);
}

// ---- The list ----

void ExpensesPage::refreshExpensesListBox()
{
    try {
        std::vector<platform::ListRowModel::Row> rows;
        for (const ExpensePtr& e : GlobalModule::expenses)
            rows.push_back({expenseRow(*e), 0});
        products_expenses::refill(ExpensesListBox, DeleteExpenseButton, std::move(rows));
        updateTotalExpensesText();
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at refreshExpensesListBox."));
    }
}

void ExpensesPage::createNewExpense()
{
    try {
        auto expense = std::make_shared<Expense>(1);
        GlobalModule::expenses.append(expense);
        ExpensesListBox->addRow(expenseRow(*expense));
        ExpensesListBox->setListIndex(ExpensesListBox->rowCount() - 1);
        mainWindow().enableSaveMenuItem();
        ExpenseItemPurchasedEditField->setFocus();
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at CreateNewExpense"));
    }
}

void ExpensesPage::deleteExpense()
{
    try {
        const int remembered = ExpensesListBox->listIndex();
        if (products_expenses::deleteSelected(mainWindow(), ExpensesListBox, GlobalModule::expenses)) {
            refreshExpensesListBox();
            products_expenses::afterDeletion(mainWindow(), ExpensesListBox, remembered);
        }
        if (GlobalModule::expenses.count() < 2)
            DeleteExpenseButton->setEnabled(false);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at DeleteExpenseButton"));
    }
}

void ExpensesPage::disableExpenseEditFields() {}
void ExpensesPage::enableExpenseEditFields() {}

void ExpensesPage::updateTotalExpensesText()
{
    if (ExpensesListBox->rowCount() == 0)
        TotalExpensesText->setText(QStringLiteral("Total expenses: $0.00"));
}

void ExpensesPage::sortExpenses(int) {}
void ExpensesPage::makeAppropriateExpensesBold() {}

void ExpensesPage::ExpensesListBox_LostFocus()
{
    listFocusChanged(false);
}

void ExpensesPage::ExpensesListBox_GotFocus()
{
    listFocusChanged(true);
}

void ExpensesPage::ExpensesListBox_Open()
{
    ExpensesListBox->setHeading(0, QStringLiteral("Description"));
    ExpensesListBox->setHeading(1, QStringLiteral("Amount"));
}

bool ExpensesPage::ExpensesListBox_SortColumn(int column)
{
    return keepListOrder(column);
}

void ExpensesPage::ExpensesListBox_Change()
{
    if (products_expenses::reselectLastRowWhenEmptied(ExpensesListBox))
        return;
    if (ExpensesListBox->selCount() == 1) {
        expenseIsLoading_ = true;
        const Expense& e = *GlobalModule::expenses[ExpensesListBox->listIndex() + 1];
        ExpenseItemPurchasedEditField->setText(toQString(e.ExpenseItemPurchased()));
        ExpenseAmtPaidEditField->setText(toQString(e.amountPaid()));
        expenseIsLoading_ = false;
        requestMenuUpdate();
    }
}

// ---- The editor (still to be built) ----

#define KV_EDITOR_FIELD(field)                                                  \
    void ExpensesPage::field##_GotFocus() { editorFieldGotFocus(field); }      \
    void ExpensesPage::field##_TextChange() {}
KV_EDITOR_FIELD(ExpenseItemPurchasedEditField)
KV_EDITOR_FIELD(ExpenseNotesEditField)
KV_EDITOR_FIELD(ExpenseAmtPaidEditField)
KV_EDITOR_FIELD(ExpenseMonthEditField)
KV_EDITOR_FIELD(ExpenseDayEditField)
KV_EDITOR_FIELD(ExpenseYearEditField)
#undef KV_EDITOR_FIELD

void ExpensesPage::ExpenseAmtPaidEditField_LostFocus() {}
void ExpensesPage::ExpenseMonthEditField_LostFocus() {}
void ExpensesPage::ExpenseDayEditField_LostFocus() {}
void ExpensesPage::ExpenseYearEditField_LostFocus() {}

void ExpensesPage::NewExpenseButton_Action()
{
    createNewExpense();
}

void ExpensesPage::DeleteExpenseButton_Action()
{
    deleteExpense();
}

void ExpensesPage::ExpenseTypePopupMenu_Change()
{
    // Nothing is stored before the open sequence has finished.
}

void ExpensesPage::PushButton3_Action() {}
