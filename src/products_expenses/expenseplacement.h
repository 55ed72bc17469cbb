#pragma once
// Keeping GlobalModule::expenses in ascending order of the expense date key,
// one expense at a time (see store/dateplacement.h).

#include "store/onebasedlist.h"
#include "store/records.h"

namespace expenses {

// True when expense n (1 .. count) stands in date order among its neighbours.
bool expenseIsInPlace(const OneBasedList<ExpensePtr>& list, int n);

// Moves expense n to its date place and returns its new index (n when it
// is in place). The expense is never missing from the list when this
// returns or throws.
int placeExpenseByDate(OneBasedList<ExpensePtr>& list, int n);

// The index of this very expense (identity), 0 when the list does not hold it.
int indexOfExpense(const OneBasedList<ExpensePtr>& list, const Expense* expense);

} // namespace expenses
