#pragma once
// The six expense totals shown on the Expenses tab: all expenses, the
// selected expense's year and its month in that year, and the same three
// restricted to the current expense type (the type the editor's popup shows).

#include "store/onebasedlist.h"
#include "store/records.h"

#include <QString>
#include <string_view>
#include <vector>

namespace expenses {

// The six sums of one pass.
struct ExpenseTotals {
    double all = 0, year = 0, month = 0;
    double allOfType = 0, yearOfType = 0, monthOfType = 0;
};

// The one-line text for an empty expenses list: "Total Expenses: $0.00".
QString emptyExpenseTotalsText();

// The sums for the expense at index selected (1 .. count) and the type name
// currentType. Years and months are compared as stored texts with the
// application's text equality ("08" is not "2008", "1" is not "01"); types
// by GlobalModule::isExpenseOfType; amounts are read with the
// application's text-to-number conversion (no number counts as 0). Throws
// std::out_of_range when selected is not an index of list.
ExpenseTotals sumExpenses(const OneBasedList<ExpensePtr>& list, int selected, std::string_view currentType);

// The sums of sumExpenses and the rows of the bold pass (rowsOfType of the
// selected expense's own type) in one pass over the list, as loading an
// expense into the editor needs both.
ExpenseTotals sumExpensesAndBoldRows(const OneBasedList<ExpensePtr>& list, int selected,
                                     std::string_view currentType, std::vector<bool>& bold);

// The seven-line text of the sums, every line ended by a carriage return,
// the fourth line empty.
QString expenseTotalsText(const ExpenseTotals& totals);

// Both in one: the text for the expense at selected and the current type.
// Every caller shows this text (or that of sumExpensesAndBoldRows, which
// gives the same sums): the totals after a keystroke are those of a fresh
// pass, bit for bit.
QString expenseTotalsText(const OneBasedList<ExpensePtr>& list, int selected, std::string_view currentType);

} // namespace expenses
