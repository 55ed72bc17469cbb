#include "products_expenses/productrename.h"

#include "store/recordwalk.h"
#include "store/textfunctions.h"

#include <stdexcept>

namespace products {

int renameProductInOrders(OneBasedList<OrderPtr>& orders, std::string_view oldName, const std::string& newName,
                          const std::function<void()>& between)
{
    // An empty previous name is a product that had no name yet (a new
    // product): the orders whose product name is empty name no product, and
    // naming the new one must not give them its name.
    if (oldName == newName || oldName.empty())
        return 0;
    // The old name may be a view of a field that a rename rewrites: keep a copy.
    const std::string old(oldName);
    int renamed = 0;
    store::walkList(orders, [&](int i) {
        Order* order = orders.at(i).get();
        if (!order)
            throw std::runtime_error("empty order slot " + std::to_string(i));
        if (GlobalModule::textEquals(order->nameOfProjectOrdered(), old)) {
            order->setNameOfProjectOrdered(newName);
            ++renamed;
        }
        if (between)
            between();
    });
    return renamed;
}

} // namespace products
