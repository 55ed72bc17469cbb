#include "orders/orderplacement.h"

#include <stdexcept>

namespace orders {

namespace {
double key(const OneBasedList<OrderPtr>& list, int i)
{
    const OrderPtr& o = list.at(i);
    if (!o)
        throw std::runtime_error("empty order slot " + std::to_string(i));
    return o->orderDateInSeconds;
}
} // namespace

bool orderIsInPlace(const OneBasedList<OrderPtr>& list, int n)
{
    const int count = list.count();
    if (count < 2)
        return true;
    const double k = key(list, n);
    if (n > 1 && key(list, n - 1) > k)
        return false;
    if (n < count && k > key(list, n + 1))
        return false;
    return true;
}

int dateIndexForOrder(const OneBasedList<OrderPtr>& list, int n)
{
    if (orderIsInPlace(list, n))
        return n;
    const double k = key(list, n);
    // Walk the list as it would stand without order n: position p in that
    // list is index p below n and index p + 1 from n on.
    const int count = list.count();
    for (int p = 1; p < count; ++p) {
        const int i = p < n ? p : p + 1;
        if (k < key(list, i))
            return p;
    }
    return count;
}

int placeOrderByDate(OneBasedList<OrderPtr>& list, int n)
{
    const int target = dateIndexForOrder(list, n);
    if (target == n)
        return n;
    // Nothing here lets the event loop run while the order is out of the
    // list (a Save at that moment would write the company without it); the
    // window's caller holds the event pump as well.
    OrderPtr moving = list.takeAt(n);
    try {
        list.insert(target, moving);
    } catch (...) {
        list.insert(n, std::move(moving));
        throw;
    }
    return target;
}

int indexOfOrder(const OneBasedList<OrderPtr>& list, const Order* order)
{
    const int count = list.count();
    for (int i = 1; i <= count; ++i)
        if (list.at(i).get() == order)
            return i;
    return 0;
}

} // namespace orders
