#include "products_expenses/expensetypeedits.h"

#include "store/expensetypes.h"
#include "store/recordwalk.h"
#include "store/textfunctions.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace expenses {

namespace {
Expense& expenseAt(OneBasedList<ExpensePtr>& list, int i)
{
    const ExpensePtr& e = list.at(i);
    if (!e)
        throw std::runtime_error("empty expense slot " + std::to_string(i));
    return *e;
}
} // namespace

std::string untitledExpenseTypeName()
{
    return "Untitled Expense";
}

std::string endedEditName(std::string_view typed, std::string_view previous)
{
    std::string name = GlobalModule::cleanExpenseTypeName(typed);
    if (name.empty())
        return std::string(previous);
    return name;
}

int carryTypeRename(OneBasedList<ExpensePtr>& list, std::string_view from, const std::string& to,
                    const std::function<void()>& between)
{
    // An edit that ends with the name it began with is no rename: the
    // expenses keep their stored bytes.
    const bool renaming = from != to;
    const GlobalModule::ExpenseTypeMatcher matcher(from);
    int changed = 0;
    for (int i = 1; i <= list.count(); ++i) {
        Expense& e = expenseAt(list, i);
        if (renaming && matcher.matches(e.expenseType()) && e.expenseType() != to) {
            e.setExpenseType(to);
            ++changed;
        }
        if (between)
            between();
    }
    return changed;
}

int rowAfterRemoving(int k, int rowsNow)
{
    if (rowsNow <= 0)
        return -1;
    return std::min(rowsNow - 1, std::max(0, k - 1));
}

bool replaceExpenseTypes(OneBasedList<std::string>& types, const std::vector<std::string>& rows)
{
    bool differs = types.count() != int(rows.size());
    for (int i = 1; !differs && i <= types.count(); ++i)
        differs = types.at(i) != rows[std::size_t(i - 1)];
    OneBasedList<std::string> fresh;
    fresh.reserve(int(rows.size()));
    for (const std::string& name : rows)
        fresh.append(name);
    types.swapEntries(fresh);
    return differs;
}

int retypeExpensesOfMissingTypes(OneBasedList<ExpensePtr>& list, const OneBasedList<std::string>& types,
                                 const std::function<void()>& between)
{
    // Each stored type is looked up through the types' hash, not by a scan
    // of every type: a look-up costs about as much as reading the expense,
    // so one thread does it, and the expenses it has read are in its cache
    // for the refill that follows. The index keeps its own copies of the
    // names: `between` lets pending work run, which must not leave it
    // pointing at text that is gone.
    const GlobalModule::ExpenseTypeIndex index(types);
    int retyped = 0;
    store::walkList(list, [&](int i) {
        Expense& e = expenseAt(list, i);
        if (index.find(e.expenseType()) == 0) {
            e.setExpenseType(types.at(1));
            ++retyped;
        }
        if (between)
            between();
    });
    return retyped;
}

} // namespace expenses
