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

// The number an amount text stands for: the application's text-to-number
// conversion, read directly (and exactly as that does) for the plain money
// texts that are nearly every amount ("123", "123.45").
double amountValue(std::string_view text);

// The one-line text for an empty expenses list: "Total Expenses: $0.00".
QString emptyExpenseTotalsText();

// The sums for the expense at index selected (1 .. count) and the type name
// currentType. Years and months are compared as stored texts with the
// application's text equality ("08" is not "2008", "1" is not "01"); types
// as expense types are (see sameExpenseType); amounts are read with the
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
QString expenseTotalsText(const OneBasedList<ExpensePtr>& list, int selected, std::string_view currentType);

// The totals as the Expenses tab keeps them: a full pass whenever the
// selection, the list or the current type may have changed, and after a
// keystroke in the amount field only the change of that one amount, added
// to the sums of the last pass. The sums are used again only when they were
// made for this very expense, with the amount it had before the keystroke,
// its year, its month, the same current type and the same number of
// expenses; anything else makes a full pass.
class ExpenseTotalsKeeper {
public:
    // A full pass for the expense at selected (1 .. count); the sums are kept.
    QString totalsText(const OneBasedList<ExpensePtr>& list, int selected, std::string_view currentType);
    // The same with the sums of a full pass already made.
    QString totalsText(const OneBasedList<ExpensePtr>& list, int selected, std::string_view currentType,
                       const ExpenseTotals& sums);
    // After only the amount of the expense at selected changed, from
    // previousAmount to the amount it now holds.
    QString totalsTextAfterAmountEdit(const OneBasedList<ExpensePtr>& list, int selected,
                                      std::string_view currentType, std::string_view previousAmount);
    // Drops the kept sums: the next call makes a full pass.
    void forget() { kept_ = false; }
    bool hasKeptSums() const { return kept_; }

private:
    bool kept_ = false;
    const Expense* record_ = nullptr;
    int count_ = 0;
    std::string year_, month_, type_, amount_;
    ExpenseTotals sums_;
};

} // namespace expenses
