#include "products_expenses/expenserows.h"

#include "store/expensetypes.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

#include <stdexcept>

namespace expenses {

namespace {

bool isTrimmedSpace(char c)
{
    // The white space that the reader strips from type names.
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The name as the reader cleans it. Without a line end inside, that is a
// view of the name itself; otherwise the cleaned copy is made in scratch.
std::string_view cleanedView(std::string_view name, std::string& scratch)
{
    if (name.find_first_of("\r\n") != std::string_view::npos) {
        scratch = GlobalModule::cleanExpenseTypeName(name);
        return scratch;
    }
    std::size_t first = 0;
    while (first < name.size() && isTrimmedSpace(name[first]))
        ++first;
    std::size_t last = name.size();
    while (last > first && isTrimmedSpace(name[last - 1]))
        --last;
    return name.substr(first, last - first);
}

const Expense& expenseAt(const OneBasedList<ExpensePtr>& list, int i)
{
    const ExpensePtr& e = list.at(i);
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
    return expense.ExpenseItemPurchased.empty() ? unnamedExpenseText() : toQString(expense.ExpenseItemPurchased);
}

QString amountCellText(const Expense& expense)
{
    return toQString(expense.amountPaid);
}

TypeMatcher::TypeMatcher(std::string_view type) : type_(GlobalModule::cleanExpenseTypeName(type)) {}

bool TypeMatcher::matches(std::string_view name) const
{
    if (name == type_)
        return true;
    std::string scratch;
    return GlobalModule::textEquals(cleanedView(name, scratch), type_);
}

bool sameExpenseType(std::string_view a, std::string_view b)
{
    if (a == b)
        return true;
    std::string scratchA, scratchB;
    return GlobalModule::textEquals(cleanedView(a, scratchA), cleanedView(b, scratchB));
}

int indexOfExpenseType(const OneBasedList<std::string>& types, std::string_view name)
{
    const TypeMatcher matcher(name);
    for (int j = 1; j <= types.count(); ++j)
        if (matcher.matches(types.at(j)))
            return j;
    return 0;
}

std::vector<bool> rowsOfType(const OneBasedList<ExpensePtr>& list, std::string_view type)
{
    const TypeMatcher matcher(type);
    std::vector<bool> bold(std::size_t(list.count()), false);
    for (int i = 1; i <= list.count(); ++i)
        bold[std::size_t(i - 1)] = matcher.matches(expenseAt(list, i).expenseType);
    return bold;
}

std::vector<bool> boldRows(const OneBasedList<ExpensePtr>& list, int selected)
{
    if (selected < 1 || selected > list.count())
        return std::vector<bool>(std::size_t(list.count()), false);
    // A copy: the reference must not change while the rows are compared.
    const std::string type = expenseAt(list, selected).expenseType;
    return rowsOfType(list, type);
}

} // namespace expenses
