/*
 * Thin wrappers that hand the expense list to the shared date-placement helpers.
 */
#include "products_expenses/expenseplacement.h"

#include "store/dateplacement.h"

namespace expenses {

namespace {
// The one key the placement helpers see: the expense's date in seconds.
const auto kExpenseKey = [](const Expense& e) { return e.expenseDateInSeconds; };
} // namespace

bool expenseIsInPlace(const OneBasedList<ExpensePtr>& list, int n)
{
    return store::isInDatePlace(list, n, kExpenseKey);
}

int placeExpenseByDate(OneBasedList<ExpensePtr>& list, int n)
{
    return store::placeByDate(list, n, kExpenseKey);
}

int indexOfExpense(const OneBasedList<ExpensePtr>& list, const Expense* expense)
{
    return store::indexOfRecord(list, expense);
}

} // namespace expenses
