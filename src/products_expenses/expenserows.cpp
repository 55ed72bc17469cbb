/*
 * Works out an expense's list cell texts and each row's bold flag; boldRows reads the selected
 * expense's type, and rowsOfType walks the list, matching each expense against it.
 */
#include "products_expenses/expenserows.h"

#include "store/expensetypes.h"
#include "store/qtext.h"
#include "store/recordwalk.h"

#include <stdexcept>

namespace expenses {

namespace {

const Expense& expenseAt(const OneBasedList<ExpensePtr>& list, int i)
{
    const ExpensePtr& e = list.at(i);
    // A null slot throws with its index instead of being dereferenced, so the bold passes end with
    // an exception.
    if (!e)
        throw std::runtime_error("empty expense slot " + std::to_string(i));
    return *e;
}

} // namespace

QString unnamedExpenseText()
{
    return QStringLiteral("Unnamed Expense");
}

QString descriptionCellText(const Expense& expense)
{
    return expense.ExpenseItemPurchased().empty() ? unnamedExpenseText() : toQString(expense.ExpenseItemPurchased());
}

QString amountCellText(const Expense& expense)
{
    return toQString(expense.amountPaid());
}

std::vector<bool> rowsOfType(const OneBasedList<ExpensePtr>& list, std::string_view type)
{
    const GlobalModule::ExpenseTypeMatcher matcher(type);
    // Every row starts plain and the vector is sized to the list, so index i - 1 holds the flag of
    // one-based expense i.
    std::vector<bool> bold(std::size_t(list.count()), false);
    store::walkList(list, [&](int i) { bold[std::size_t(i - 1)] = matcher.matches(expenseAt(list, i).expenseType()); });
    return bold;
}

std::vector<bool> boldRows(const OneBasedList<ExpensePtr>& list, int selected)
{
    if (selected < 1 || selected > list.count())
        return std::vector<bool>(std::size_t(list.count()), false);
    // A copy: the reference must not change while the rows are compared.
    const std::string type(expenseAt(list, selected).expenseType());
    return rowsOfType(list, type);
}

} // namespace expenses
