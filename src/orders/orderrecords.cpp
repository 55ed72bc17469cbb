// Creating, deleting and re-placing orders, and the product-ordered popup.

#include "orders/orderspage.h"

#include "mainwindow/mainwindow.h"
#include "orders/orderplacement.h"
#include "orders/orderrows.h"
#include "orders/orderseditor_common.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "platform/listbox.h"
#include "store/globalmodule.h"
#include "store/qtext.h"

#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

// ---- Creating ----

void OrdersPage::NewOrderButton_Action()
{
    createNewOrder();
}

std::shared_ptr<Order> OrdersPage::newRecord()
{
    // Numbered after the orders there are, and for the product of the
    // popup's first row.
    std::optional<std::string> firstProductRow;
    if (ProductOrderedPopupMenu->rowCount() > 0)
        firstProductRow = toBytes(ProductOrderedPopupMenu->rowText(0));
    return std::make_shared<Order>(std::to_string(GlobalModule::orders.count() + 1), firstProductRow);
}

QStringList OrdersPage::newRowTexts(const Order& order) const
{
    return {orders::orderNumberCellText(order), orders::unnamedOrderText()};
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
        selectedOrder().setNameOfProjectOrdered(chosenBytes);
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
        AmountPaidEditField->setText(orders::plainNumberText(amount));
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
