#pragma once
// Helpers shared by the order editor's handlers: the text of an amount.
// Internal to src/orders.

#include <QString>

namespace orders {

// A number as plain decimal text that reads back as the same number, with
// no exponent (the amount before it is made money text).
QString plainNumberText(double value);

} // namespace orders
