#pragma once
// The edits of the expense type editor as pure functions: the name a row
// keeps when its in-place edit ends, a rename carried into the expenses,
// the row selected after a removal, and "Done" making the edited rows the
// type list and giving the first type to expenses whose type is gone.

#include "store/onebasedlist.h"
#include "store/records.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace expenses {

// The name of a type added with "+" whose edit ended empty, and of an empty
// row when "Done" is pressed.
std::string untitledExpenseTypeName();

// The name a row holds when its in-place edit ends: the typed text cleaned
// as the company data file's reader cleans type names (line ends removed,
// white space stripped from both ends), so that the name reads back the
// same; the previous text when nothing remains.
std::string endedEditName(std::string_view typed, std::string_view previous);

// Carries a rename into the expenses: every expense of the type `from` (see
// GlobalModule::isExpenseOfType) gets the name `to`; when `from` and `to` are the same
// bytes (an edit that ended without a change) nothing is rewritten. between,
// when given, runs after each expense. Returns the number of expenses whose stored type changed.
int carryTypeRename(OneBasedList<ExpensePtr>& list, std::string_view from, const std::string& to,
                    const std::function<void()>& between = {});

// The row selected after "-" removed row k (-1 when none was selected),
// rowsNow being the row count after the removal: the row above the removed
// one, or row 0 when row 0 was removed; -1 for an empty list.
int rowAfterRemoving(int k, int rowsNow);

// Makes the rows, in order, the type list (element 0 stays reserved).
// Returns whether the list now differs from what it was (names compared
// byte for byte, in order).
bool replaceExpenseTypes(OneBasedList<std::string>& types, const std::vector<std::string>& rows);

// Gives the first type to every expense whose type names none of the types
// (see GlobalModule::isExpenseOfType); an expense whose type is there keeps its stored
// bytes. Returns the number of expenses given the first type. Throws
// std::out_of_range when an expense needs the first type and the list is
// empty; the expenses before it are then already done.
int retypeExpensesOfMissingTypes(OneBasedList<ExpensePtr>& list, const OneBasedList<std::string>& types,
                                 const std::function<void()>& between = {});

} // namespace expenses
