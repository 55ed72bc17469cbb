#pragma once
// The texts of the orders list's three columns, as pure functions of an order,
// so that the refill, the creation of an order and the editor's field handlers
// all show the same thing and the rules can be tested on their own.

#include "store/records.h"

#include <QString>

namespace orders {

// The "Unnamed Order" text of column 1 for an order without names.
QString unnamedOrderText();

// Column 0 ("Order"): the order number as stored.
QString orderNumberCellText(const Order& order);

// Column 1 ("Customer Name") as the refill shows it: first name, one blank and
// last name when at least one of the two is non-empty (blanks count as text),
// else "Unnamed Order".
QString nameCellText(const Order& order);

// Column 1 as the editor's name fields write it: the two texts joined by one
// blank, with no trimming and no substitute text.
QString nameCellFromEditor(const QString& firstName, const QString& lastName);

// Column 2 ("Shipped") as the refill shows it: an en dash for a quantity of
// exactly "0", else a square root sign when the three ship-date texts are all
// non-empty, else empty.
QString shippedCellText(const Order& order);

// Column 2 as the ship-date fields write it: the square root sign when the
// three ship-date texts are all non-empty, else empty; the quantity is not
// looked at.
QString shippedMarkAfterShipDateEdit(const Order& order);

} // namespace orders
