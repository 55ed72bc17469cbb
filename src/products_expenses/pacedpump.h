#pragma once
// The pump that a long loop of the Products and Expenses tabs (a rename
// carried into many records) calls now and then.

#include <functional>

namespace products_expenses {

// Lets the desktop run its pending work now and then from a long loop.
std::function<void()> pacedPump();

} // namespace products_expenses
