// The orders list: its headings and cells, heading clicks, focus flag, the
// change handler that loads the selected order into the editor, and the
// income totals, which follow the list's selection.

#include "orders/orderspage.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/recordlist.h"
#include "orders/incometotals.h"
#include "orders/orderrows.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QLabel>
#include <QPushButton>

// ---- The list's own events ----

void OrdersPage::OrdersListBox_Open()
{
    OrdersListBox->setHeading(0, QStringLiteral("Order"));
    OrdersListBox->setHeading(1, QStringLiteral("Customer Name"));
    OrdersListBox->setHeading(2, QStringLiteral("Shipped"));
    OrdersListBox->setColumnAlignment(2, Qt::AlignHCenter | Qt::AlignVCenter);
    showRecordsInList();
}

QString OrdersPage::cellText(const Order& order, int column) const
{
    switch (column) {
    case 0:
        return orders::orderNumberCellText(order);
    case 1:
        return orders::nameCellText(order);
    case 2:
        return orders::shippedCellText(order);
    default:
        return {};
    }
}

bool OrdersPage::OrdersListBox_SortColumn(int column)
{
    // Row r shows order r + 1: the rows must keep the order of the list.
    return keepListOrder(column);
}

void OrdersPage::OrdersListBox_GotFocus()
{
    listFocusChanged(true);
}

void OrdersPage::OrdersListBox_LostFocus()
{
    listFocusChanged(false);
}

void OrdersPage::OrdersListBox_Change()
{
    loadSelectedRecord();
}

// ---- Loading the selected order ----

void OrdersPage::loadRecord(int index)
{
    enableOrderEditFields();
    const Order& order = recordAt(index);

    // The fields in the order in which an order is loaded into them, the
    // popup between the shipping number and the e-mail address.
    showStoredTexts(order, {
                               {CustomerAddressLine1EditField, Order::Field::customerAddressLine1},
                               {CustomerAddressLine2EditField, Order::Field::CustomerAddressLine2},
                               {CityEditField, Order::Field::city},
                               {CountryEditField, Order::Field::country},
                               {CustomerCommentEditField, Order::Field::customerComment},
                               {DayOrderedEditField, Order::Field::dayOrdered},
                               {DayShippedEditField, Order::Field::dayShipped},
                               {CustomerFirstNameEditField, Order::Field::customerFirstName},
                               {CustomerLastNameEditField, Order::Field::customerLastName},
                               {MonthOrderedEditField, Order::Field::monthOrdered},
                               {MonthShippedEditField, Order::Field::monthShipped},
                               {OrderNumberEditField, Order::Field::orderNumber},
                               {ShippingNumberEditField, Order::Field::shippingNumber},
                           });
    // The first popup row that names the order's product, compared as stored.
    int matchingRow = -1;
    const int rows = ProductOrderedPopupMenu->rowCount();
    for (int r = 0; r < rows; ++r) {
        if (GlobalModule::textEquals(toBytes(ProductOrderedPopupMenu->rowText(r)), order.nameOfProjectOrdered())) {
            matchingRow = r;
            break;
        }
    }
    if (matchingRow >= 0)
        ProductOrderedPopupMenu->setListIndex(matchingRow);
    showStoredTexts(order, {
                               {emailAddressEditField, Order::Field::emailAddress},
                               {StateEditField, Order::Field::state},
                               {YearOrderedEditField, Order::Field::yearOrdered},
                               {YearShippedEditField, Order::Field::yearShipped},
                               {ZipEditField, Order::Field::zip},
                               {QuantityEditField, Order::Field::quantity},
                               {NotesEditField, Order::Field::notes},
                               {AmountPaidEditField, Order::Field::amountPaid},
                           });

    // One-character dates show a leading zero; the order keeps its text.
    // The six date fields, in the order in which one-character texts get
    // their leading zero.
    for (platform::EditField* edit : {MonthOrderedEditField, DayOrderedEditField, YearOrderedEditField,
                                      MonthShippedEditField, DayShippedEditField, YearShippedEditField}) {
        if (edit->text().size() == 1)
            edit->setText(QLatin1Char('0') + edit->text());
    }

    // An order whose product is not among the popup's rows shows the first
    // row; its stored product and amount stay as they are.
    if (matchingRow < 0 && ProductOrderedPopupMenu->rowCount() > 0)
        ProductOrderedPopupMenu->setListIndex(0);

    if (OrdersListBox->rowCount() == 1 && OrdersListBox->cell(0, 1).trimmed().isEmpty())
        OrdersListBox->setCell(0, 1, orders::unnamedOrderText());
}

void OrdersPage::recordLoaded()
{
    updateTotalIncomeText();
}

// ---- The refill's totals ----

void OrdersPage::totalsAfterRefill()
{
    updateTotalIncomeText();
}

// ---- Income totals ----

void OrdersPage::updateTotalIncomeText()
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    try {
        const int rows = OrdersListBox->rowCount();
        // Out of step (a refill or a deletion under way): leave the text alone.
        if (rows != GlobalModule::orders.count())
            return;
        if (rows == 0) {
            recordlist::showTotals(TotalIncomeText, orders::emptyIncomeTotalsText());
            countTotalsPass();
            return;
        }
        recordlist::showTotals(TotalIncomeText,
                               orders::incomeTotalsText(GlobalModule::orders, OrdersListBox->listIndex() + 1));
        countTotalsPass();
    } catch (...) {
        recordlist::showTotalsFailure(TotalIncomeText, QStringLiteral("Exception at MainWindow.updateTotalordersText"));
        // A failed pass counts as one: a refill does not repeat it at once.
        countTotalsPass();
    }
}

QString OrdersPage::convertMonthValueToText(const QString& month)
{
    try {
        return orders::monthName(toBytes(month));
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at convertMonthValueToText"));
        return {};
    }
}
