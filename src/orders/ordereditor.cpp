// The order editor's text fields: every keystroke is cleaned, stored in the
// order of the selected row and shown in the list cell that displays it, and
// marks the document changed. The dates add caps, the date key, the shipped
// mark, moving on to the next field and re-placing the order by date; the
// quantity re-prices the order and the amount paid refreshes the totals.

#include "mainwindow/mainwindow.h"
#include "orders/orderrows.h"
#include "orders/orderseditor_common.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "platform/listbox.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

using orders::cleanAndWriteBack;
using orders::editorMayStore;
using orders::markDocumentChanged;
using orders::selectedOrder;

namespace {

enum class Cell { None, Number, Name };

// The protocol of the plain text fields: guard, clean, store, list cell,
// mark changed.
void plainFieldChanged(MainWindow& w, platform::EditField* field, std::string Order::*value, Cell cell)
{
    if (!editorMayStore(w))
        return;
    cleanAndWriteBack(field);
    selectedOrder(w).*value = toBytes(field->text());
    switch (cell) {
    case Cell::None:
        break;
    case Cell::Number:
        w.OrdersListBox->setCell(w.OrdersListBox->listIndex(), 0, field->text());
        break;
    case Cell::Name:
        w.OrdersListBox->setCell(w.OrdersListBox->listIndex(), 1,
                                 orders::nameCellFromEditor(w.CustomerFirstNameEditField->text(),
                                                            w.CustomerLastNameEditField->text()));
        break;
    }
    markDocumentChanged(w);
}

// What one date field does beyond the protocol.
struct DateRule {
    int cap = 0;                               // 12 or 31; 0: no cap
    bool orderDate = false;                    // refreshes the date key
    bool shipDate = false;                     // writes the shipped mark
    platform::EditField* next = nullptr;       // moves on at two characters
    int nextSelection = 0;
    bool orderYear = false;                    // totals and re-placing at four characters
};

void dateFieldChanged(MainWindow& w, platform::EditField* field, std::string Order::*value,
                      const DateRule& rule)
{
    if (!editorMayStore(w))
        return;
    cleanAndWriteBack(field);
    if (rule.cap > 0 && GlobalModule::textToNumber(field->text()) > rule.cap)
        field->setText(QString::number(rule.cap));
    selectedOrder(w).*value = toBytes(field->text());
    if (rule.orderDate)
        selectedOrder(w).updateOrderDateInSeconds();
    if (rule.shipDate)
        w.OrdersListBox->setCell(w.OrdersListBox->listIndex(), 2,
                                 orders::shippedMarkAfterShipDateEdit(selectedOrder(w)));
    if (rule.next && field->text().size() == 2 && w.editFieldWithFocus == field) {
        rule.next->setFocus(Qt::OtherFocusReason);
        rule.next->selectRange(0, rule.nextSelection);
    }
    const bool fourCharacterYear = rule.orderYear && field->text().size() == 4;
    if (fourCharacterYear)
        w.updateTotalIncomeText();
    markDocumentChanged(w);
    if (fourCharacterYear)
        w.sortOrders(w.OrdersListBox->listIndex() + 1);
}

// Leaving an order-date field re-places the order by its date key.
void orderDateFieldLeft(MainWindow& w)
{
    try {
        if (w.OrdersListBox->listIndex() > -1)
            w.sortOrders(w.OrdersListBox->listIndex() + 1);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at OrderDateEditField.lostFocus"));
    }
}

} // namespace

// ---- Got focus: every field records itself ----

void MainWindow::OrderNumberEditField_GotFocus() { editFieldWithFocus = OrderNumberEditField; }
void MainWindow::ShippingNumberEditField_GotFocus() { editFieldWithFocus = ShippingNumberEditField; }
void MainWindow::CustomerFirstNameEditField_GotFocus() { editFieldWithFocus = CustomerFirstNameEditField; }
void MainWindow::CustomerLastNameEditField_GotFocus() { editFieldWithFocus = CustomerLastNameEditField; }
void MainWindow::CustomerAddressLine1EditField_GotFocus() { editFieldWithFocus = CustomerAddressLine1EditField; }
void MainWindow::CustomerAddressLine2EditField_GotFocus() { editFieldWithFocus = CustomerAddressLine2EditField; }
void MainWindow::CityEditField_GotFocus() { editFieldWithFocus = CityEditField; }
void MainWindow::StateEditField_GotFocus() { editFieldWithFocus = StateEditField; }
void MainWindow::ZipEditField_GotFocus() { editFieldWithFocus = ZipEditField; }
void MainWindow::CountryEditField_GotFocus() { editFieldWithFocus = CountryEditField; }
void MainWindow::emailAddressEditField_GotFocus() { editFieldWithFocus = emailAddressEditField; }
void MainWindow::MonthOrderedEditField_GotFocus() { editFieldWithFocus = MonthOrderedEditField; }
void MainWindow::DayOrderedEditField_GotFocus() { editFieldWithFocus = DayOrderedEditField; }
void MainWindow::YearOrderedEditField_GotFocus() { editFieldWithFocus = YearOrderedEditField; }
void MainWindow::MonthShippedEditField_GotFocus() { editFieldWithFocus = MonthShippedEditField; }
void MainWindow::DayShippedEditField_GotFocus() { editFieldWithFocus = DayShippedEditField; }
void MainWindow::YearShippedEditField_GotFocus() { editFieldWithFocus = YearShippedEditField; }
void MainWindow::QuantityEditField_GotFocus() { editFieldWithFocus = QuantityEditField; }
void MainWindow::AmountPaidEditField_GotFocus() { editFieldWithFocus = AmountPaidEditField; }
void MainWindow::CustomerCommentEditField_GotFocus() { editFieldWithFocus = CustomerCommentEditField; }
void MainWindow::NotesEditField_GotFocus() { editFieldWithFocus = NotesEditField; }

// ---- The plain text fields ----

void MainWindow::OrderNumberEditField_TextChange()
{
    plainFieldChanged(*this, OrderNumberEditField, &Order::orderNumber, Cell::Number);
}

void MainWindow::ShippingNumberEditField_TextChange()
{
    plainFieldChanged(*this, ShippingNumberEditField, &Order::shippingNumber, Cell::None);
}

void MainWindow::CustomerFirstNameEditField_TextChange()
{
    plainFieldChanged(*this, CustomerFirstNameEditField, &Order::customerFirstName, Cell::Name);
}

void MainWindow::CustomerLastNameEditField_TextChange()
{
    plainFieldChanged(*this, CustomerLastNameEditField, &Order::customerLastName, Cell::Name);
}

void MainWindow::CustomerAddressLine1EditField_TextChange()
{
    plainFieldChanged(*this, CustomerAddressLine1EditField, &Order::customerAddressLine1, Cell::None);
}

void MainWindow::CustomerAddressLine2EditField_TextChange()
{
    plainFieldChanged(*this, CustomerAddressLine2EditField, &Order::CustomerAddressLine2, Cell::None);
}

void MainWindow::CityEditField_TextChange()
{
    plainFieldChanged(*this, CityEditField, &Order::city, Cell::None);
}

void MainWindow::StateEditField_TextChange()
{
    plainFieldChanged(*this, StateEditField, &Order::state, Cell::None);
}

void MainWindow::ZipEditField_TextChange()
{
    plainFieldChanged(*this, ZipEditField, &Order::zip, Cell::None);
}

void MainWindow::CountryEditField_TextChange()
{
    plainFieldChanged(*this, CountryEditField, &Order::country, Cell::None);
}

void MainWindow::emailAddressEditField_TextChange()
{
    try {
        if (editorMayStore(*this)) {
            cleanAndWriteBack(emailAddressEditField);
            selectedOrder(*this).emailAddress = toBytes(emailAddressEditField->text());
            saveMenuItemShouldBeEnabled = true;
        }
        // E-Mail Customer follows the field, also while an order is loaded.
        requestMenuUpdate();
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.EMailAddressEditField.TextChange."));
    }
}

// ---- Dates ----

void MainWindow::MonthOrderedEditField_TextChange()
{
    dateFieldChanged(*this, MonthOrderedEditField, &Order::monthOrdered,
                     {12, true, false, DayOrderedEditField, 2, false});
}

void MainWindow::DayOrderedEditField_TextChange()
{
    dateFieldChanged(*this, DayOrderedEditField, &Order::dayOrdered,
                     {31, true, false, YearOrderedEditField, 4, false});
}

void MainWindow::YearOrderedEditField_TextChange()
{
    dateFieldChanged(*this, YearOrderedEditField, &Order::yearOrdered, {0, true, false, nullptr, 0, true});
}

void MainWindow::MonthShippedEditField_TextChange()
{
    try {
        dateFieldChanged(*this, MonthShippedEditField, &Order::monthShipped,
                         {12, false, true, DayShippedEditField, 2, false});
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.MonthShippedEditField.TextChange."));
    }
}

void MainWindow::DayShippedEditField_TextChange()
{
    dateFieldChanged(*this, DayShippedEditField, &Order::dayShipped,
                     {31, false, true, YearShippedEditField, 4, false});
}

void MainWindow::YearShippedEditField_TextChange()
{
    dateFieldChanged(*this, YearShippedEditField, &Order::yearShipped, {0, false, true, nullptr, 0, false});
}

void MainWindow::MonthOrderedEditField_LostFocus() { orderDateFieldLeft(*this); }
void MainWindow::DayOrderedEditField_LostFocus() { orderDateFieldLeft(*this); }
void MainWindow::YearOrderedEditField_LostFocus() { orderDateFieldLeft(*this); }

// ---- Quantity, amount paid, comment and notes ----

void MainWindow::QuantityEditField_TextChange()
{
    if (!editorMayStore(*this))
        return;
    cleanAndWriteBack(QuantityEditField);
    selectedOrder(*this).quantity = toBytes(QuantityEditField->text());

    // Re-price: the price of the first product named like the popup's
    // choice, times the quantity; shipping is not added here.
    const std::string productName = toBytes(ProductOrderedPopupMenu->text());
    for (const ProductPtr& product : GlobalModule::products) {
        if (GlobalModule::textEquals(product->productName, productName)) {
            const double amount = GlobalModule::textToNumber(product->price)
                                  * GlobalModule::textToNumber(QuantityEditField->text());
            // Each write raises the amount field's own handler, which stores
            // the amount and refreshes the totals.
            AmountPaidEditField->setText(orders::plainNumberText(amount));
            AmountPaidEditField->setText(
                GlobalModule::convertToDollarAmount(AmountPaidEditField->text(), true));
            break;
        }
        platform::EventPump::pumpIfDue();
    }
    markDocumentChanged(*this);
}

void MainWindow::AmountPaidEditField_TextChange()
{
    if (!editorMayStore(*this))
        return;
    cleanAndWriteBack(AmountPaidEditField);
    QString amount = AmountPaidEditField->text();
    amount.remove(QLatin1Char(','));
    selectedOrder(*this).amountPaid = toBytes(amount);
    updateTotalIncomeText();
    markDocumentChanged(*this);
}

void MainWindow::AmountPaidEditField_LostFocus()
{
    // The field becomes money text; its text change stores it. Thousands
    // commas are read as part of the number, so "1,234.50" stays 1234.50.
    QString typed = AmountPaidEditField->text();
    typed.remove(QLatin1Char(','));
    AmountPaidEditField->setText(GlobalModule::convertToDollarAmount(typed, true));
}

void MainWindow::CustomerCommentEditField_TextChange()
{
    plainFieldChanged(*this, CustomerCommentEditField, &Order::customerComment, Cell::None);
}

void MainWindow::NotesEditField_TextChange()
{
    plainFieldChanged(*this, NotesEditField, &Order::notes, Cell::None);
}
