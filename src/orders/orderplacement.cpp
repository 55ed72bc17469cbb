#include "orders/orderplacement.h"

#include "store/dateplacement.h"

namespace orders {

namespace {
const auto kOrderKey = [](const Order& o) { return o.orderDateInSeconds; };
} // namespace

bool orderIsInPlace(const OneBasedList<OrderPtr>& list, int n)
{
    return store::isInDatePlace(list, n, kOrderKey);
}

int dateIndexForOrder(const OneBasedList<OrderPtr>& list, int n)
{
    return store::datePlaceFor(list, n, kOrderKey);
}

int placeOrderByDate(OneBasedList<OrderPtr>& list, int n)
{
    // Nothing here lets the event loop run while the order is out of the
    // list (a Save at that moment would write the company without it); the
    // window's caller holds the event pump as well.
    return store::placeByDate(list, n, kOrderKey);
}

int indexOfOrder(const OneBasedList<OrderPtr>& list, const Order* order)
{
    return store::indexOfRecord(list, order);
}

} // namespace orders
