#pragma once
// The income totals shown below the order editor: the income of all orders,
// of the selected order's year, and of its month in that year.

#include "store/onebasedlist.h"
#include "store/records.h"

#include <QString>
#include <string_view>

namespace orders {

// The English name of a two-digit month text "01" .. "12"; the empty text
// for anything else ("3", "03 ", "13").
QString monthName(std::string_view month);

// The one-line text for an empty orders list.
QString emptyIncomeTotalsText();

// The three-line text for the order at index selected (1 .. count) of list,
// every line ended by a carriage return. Years and months are compared as
// stored texts with the application's text equality; amounts are read with
// the application's text-to-number conversion (no number counts as 0).
// Throws std::out_of_range when selected is not an index of list.
QString incomeTotalsText(const OneBasedList<OrderPtr>& list, int selected);

} // namespace orders
