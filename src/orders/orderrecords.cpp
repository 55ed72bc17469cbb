// Creating, deleting and re-placing orders: what a new order is, what
// follows its creation, and moving one order to its date place.

#include "orders/orderspage.h"

#include "mainwindow/mainwindow.h"
#include "orders/orderplacement.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QPushButton>

#include <memory>
#include <optional>
#include <string>

// ---- Creating ----

void OrdersPage::NewOrderButton_Action()
{
    createNewOrder();
}

std::shared_ptr<Order> OrdersPage::newRecord()
{
    // Dated today and numbered after the orders there are; it names the
    // product last chosen, else the popup's first row.
    std::optional<std::string> firstProductRow;
    if (ProductOrderedPopupMenu->rowCount() > 0)
        firstProductRow = toBytes(ProductOrderedPopupMenu->rowText(0));
    return std::make_shared<Order>(std::to_string(GlobalModule::orders.count() + 1), firstProductRow);
}

void OrdersPage::recordCreated(int count)
{
    mainWindow().enableSaveMenuItem();
    OrderNumberEditField->setFocus(Qt::OtherFocusReason);
    OrderNumberEditField->selectRange(0, int(OrderNumberEditField->text().size()));
    if (count > 1 && OrdersListBox->listIndex() > -1)
        DeleteOrderButton->setEnabled(true);
    sortOrders(count);
    // Moving the order reloads the editor, which leaves the caret after
    // the number: select it again so that typing replaces it.
    if (mainWindow().focusWidget() == OrderNumberEditField)
        OrderNumberEditField->selectRange(0, int(OrderNumberEditField->text().size()));
}

// ---- Deleting ----

void OrdersPage::DeleteOrderButton_Action()
{
    deleteOrder();
}

// ---- Re-placing by date ----

void OrdersPage::sortOrders(int n)
{
    try {
        if (GlobalModule::orders.count() < 2)
            return;
        const OrderPtr moving = GlobalModule::orders.at(n);
        int placed = n;
        {
            // Nothing may run while the order is out of the list: a Save at
            // that moment would write the company without it.
            platform::EventPump::Hold hold;
            placed = orders::placeOrderByDate(GlobalModule::orders, n);
        }
        if (placed == n)
            return;   // already in place: no refill, no change of selection
        refreshOrdersListBox();
        // Select the moved order again, found by identity.
        const int count = GlobalModule::orders.count();
        for (int j = 1; j <= count; ++j) {
            if (GlobalModule::orders.at(j) == moving) {
                OrdersListBox->setListIndex(j - 1);
                break;
            }
            platform::EventPump::pumpIfDue();
        }
    } catch (...) {
        platform::showMessage(QStringLiteral("Exception at MainWindow.sortOrders"));
    }
}
