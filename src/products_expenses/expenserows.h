#pragma once
// The texts of the expenses list's two columns and which rows show in bold.

#include "store/onebasedlist.h"
#include "store/records.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace expenses {

// Column 0 of an expense without a description.
QString unnamedExpenseText();

// Column 0 ("Description") as the refill shows it: the description as
// stored, or "Unnamed Expense" when it is empty (blanks count as text).
QString descriptionCellText(const Expense& expense);
// Column 1 ("Amt. Paid"): the amount exactly as stored, no money formatting.
QString amountCellText(const Expense& expense);

// The rows to show in bold: row r (expense r + 1) is bold exactly when its
// expense is of the reference type (GlobalModule::isExpenseOfType). One flag
// per expense, in list order.
std::vector<bool> rowsOfType(const OneBasedList<ExpensePtr>& list, std::string_view type);

// The same with the type of the expense at index selected (1 .. count) as
// the reference; every row plain when selected is not an index of the list
// (no row selected).
std::vector<bool> boldRows(const OneBasedList<ExpensePtr>& list, int selected);

} // namespace expenses
