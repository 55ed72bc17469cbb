// Stand-ins for the products and expenses workspace's methods of MainWindow,
// doing the least the main window frame relies on: the list refills, the
// create and delete methods, the lists' focus and change handlers, and the
// editor fields' got-focus handlers. The products and expenses workspace
// replaces this file with the real thing.

#include "mainwindow/mainwindow.h"
#include "mainwindow/reallydeleteitemdialog.h"

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

// A products row shows the item number in column 0 and the product name in column 1.
QStringList productRow(const Product& p)
{
    return {toQString(p.ItemNumber), toQString(p.productName)};
}

QStringList expenseRow(const Expense& e)
{
    // An expense with an empty description shows "Unnamed Expense" so its row is never blank;
    // column 1 is the amount paid.
    const QString item = e.ExpenseItemPurchased.empty() ? QStringLiteral("Unnamed Expense")
                                                        : toQString(e.ExpenseItemPurchased);
    return {item, toQString(e.amountPaid)};
}

// Deletes the selected rows' records after the confirmation question.
template <typename List>
bool deleteSelected(MainWindow* w, platform::ListBox* list, List& records)
{
    // The question is asked only when at least one record exists. Its answer comes back through
    // GlobalModule::reallyDeleteItem, not as a return value.
    if (records.count() >= 1)
        ReallyDeleteItemDialog::showModalWithin(w);
    if (!GlobalModule::reallyDeleteItem)
        return false;
    // The flag is reset so the next delete has to be confirmed again.
    GlobalModule::reallyDeleteItem = false;
    std::vector<int> indexes;
    // List rows count from 0 and the records from 1, so each row is shifted. Selected rows 0 and 2
    // remove records 1 and 3.
    for (int row : list->selectedRows())
        indexes.push_back(row + 1);
    records.removeIndexes(indexes);
    return true;
}

} // namespace

void MainWindow::refreshProductsListBox()
{
    try {
        // The list is emptied, then refilled in one addRows call built from every product in
        // order.
        ProductsListBox->deleteAllRows();
        std::vector<platform::ListRowModel::Row> rows;
        for (const ProductPtr& p : GlobalModule::products)
            rows.push_back({productRow(*p), 0});
        ProductsListBox->addRows(std::move(rows));
        // Row 0 is selected only when rows exist, and the Delete button is enabled only then; an
        // empty list gets no selection and a disabled button.
        if (ProductsListBox->rowCount() > 0) {
            ProductsListBox->setListIndex(0);
            DeleteProductButton->setEnabled(true);
        } else {
            ProductsListBox->setListIndex(-1);
            DeleteProductButton->setEnabled(false);
        }
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at refreshProductsListBox."));
    }
}

void MainWindow::refreshExpensesListBox()
{
    try {
        ExpensesListBox->deleteAllRows();
        std::vector<platform::ListRowModel::Row> rows;
        for (const ExpensePtr& e : GlobalModule::expenses)
            rows.push_back({expenseRow(*e), 0});
        ExpensesListBox->addRows(std::move(rows));
        if (ExpensesListBox->rowCount() > 0) {
            ExpensesListBox->setListIndex(0);
            DeleteExpenseButton->setEnabled(true);
        } else {
            ExpensesListBox->setListIndex(-1);
            DeleteExpenseButton->setEnabled(false);
        }
        // The total text is updated after every refill; updateTotalExpensesText writes a text only
        // for an empty list.
        updateTotalExpensesText();
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at refreshExpensesListBox."));
    }
}

void MainWindow::createNewProduct()
{
    try {
        // A new product's item number is one more than the current count: with 3 products it is
        // "4".
        auto product = std::make_shared<Product>(std::to_string(GlobalModule::products.count() + 1));
        product->productName = "Untitled Product";
        GlobalModule::products.append(product);
        ProductsListBox->addRow(productRow(*product));
        // The appended product becomes the selected last row before the popup is refilled and
        // focus goes to the number field.
        ProductsListBox->setListIndex(ProductsListBox->rowCount() - 1);
        refreshProductOrderedPopupMenu();
        enableSaveMenuItem();
        ProductNumberEditField->setFocus();
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at CreateNewProduct"));
    }
}

void MainWindow::createNewExpense()
{
    try {
        auto expense = std::make_shared<Expense>(1);
        GlobalModule::expenses.append(expense);
        ExpensesListBox->addRow(expenseRow(*expense));
        ExpensesListBox->setListIndex(ExpensesListBox->rowCount() - 1);
        enableSaveMenuItem();
        ExpenseItemPurchasedEditField->setFocus();
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at CreateNewExpense"));
    }
}

void MainWindow::deleteProduct()
{
    try {
        // The selection is read before the delete because refreshProductsListBox resets it to row
        // 0. It is then clamped to the rows left: 5 remembered with 3 rows left selects row 2.
        const int remembered = ProductsListBox->listIndex();
        if (deleteSelected(this, ProductsListBox, GlobalModule::products)) {
            // The most recent product name is cleared, since that product may no longer exist.
            GlobalModule::mostRecentProductNameSelected.clear();
            refreshProductOrderedPopupMenu();
            refreshProductsListBox();
            if (ProductsListBox->rowCount() > 0)
                ProductsListBox->setListIndex(std::min(remembered, ProductsListBox->rowCount() - 1));
            // The found items and the position in them are reset after the records shift.
            itemsFound.clear();
            currentItemFound = 0;
            enableSaveMenuItem();
        }
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at DeleteproductButton"));
    }
}

void MainWindow::deleteExpense()
{
    try {
        const int remembered = ExpensesListBox->listIndex();
        // As for products, the selection taken before the delete is put back, clamped to the last
        // row that remains.
        if (deleteSelected(this, ExpensesListBox, GlobalModule::expenses)) {
            refreshExpensesListBox();
            if (ExpensesListBox->rowCount() > 0)
                ExpensesListBox->setListIndex(std::min(remembered, ExpensesListBox->rowCount() - 1));
            itemsFound.clear();
            currentItemFound = 0;
            enableSaveMenuItem();
        }
        if (GlobalModule::expenses.count() < 2)
            DeleteExpenseButton->setEnabled(false);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at DeleteExpenseButton"));
    }
}

void MainWindow::disableProductEditFields() {}
void MainWindow::enableProductEditFields() {}
void MainWindow::disableExpenseEditFields() {}
void MainWindow::enableExpenseEditFields() {}

// Only the empty list writes a text, a zero total; otherwise the text is left as it was.
void MainWindow::updateTotalExpensesText()
{
    if (ExpensesListBox->rowCount() == 0)
        TotalExpensesText->setText(QStringLiteral("Total expenses: $0.00"));
}

void MainWindow::sortExpenses(int) {}
void MainWindow::makeAppropriateExpensesBold() {}

// Returns true for any column.
bool MainWindow::ProductsListBox_SortColumn(int)
{
    return true;
}

void MainWindow::ProductsListBox_Open()
{
    ProductsListBox->setHeading(0, QStringLiteral("Product #"));
    ProductsListBox->setHeading(1, QStringLiteral("Product Name"));
}

void MainWindow::ProductsListBox_LostFocus()
{
    productsListBoxHasFocus = false;
    requestMenuUpdate();
}

void MainWindow::ProductsListBox_GotFocus()
{
    productsListBoxHasFocus = true;
    requestMenuUpdate();
}

void MainWindow::ProductsListBox_Change()
{
    // An empty selection in a non-empty list becomes the last row. This call then returns without
    // loading any field.
    if (ProductsListBox->listIndex() == -1 && ProductsListBox->rowCount() > 0) {
        ProductsListBox->setListIndex(ProductsListBox->rowCount() - 1);
        return;
    }
    if (ProductsListBox->selCount() == 1) {
        // productIsLoading is true only while the fields are written from the record.
        productIsLoading = true;
        // listIndex counts from 0 and products from 1, hence the +1.
        const Product& p = *GlobalModule::products[ProductsListBox->listIndex() + 1];
        ProductNumberEditField->setText(toQString(p.ItemNumber));
        ProductNameEditField->setText(toQString(p.productName));
        ProductPriceEditField->setText(toQString(p.price));
        productIsLoading = false;
        requestMenuUpdate();
    }
}

void MainWindow::ExpensesListBox_LostFocus()
{
    expensesListBoxHasFocus = false;
    requestMenuUpdate();
}

void MainWindow::ExpensesListBox_GotFocus()
{
    expensesListBoxHasFocus = true;
    requestMenuUpdate();
}

void MainWindow::ExpensesListBox_Open()
{
    ExpensesListBox->setHeading(0, QStringLiteral("Description"));
    ExpensesListBox->setHeading(1, QStringLiteral("Amount"));
}

bool MainWindow::ExpensesListBox_SortColumn(int)
{
    return true;
}

void MainWindow::ExpensesListBox_Change()
{
    // As with products, a lost selection is turned into the last row and nothing is loaded in this
    // call.
    if (ExpensesListBox->listIndex() == -1 && ExpensesListBox->rowCount() > 0) {
        ExpensesListBox->setListIndex(ExpensesListBox->rowCount() - 1);
        return;
    }
    if (ExpensesListBox->selCount() == 1) {
        expenseIsLoading = true;
        // The selected row, shifted by one, picks the one-based expense whose description and
        // amount fill the fields.
        const Expense& e = *GlobalModule::expenses[ExpensesListBox->listIndex() + 1];
        ExpenseItemPurchasedEditField->setText(toQString(e.ExpenseItemPurchased));
        ExpenseAmtPaidEditField->setText(toQString(e.amountPaid));
        expenseIsLoading = false;
        requestMenuUpdate();
    }
}

// Each listed field gets a GotFocus handler that records it in editFieldWithFocus and an empty
// TextChange handler.
#define KV_EDITOR_FIELD(field)                                          \
    void MainWindow::field##_GotFocus() { editFieldWithFocus = field; } \
    void MainWindow::field##_TextChange() {}
KV_EDITOR_FIELD(ProductNumberEditField)
KV_EDITOR_FIELD(ProductPriceEditField)
KV_EDITOR_FIELD(ProductShippingEditField)
KV_EDITOR_FIELD(DiscountPriceEditField)
KV_EDITOR_FIELD(DiscountShippingEditField)
KV_EDITOR_FIELD(ProductNameEditField)
KV_EDITOR_FIELD(ProductDescriptionEditField)
KV_EDITOR_FIELD(ExpenseItemPurchasedEditField)
KV_EDITOR_FIELD(ExpenseNotesEditField)
KV_EDITOR_FIELD(ExpenseAmtPaidEditField)
KV_EDITOR_FIELD(ExpenseMonthEditField)
KV_EDITOR_FIELD(ExpenseDayEditField)
KV_EDITOR_FIELD(ExpenseYearEditField)
#undef KV_EDITOR_FIELD

void MainWindow::ProductPriceEditField_LostFocus() {}
void MainWindow::ProductShippingEditField_LostFocus() {}
void MainWindow::DiscountPriceEditField_LostFocus() {}
void MainWindow::DiscountShippingEditField_LostFocus() {}
void MainWindow::ProductNameEditField_LostFocus() {}
void MainWindow::ExpenseAmtPaidEditField_LostFocus() {}
void MainWindow::ExpenseMonthEditField_LostFocus() {}
void MainWindow::ExpenseDayEditField_LostFocus() {}
void MainWindow::ExpenseYearEditField_LostFocus() {}

// Each button handler only forwards to the matching create or delete method.
void MainWindow::NewProductButton_Action()
{
    createNewProduct();
}

void MainWindow::DeleteProductButton_Action()
{
    deleteProduct();
}

void MainWindow::DiscontinuedCheckBox_Action() {}

void MainWindow::NewExpenseButton_Action()
{
    createNewExpense();
}

void MainWindow::DeleteExpenseButton_Action()
{
    deleteExpense();
}

void MainWindow::ExpenseTypePopupMenu_Change()
{
    // Nothing is stored before the open sequence has finished.
}

// Does nothing.
void MainWindow::PushButton3_Action() {}
