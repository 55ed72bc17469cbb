#pragma once
// The texts of the expenses list's two columns, the matching of an
// expense's type with the type names, and which rows show in bold.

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

// Whether two expense type names name the same type: equal with the
// application's text equality once both are cleaned as the company data
// file's reader cleans type names (line ends removed, white space at both
// ends stripped). An expense stored as "Travel " is of the type "Travel";
// its stored bytes stay as they are.
bool sameExpenseType(std::string_view a, std::string_view b);

// The index (1 .. count) of the first type that the name names, 0 when none.
int indexOfExpenseType(const OneBasedList<std::string>& types, std::string_view name);

// The rows to show in bold: row r (expense r + 1) is bold exactly when its
// expense is of the reference type. One flag per expense, in list order.
std::vector<bool> rowsOfType(const OneBasedList<ExpensePtr>& list, std::string_view type);

// The same with the type of the expense at index selected (1 .. count) as
// the reference; every row plain when selected is not an index of the list
// (no row selected).
std::vector<bool> boldRows(const OneBasedList<ExpensePtr>& list, int selected);

// A matcher that compares many names with one type name: the type is
// cleaned once, and each name is cleaned without copying unless it holds a
// line end.
class TypeMatcher {
public:
    explicit TypeMatcher(std::string_view type);
    bool matches(std::string_view name) const;
private:
    std::string type_;
};

} // namespace expenses
