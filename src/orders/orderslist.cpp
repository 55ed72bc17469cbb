// The orders list: its headings, heading clicks, focus flag, the change
// handler that loads the selected order into the editor, the refill, the
// editor's enabling and the income totals.

#include "orders/orderspage.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/recordlist.h"
#include "orders/incometotals.h"
#include "orders/orderrows.h"
#include "orders/orderseditor_common.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

#include <array>
#include <string>

namespace {

constexpr int kPopupPosition = 13;   // the popup is filled before entry 13

// The text of one cell of a refilled row: row r shows order r + 1.
QString refilledCellText(int row, int column)
{
    const Order& order = orders::orderAt(row + 1);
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

} // namespace

// ---- The editor's fields ----

const std::array<OrdersPage::FieldBinding, 21>& OrdersPage::editorFields()
{
    // The popup is filled before entry 13 (it stands between the shipping
    // number and the e-mail address).
    static const std::array<FieldBinding, 21> fields = {{
        {&OrdersPage::CustomerAddressLine1EditField, Order::Field::customerAddressLine1},
        {&OrdersPage::CustomerAddressLine2EditField, Order::Field::CustomerAddressLine2},
        {&OrdersPage::CityEditField, Order::Field::city},
        {&OrdersPage::CountryEditField, Order::Field::country},
        {&OrdersPage::CustomerCommentEditField, Order::Field::customerComment},
        {&OrdersPage::DayOrderedEditField, Order::Field::dayOrdered},
        {&OrdersPage::DayShippedEditField, Order::Field::dayShipped},
        {&OrdersPage::CustomerFirstNameEditField, Order::Field::customerFirstName},
        {&OrdersPage::CustomerLastNameEditField, Order::Field::customerLastName},
        {&OrdersPage::MonthOrderedEditField, Order::Field::monthOrdered},
        {&OrdersPage::MonthShippedEditField, Order::Field::monthShipped},
        {&OrdersPage::OrderNumberEditField, Order::Field::orderNumber},
        {&OrdersPage::ShippingNumberEditField, Order::Field::shippingNumber},
        {&OrdersPage::emailAddressEditField, Order::Field::emailAddress},
        {&OrdersPage::StateEditField, Order::Field::state},
        {&OrdersPage::YearOrderedEditField, Order::Field::yearOrdered},
        {&OrdersPage::YearShippedEditField, Order::Field::yearShipped},
        {&OrdersPage::ZipEditField, Order::Field::zip},
        {&OrdersPage::QuantityEditField, Order::Field::quantity},
        {&OrdersPage::NotesEditField, Order::Field::notes},
        {&OrdersPage::AmountPaidEditField, Order::Field::amountPaid},
    }};
    return fields;
}

void OrdersPage::setEditorEnabled(bool enabled)
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    for (QWidget* control : controlsWith(EditorGroup))
        control->setEnabled(enabled);
}

// ---- The list's own events ----

void OrdersPage::OrdersListBox_Open()
{
    OrdersListBox->setHeading(0, QStringLiteral("Order"));
    OrdersListBox->setHeading(1, QStringLiteral("Customer Name"));
    OrdersListBox->setHeading(2, QStringLiteral("Shipped"));
    OrdersListBox->setColumnAlignment(2, Qt::AlignHCenter | Qt::AlignVCenter);
    // Refilled rows make their texts from the orders when they are shown.
    OrdersListBox->setCellSource(&refilledCellText);
    recordlist::keyRowsByRecord(OrdersListBox, GlobalModule::orders);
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
    try {
        // No row or several rows: the editor is switched off and keeps its texts.
        const int row = recordlist::rowToLoad(OrdersListBox, [this] { disableOrderEditFields(); });
        if (row < 0)
            return;

        {
            // The flag never stays up after a failure: it would silently drop
            // every later edit.
            const QScopedValueRollback loading(orderIsLoading_, true);
            const int i = row + 1;
            if (i < 1) {
                disableOrderEditFields();
                for (const FieldBinding& b : editorFields())
                    (this->*b.field)->setText(QString());
            } else {
                enableOrderEditFields();
                const Order& order = orders::orderAt(i);

                int matchingRow = -1;
                for (std::size_t f = 0; f < editorFields().size(); ++f) {
                    if (f == kPopupPosition) {
                        // The first popup row that names the order's product, compared as stored.
                        const int rows = ProductOrderedPopupMenu->rowCount();
                        for (int r = 0; r < rows; ++r) {
                            if (GlobalModule::textEquals(toBytes(ProductOrderedPopupMenu->rowText(r)),
                                                         order.nameOfProjectOrdered())) {
                                matchingRow = r;
                                break;
                            }
                        }
                        if (matchingRow >= 0)
                            ProductOrderedPopupMenu->setListIndex(matchingRow);
                    }
                    const FieldBinding& b = editorFields()[f];
                    (this->*b.field)->setText(orders::withoutLeadingSpace(toQString(order.field(b.value))));
                }

                // One-character dates show a leading zero; the order keeps its text.
                // The six date fields, in the order in which one-character texts
                // get their leading zero.
                for (platform::EditField* OrdersPage::*field :
                     {&OrdersPage::MonthOrderedEditField, &OrdersPage::DayOrderedEditField,
                      &OrdersPage::YearOrderedEditField, &OrdersPage::MonthShippedEditField,
                      &OrdersPage::DayShippedEditField, &OrdersPage::YearShippedEditField}) {
                    platform::EditField* edit = this->*field;
                    if (edit->text().size() == 1)
                        edit->setText(QLatin1Char('0') + edit->text());
                }

                // An order whose product is not among the popup's rows shows the
                // first row; its stored product and amount stay as they are.
                if (matchingRow < 0 && ProductOrderedPopupMenu->rowCount() > 0)
                    ProductOrderedPopupMenu->setListIndex(0);

                if (OrdersListBox->rowCount() == 1 && OrdersListBox->cell(0, 1).trimmed().isEmpty())
                    OrdersListBox->setCell(0, 1, orders::unnamedOrderText());
            }
        }
        updateTotalIncomeText();
        requestMenuUpdate();
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at ordersListBox.change."));
    }
}

// ---- The refill ----

void OrdersPage::refreshOrdersListBox()
{
    platform::AutomaticBusyCursorOff automaticCursorOff;
    try {
        // Each row takes its texts from its order (the list's cell source).
        // The orders list reads the clock on every row while the progress
        // window shows, and counts the remaining orders down from the count
        // it started with.
        const int count = GlobalModule::orders.count();
        recordlist::RefillProgress progress{recordlist::showsRefillProgress(count, isFront()),
                                            QStringLiteral("Order orders Remaining to be displayed:"),
                                            QStringLiteral("Displaying Order orders")};
        progress.rowsPerClockReading = 1;
        progress.remainingFromFirstCount = true;
        recordlist::refillRows(
            OrdersListBox, [] { return GlobalModule::orders.count(); }, [](int i) { (void)orders::orderAt(i); },
            progress);

        const int refreshesBefore = totalsRefreshes_;
        if (GlobalModule::orders.count() > 0) {
            OrdersListBox->setListIndex(0);
            DeleteOrderButton->setEnabled(true);
        } else {
            OrdersListBox->setListIndex(-1);
            DeleteOrderButton->setEnabled(false);
        }
        // The change handler has usually just rewritten the totals for the
        // same rows and selection; one pass over the orders is enough.
        if (totalsRefreshes_ == refreshesBefore)
            updateTotalIncomeText();
    } catch (...) {
        // The rows made so far stay in the list.
        platform::showMessage(QStringLiteral("Exception at refreshordersListBox."));
    }
}

// ---- The editor group ----

void OrdersPage::enableOrderEditFields()
{
    setEditorEnabled(true);
}

void OrdersPage::disableOrderEditFields()
{
    setEditorEnabled(false);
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
            ++totalsRefreshes_;
            return;
        }
        recordlist::showTotals(TotalIncomeText,
                               orders::incomeTotalsText(GlobalModule::orders, OrdersListBox->listIndex() + 1));
        ++totalsRefreshes_;
    } catch (...) {
        recordlist::showTotalsFailure(TotalIncomeText, QStringLiteral("Exception at MainWindow.updateTotalordersText"));
        // A failed pass counts as one: a refill does not repeat it at once.
        ++totalsRefreshes_;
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
