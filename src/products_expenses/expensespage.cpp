// The Expenses tab: its rows of the layout table, the binding of its control
// events, the expenses list with its refill and bold rows, the expense
// editor's handlers, creating, deleting and re-placing expenses, the expense
// totals, and what the expense type editor asks of the tab.

#include "products_expenses/expensespage.h"

#include "mainwindow/mainwindow.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "products_expenses/editortext.h"
#include "products_expenses/expenseplacement.h"
#include "products_expenses/expenserows.h"
#include "products_expenses/recordlist.h"
#include "store/expensetypes.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

const Expense& expenseAt(int i)
{
    return products_expenses::recordAt(GlobalModule::expenses, i);
}

// The text of one cell of a refilled row: row r shows expense r + 1.
QString refilledCellText(int row, int column)
{
    const Expense& e = expenseAt(row + 1);
    return column == 0 ? expenses::descriptionCellText(e) : expenses::amountCellText(e);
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
    KV_FIELD_GT(ExpenseNotesEditField);
    KV_FIELD_LGT(ExpenseAmtPaidEditField);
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
    const products_expenses::ProgramSelection programSelection(popupProgramSelection_);
    ExpenseTypePopupMenu->removeAllRows();
}

void ExpensesPage::addExpenseTypePopupRow(const QString& name)
{
    const products_expenses::ProgramSelection programSelection(popupProgramSelection_);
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
        const bool usersPick = popupProgramSelection_ == 0 && !expenseIsLoading_;
        if (!usersPick)
            return;
        if (mainWindow().companyIsOpen() && ExpensesListBox->listIndex() != -1
            && ExpenseTypePopupMenu->listIndex() != -1) {
            selectedExpense().setExpenseType(currentType());
            markDocumentChanged();
            showBoldRowsAndTotals();
        } else {
            makeAppropriateExpensesBold();
        }
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at ExpenseTypePopUpMenu.change"));
    }
}

// ---- The list ----

void ExpensesPage::ExpensesListBox_Open()
{
    ExpensesListBox->setHeading(0, QStringLiteral("Description"));
    ExpensesListBox->setHeading(1, QStringLiteral("Amt. Paid"));
    ExpensesListBox->setColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // Refilled rows make their texts from the expenses when they are shown.
    ExpensesListBox->setCellSource(&refilledCellText);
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
        products_expenses::refillRows(
            ExpensesListBox, [] { return GlobalModule::expenses.count(); }, [](int i) { (void)expenseAt(i); },
            {products_expenses::showsRefillProgress(count, mainWindow().currentTab() == 1),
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
        const int row = products_expenses::rowToLoad(ExpensesListBox, [this] { disableExpenseEditFields(); });
        if (row < 0)
            return;
        {
            const products_expenses::RaisedFlag loading(expenseIsLoading_);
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
                const products_expenses::ProgramSelection programSelection(popupProgramSelection_);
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
    const expenses::ExpenseTotals sums = expenses::sumExpensesAndBoldRows(GlobalModule::expenses, selected, type, bold);
    applyBoldRows(bold);
    showTotals(expenses::expenseTotalsText(sums));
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
    products_expenses::setControlsEnabled(controlsWith(EditorGroup), true);
}

void ExpensesPage::disableExpenseEditFields()
{
    products_expenses::setControlsEnabled(controlsWith(EditorGroup), false);
}

// ---- The editor's fields ----

bool ExpensesPage::editorMayStore() const
{
    return ExpensesListBox->listIndex() != -1 && !expenseIsLoading_;
}

Expense& ExpensesPage::selectedExpense() const
{
    return products_expenses::recordAt(GlobalModule::expenses, ExpensesListBox->listIndex() + 1);
}

void ExpensesPage::markDocumentChanged()
{
    mainWindow().enableSaveMenuItem();
}

bool ExpensesPage::storeField(platform::EditField* field, Expense::Field value, const char* cap)
{
    if (!editorMayStore())
        return false;
    const QString cleaned = GlobalModule::removeGarbageCharacters(field->text());
    if (cleaned != field->text()) {
        // Runs this handler again, nested, with the cleaned text.
        field->setText(cleaned);
        field->setCursorPosition(int(cleaned.size()));
    }
    if (cap) {
        const QString capped = std::string_view(cap) == "12" ? products_expenses::cappedMonthText(field->text())
                                                             : products_expenses::cappedDayText(field->text());
        if (capped != field->text())
            field->setText(capped);
    }
    selectedExpense().setField(value, toBytes(field->text()));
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

void ExpensesPage::datePartChanged(platform::EditField* field, Expense::Field value, const char* cap,
                                   platform::EditField* next, int selection)
{
    if (!storeField(field, value, cap))
        return;
    selectedExpense().updateExpenseDateInSeconds();
    advanceDate(field, next, selection);
    markDocumentChanged();
}

void ExpensesPage::ExpenseMonthEditField_TextChange()
{
    datePartChanged(ExpenseMonthEditField, Expense::Field::ExpenseMonth, "12", ExpenseDayEditField, 2);
}

void ExpensesPage::ExpenseDayEditField_TextChange()
{
    datePartChanged(ExpenseDayEditField, Expense::Field::ExpenseDay, "31", ExpenseYearEditField, 4);
}

void ExpensesPage::ExpenseYearEditField_TextChange()
{
    if (!storeField(ExpenseYearEditField, Expense::Field::ExpenseYear))
        return;
    selectedExpense().updateExpenseDateInSeconds();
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

// ---- Totals ----

void ExpensesPage::showTotals(QString text)
{
    // Lines end with carriage returns; the label shows each as a line break
    // (the last one adds no empty line).
    if (text.endsWith(QChar(13)))
        text.chop(1);
    text.replace(QChar(13), QChar(10));
    TotalExpensesText->setText(text);
}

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
            showTotals(expenses::emptyExpenseTotalsText());
        else
            showTotals(expenses::expenseTotalsText(GlobalModule::expenses, ExpensesListBox->listIndex() + 1, type));
        ++totalsRefreshes_;
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.updateTotalExpensesText"));
    }
}

// ---- Creating, deleting and re-placing ----

void ExpensesPage::NewExpenseButton_Action()
{
    createNewExpense();
}

void ExpensesPage::DeleteExpenseButton_Action()
{
    deleteExpense();
}

void ExpensesPage::createNewExpense()
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    try {
        GlobalModule::expenses.append(std::make_shared<Expense>(0));
        const int count = GlobalModule::expenses.count();
        ExpensesListBox->addRow(QStringList{expenses::unnamedExpenseText(), QString()});
        const int row = ExpensesListBox->rowCount() - 1;
        ExpensesListBox->setListIndex(row);
        products_expenses::scrollRowToTop(ExpensesListBox, row);
        sortExpenses(count);
        mainWindow().enableSaveMenuItem();
        ExpenseItemPurchasedEditField->setFocus();
        if (GlobalModule::expenses.count() > 1 && ExpensesListBox->listIndex() != -1)
            DeleteExpenseButton->setEnabled(true);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at CreateNewExpense"));
    }
}

void ExpensesPage::deleteExpense()
{
    try {
        products_expenses::deleteSelectedRows(
            mainWindow(), ExpensesListBox,
            {[] { return GlobalModule::expenses.count(); },
             [](std::vector<int> doomed) { GlobalModule::expenses.removeIndexes(std::move(doomed)); },
             [this] { refreshExpensesListBox(); }});
        if (GlobalModule::expenses.count() < 2)
            DeleteExpenseButton->setEnabled(false);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at DeleteExpenseButton"));
    }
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
            const products_expenses::RaisedFlag follows(selectionFollows_);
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
    return products_expenses::scrollPosition(ExpensesListBox);
}

void ExpensesPage::refillExpenseTypePopup()
{
    const products_expenses::ProgramSelection programSelection(popupProgramSelection_);
    ExpenseTypePopupMenu->removeAllRows();
    QStringList names;
    names.reserve(GlobalModule::expenseTypes.count());
    for (const std::string& name : GlobalModule::expenseTypes)
        names << toQString(name);
    ExpenseTypePopupMenu->addRows(names);
}

void ExpensesPage::refillExpensesList()
{
    const products_expenses::RaisedFlag follows(selectionFollows_);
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
    products_expenses::scrollRowToTop(ExpensesListBox, position);
}
