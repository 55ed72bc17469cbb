#pragma once
// Helpers shared by the order editor's handlers: an order by index,
// cleaning with write-back and the texts of leading space and amounts.
// Internal to src/orders.

#include "store/records.h"

#include <QString>

namespace platform {
class EditField;
}

namespace orders {

// Element i of GlobalModule::orders; throws std::out_of_range for an index
// outside the list or an empty slot.
const Order& orderAt(int i);

// Cleans the field's text with the character whitelist. When anything was
// removed, writes the cleaned text back (which raises the field's text
// change again, nested) and puts the caret after the last character.
void cleanAndWriteBack(platform::EditField* field);

// The text with its leading white space removed (trailing kept).
QString withoutLeadingSpace(const QString& text);

// A number as plain decimal text that reads back as the same number, with
// no exponent (the amount before it is made money text).
QString plainNumberText(double value);

} // namespace orders
