#include "products_expenses/expenseplacement.h"

#include "products_expenses/dateplacement.h"

namespace expenses {

namespace {
const auto kExpenseKey = [](const Expense& e) { return e.expenseDateInSeconds; };
} // namespace

bool expenseIsInPlace(const OneBasedList<ExpensePtr>& list, int n)
{
    return products_expenses::isInDatePlace(list, n, kExpenseKey);
}

int placeExpenseByDate(OneBasedList<ExpensePtr>& list, int n)
{
    return products_expenses::placeByDate(list, n, kExpenseKey);
}

int indexOfExpense(const OneBasedList<ExpensePtr>& list, const Expense* expense)
{
    return products_expenses::indexOfRecord(list, expense);
}

} // namespace expenses
