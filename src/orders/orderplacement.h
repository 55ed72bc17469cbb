#pragma once
// Keeping GlobalModule::orders in ascending order of the order date key by
// moving one order at a time: only the order just created or just re-dated
// moves; the list is never sorted as a whole.

#include "store/onebasedlist.h"
#include "store/records.h"

namespace orders {

// True when order n (1 .. count) stands in date order among its neighbours:
// its key is not below the previous order's and not above the next order's
// (equal keys on either side count as in place). A list of fewer than two
// orders is always in order.
bool orderIsInPlace(const OneBasedList<OrderPtr>& list, int n);

// The index at which order n lands when it moves: before the first other
// order, counted from the top, whose key is strictly greater than its own, or
// at the end when there is none. Returns n itself when the order is in place.
int dateIndexForOrder(const OneBasedList<OrderPtr>& list, int n);

// Moves order n to its date place and returns its new index (n when it stays).
// The move is one step: the order is never missing from the list when the
// function returns or throws, and no event is let in meanwhile.
int placeOrderByDate(OneBasedList<OrderPtr>& list, int n);

// The index of this very record (compared by identity), or 0 when the list
// does not hold it.
int indexOfOrder(const OneBasedList<OrderPtr>& list, const Order* order);

} // namespace orders
