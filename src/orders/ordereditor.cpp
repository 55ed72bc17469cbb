// The order editor: its text fields and the product-ordered popup. Every
// keystroke is cleaned, stored in the order of the selected row and shown in
// the list cell that displays it, and marks the document changed. The dates
// add caps, the date key, the shipped mark, moving on to the next field and
// re-placing the order by date; the quantity re-prices the order and the
// amount paid refreshes the totals; the user's pick in the popup names the
// order's product and prices it.

#include "orders/orderspage.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/recordlist.h"
#include "orders/orderrows.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/editfield.h"
#include "platform/eventpump.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QLocale>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// A number as plain decimal text that reads back as the same number, with
// no exponent (the amount before it is made money text).
QString plainNumberText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace

// ---- The protocol every field follows ----

void OrdersPage::markDocumentChanged()
{
    mainWindow().enableSaveMenuItem();
}

// The protocol of the plain text fields: guard, clean, store, list cell,
// mark changed.
void OrdersPage::plainFieldChanged(platform::EditField* field, Order::Field value, Cell cell)
{
    if (!editorMayStore())
        return;
    recordlist::cleanAndWriteBack(field, recordlist::CaretAfter::FieldText);
    selectedRecord().setField(value, toBytes(field->text()));
    switch (cell) {
    case Cell::None:
        break;
    case Cell::Number:
        OrdersListBox->setCell(OrdersListBox->listIndex(), 0, field->text());
        break;
    case Cell::Name:
        OrdersListBox->setCell(OrdersListBox->listIndex(), 1,
                               orders::nameCellFromEditor(CustomerFirstNameEditField->text(),
                                                          CustomerLastNameEditField->text()));
        break;
    }
    markDocumentChanged();
}

void OrdersPage::dateFieldChanged(platform::EditField* field, Order::Field value, const DateRule& rule)
{
    if (!editorMayStore())
        return;
    recordlist::cleanAndWriteBack(field, recordlist::CaretAfter::FieldText);
    if (rule.cap > 0 && GlobalModule::textToNumber(field->text()) > rule.cap)
        field->setText(QString::number(rule.cap));
    selectedRecord().setField(value, toBytes(field->text()));
    if (rule.orderDate)
        selectedRecord().updateOrderDateInSeconds();
    if (rule.shipDate)
        OrdersListBox->setCell(OrdersListBox->listIndex(), 2,
                               orders::shippedMarkAfterShipDateEdit(selectedRecord()));
    if (rule.next && field->text().size() == 2 && mainWindow().focusedEditField() == field) {
        platform::EditField* next = this->*rule.next;
        next->setFocus(Qt::OtherFocusReason);
        next->selectRange(0, rule.nextSelection);
    }
    const bool fourCharacterYear = rule.orderYear && field->text().size() == 4;
    if (fourCharacterYear)
        updateTotalIncomeText();
    markDocumentChanged();
    if (fourCharacterYear)
        sortOrders(OrdersListBox->listIndex() + 1);
}

// Leaving an order-date field re-places the order by its date key.
void OrdersPage::orderDateFieldLeft()
{
    try {
        if (OrdersListBox->listIndex() > -1)
            sortOrders(OrdersListBox->listIndex() + 1);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at OrderDateEditField.lostFocus"));
    }
}

// ---- Got focus: every field records itself ----

void OrdersPage::OrderNumberEditField_GotFocus() { editorFieldGotFocus(OrderNumberEditField); }
void OrdersPage::ShippingNumberEditField_GotFocus() { editorFieldGotFocus(ShippingNumberEditField); }
void OrdersPage::CustomerFirstNameEditField_GotFocus() { editorFieldGotFocus(CustomerFirstNameEditField); }
void OrdersPage::CustomerLastNameEditField_GotFocus() { editorFieldGotFocus(CustomerLastNameEditField); }
void OrdersPage::CustomerAddressLine1EditField_GotFocus() { editorFieldGotFocus(CustomerAddressLine1EditField); }
void OrdersPage::CustomerAddressLine2EditField_GotFocus() { editorFieldGotFocus(CustomerAddressLine2EditField); }
void OrdersPage::CityEditField_GotFocus() { editorFieldGotFocus(CityEditField); }
void OrdersPage::StateEditField_GotFocus() { editorFieldGotFocus(StateEditField); }
void OrdersPage::ZipEditField_GotFocus() { editorFieldGotFocus(ZipEditField); }
void OrdersPage::CountryEditField_GotFocus() { editorFieldGotFocus(CountryEditField); }
void OrdersPage::emailAddressEditField_GotFocus() { editorFieldGotFocus(emailAddressEditField); }
void OrdersPage::MonthOrderedEditField_GotFocus() { editorFieldGotFocus(MonthOrderedEditField); }
void OrdersPage::DayOrderedEditField_GotFocus() { editorFieldGotFocus(DayOrderedEditField); }
void OrdersPage::YearOrderedEditField_GotFocus() { editorFieldGotFocus(YearOrderedEditField); }
void OrdersPage::MonthShippedEditField_GotFocus() { editorFieldGotFocus(MonthShippedEditField); }
void OrdersPage::DayShippedEditField_GotFocus() { editorFieldGotFocus(DayShippedEditField); }
void OrdersPage::YearShippedEditField_GotFocus() { editorFieldGotFocus(YearShippedEditField); }
void OrdersPage::QuantityEditField_GotFocus() { editorFieldGotFocus(QuantityEditField); }
void OrdersPage::AmountPaidEditField_GotFocus() { editorFieldGotFocus(AmountPaidEditField); }
void OrdersPage::CustomerCommentEditField_GotFocus() { editorFieldGotFocus(CustomerCommentEditField); }
void OrdersPage::NotesEditField_GotFocus() { editorFieldGotFocus(NotesEditField); }

// ---- The plain text fields ----

void OrdersPage::OrderNumberEditField_TextChange()
{
    plainFieldChanged(OrderNumberEditField, Order::Field::orderNumber, Cell::Number);
}

void OrdersPage::ShippingNumberEditField_TextChange()
{
    plainFieldChanged(ShippingNumberEditField, Order::Field::shippingNumber, Cell::None);
}

void OrdersPage::CustomerFirstNameEditField_TextChange()
{
    plainFieldChanged(CustomerFirstNameEditField, Order::Field::customerFirstName, Cell::Name);
}

void OrdersPage::CustomerLastNameEditField_TextChange()
{
    plainFieldChanged(CustomerLastNameEditField, Order::Field::customerLastName, Cell::Name);
}

void OrdersPage::CustomerAddressLine1EditField_TextChange()
{
    plainFieldChanged(CustomerAddressLine1EditField, Order::Field::customerAddressLine1, Cell::None);
}

void OrdersPage::CustomerAddressLine2EditField_TextChange()
{
    plainFieldChanged(CustomerAddressLine2EditField, Order::Field::CustomerAddressLine2, Cell::None);
}

void OrdersPage::CityEditField_TextChange()
{
    plainFieldChanged(CityEditField, Order::Field::city, Cell::None);
}

void OrdersPage::StateEditField_TextChange()
{
    plainFieldChanged(StateEditField, Order::Field::state, Cell::None);
}

void OrdersPage::ZipEditField_TextChange()
{
    plainFieldChanged(ZipEditField, Order::Field::zip, Cell::None);
}

void OrdersPage::CountryEditField_TextChange()
{
    plainFieldChanged(CountryEditField, Order::Field::country, Cell::None);
}

void OrdersPage::emailAddressEditField_TextChange()
{
    try {
        if (editorMayStore()) {
            recordlist::cleanAndWriteBack(emailAddressEditField, recordlist::CaretAfter::FieldText);
            selectedRecord().setEmailAddress(toBytes(emailAddressEditField->text()));
            mainWindow().enableSaveMenuItem();
        } else {
            // E-Mail Customer follows the field, also while an order is loaded.
            requestMenuUpdate();
        }
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.EMailAddressEditField.TextChange."));
    }
}

// ---- Dates ----

void OrdersPage::MonthOrderedEditField_TextChange()
{
    dateFieldChanged(MonthOrderedEditField, Order::Field::monthOrdered,
                     {12, true, false, &OrdersPage::DayOrderedEditField, 2, false});
}

void OrdersPage::DayOrderedEditField_TextChange()
{
    dateFieldChanged(DayOrderedEditField, Order::Field::dayOrdered,
                     {31, true, false, &OrdersPage::YearOrderedEditField, 4, false});
}

void OrdersPage::YearOrderedEditField_TextChange()
{
    dateFieldChanged(YearOrderedEditField, Order::Field::yearOrdered, {0, true, false, nullptr, 0, true});
}

void OrdersPage::MonthShippedEditField_TextChange()
{
    try {
        dateFieldChanged(MonthShippedEditField, Order::Field::monthShipped,
                         {12, false, true, &OrdersPage::DayShippedEditField, 2, false});
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.MonthShippedEditField.TextChange."));
    }
}

void OrdersPage::DayShippedEditField_TextChange()
{
    dateFieldChanged(DayShippedEditField, Order::Field::dayShipped,
                     {31, false, true, &OrdersPage::YearShippedEditField, 4, false});
}

void OrdersPage::YearShippedEditField_TextChange()
{
    dateFieldChanged(YearShippedEditField, Order::Field::yearShipped, {0, false, true, nullptr, 0, false});
}

void OrdersPage::MonthOrderedEditField_LostFocus() { orderDateFieldLeft(); }
void OrdersPage::DayOrderedEditField_LostFocus() { orderDateFieldLeft(); }
void OrdersPage::YearOrderedEditField_LostFocus() { orderDateFieldLeft(); }

// ---- Quantity, amount paid, comment and notes ----

void OrdersPage::QuantityEditField_TextChange()
{
    if (!editorMayStore())
        return;
    recordlist::cleanAndWriteBack(QuantityEditField, recordlist::CaretAfter::FieldText);
    selectedRecord().setQuantity(toBytes(QuantityEditField->text()));

    // Re-price: the price of the first product named like the popup's
    // choice, times the quantity; shipping is not added here.
    const std::string productName = toBytes(ProductOrderedPopupMenu->text());
    for (const ProductPtr& product : GlobalModule::products) {
        if (GlobalModule::textEquals(product->productName(), productName)) {
            const double amount = GlobalModule::textToNumber(product->price())
                                  * GlobalModule::textToNumber(QuantityEditField->text());
            // Each write raises the amount field's own handler, which stores
            // the amount and refreshes the totals.
            AmountPaidEditField->setText(plainNumberText(amount));
            AmountPaidEditField->setText(
                GlobalModule::convertToDollarAmount(AmountPaidEditField->text(), true));
            break;
        }
        platform::EventPump::pumpIfDue();
    }
    markDocumentChanged();
}

void OrdersPage::AmountPaidEditField_TextChange()
{
    if (!editorMayStore())
        return;
    recordlist::cleanAndWriteBack(AmountPaidEditField, recordlist::CaretAfter::FieldText);
    // Stored as typed less its thousands separators, with as many decimals
    // as typed; the field keeps them until it is left. Only the commas the
    // reading skips go: any other comma ends the number and stays, so the
    // stored text reads as the number the field shows once it is left.
    selectedRecord().setAmountPaid(GlobalModule::withoutThousandsSeparators(toBytes(AmountPaidEditField->text())));
    updateTotalIncomeText();
    markDocumentChanged();
}

void OrdersPage::AmountPaidEditField_LostFocus()
{
    // The field becomes money text; its text change stores it. Thousands
    // commas are read as part of the number, so "1,234.50" stays 1234.50.
    AmountPaidEditField->setText(GlobalModule::convertToDollarAmount(AmountPaidEditField->text(), true));
}

void OrdersPage::CustomerCommentEditField_TextChange()
{
    plainFieldChanged(CustomerCommentEditField, Order::Field::customerComment, Cell::None);
}

void OrdersPage::NotesEditField_TextChange()
{
    plainFieldChanged(NotesEditField, Order::Field::notes, Cell::None);
}

// ---- The product-ordered popup ----

void OrdersPage::refreshProductOrderedPopupMenu()
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    // Raised while the program itself selects popup rows, so that the popup's
    // change handling acts only on the user's pick.
    const QScopedValueRollback programSelection(productPopupProgramSelection_, true);
    try {
        const int kept = ProductOrderedPopupMenu->listIndex();
        ProductOrderedPopupMenu->removeAllRows();
        const int rows = std::min(1000, GlobalModule::products.count());
        for (int i = 1; i <= rows; ++i)
            ProductOrderedPopupMenu->addRow(toQString(GlobalModule::products.at(i)->productName()));
        // The selection follows the position, not the name.
        ProductOrderedPopupMenu->setListIndex(std::min(kept, ProductOrderedPopupMenu->rowCount() - 1));
        if (ProductOrderedPopupMenu->isEnabled() && ProductOrderedPopupMenu->rowCount() > 0
            && ProductOrderedPopupMenu->listIndex() < 0)
            ProductOrderedPopupMenu->setListIndex(0);
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.refreshProductOrderedPopUpMenu"));
    }
}

void OrdersPage::ProductOrderedPopupMenu_Change()
{
    // Only the user's pick: the refill's selections and an order being
    // loaded store nothing.
    if (productPopupProgramSelection_)
        return;
    try {
        if (!editorMayStore())
            return;
        const QString chosen = ProductOrderedPopupMenu->text();
        const std::string chosenBytes = toBytes(chosen);
        selectedRecord().setNameOfProjectOrdered(chosenBytes);
        markDocumentChanged();
        GlobalModule::mostRecentProductNameSelected = chosenBytes;

        double price = 0, shipping = 0;
        for (const ProductPtr& product : GlobalModule::products) {
            if (GlobalModule::textEquals(product->productName(), chosenBytes)) {
                price = GlobalModule::textToNumber(product->price());
                shipping = GlobalModule::textToNumber(product->shipping());
                break;
            }
            platform::EventPump::pumpIfDue();
        }
        const double quantity = GlobalModule::textToNumber(QuantityEditField->text());
        const double amount = price * quantity + shipping * quantity;
        AmountPaidEditField->setText(plainNumberText(amount));
        AmountPaidEditField->setText(GlobalModule::convertToDollarAmount(AmountPaidEditField->text(), true));
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at ProductOrderedPopupMenu.change"));
    }
}

int OrdersPage::productPopupRowCount() const
{
    return ProductOrderedPopupMenu->rowCount();
}

QString OrdersPage::productPopupRowText(int row) const
{
    return ProductOrderedPopupMenu->rowText(row);
}

QString OrdersPage::emailAddressText() const
{
    return emailAddressEditField->text();
}
