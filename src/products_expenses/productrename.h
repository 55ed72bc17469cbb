#pragma once
// Carrying a product's new name into the orders that named it by its
// previous name.

#include "store/onebasedlist.h"
#include "store/records.h"

#include <functional>
#include <string>
#include <string_view>

namespace products {

// Every order, from the first to the last, whose product name equals
// oldName (the application's text equality) gets newName. When the two
// names are the same bytes no order is touched, so leaving the name field
// without a change rewrites nothing; an empty oldName (a new product being
// named) carries into no order either. between, when given, runs after each
// order visited (the caller lets the desktop run its pending work there).
// Returns the number of orders that were given the new name.
int renameProductInOrders(OneBasedList<OrderPtr>& orders, std::string_view oldName, const std::string& newName,
                          const std::function<void()>& between = {});

} // namespace products
