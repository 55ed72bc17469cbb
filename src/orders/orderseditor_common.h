#pragma once
// Helpers shared by the order editor's handlers: an order by index and the
// texts of leading space and amounts.
// Internal to src/orders.

#include "store/records.h"

#include <QString>

namespace orders {

// Element i of GlobalModule::orders; throws std::out_of_range for an index
// outside the list or an empty slot.
const Order& orderAt(int i);

// The text with its leading white space removed (trailing kept).
QString withoutLeadingSpace(const QString& text);

// A number as plain decimal text that reads back as the same number, with
// no exponent (the amount before it is made money text).
QString plainNumberText(double value);

} // namespace orders
