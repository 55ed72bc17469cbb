#include "products_expenses/expensetypeedits.h"

#include "store/expensetypes.h"
#include "store/partedread.h"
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
    // of every type. A long list is looked up by several threads, each its
    // own part, before any expense changes; the expenses are then retyped
    // in list order on this thread, with `between` after each. The index
    // keeps its own copies of the names, so what `between` runs cannot leave
    // it pointing at text that is gone.
    const GlobalModule::ExpenseTypeIndex index(types);
    const std::ptrdiff_t count = list.end() - list.begin();
    std::vector<char> missing(std::size_t(count), 0);
    const ExpensePtr* first = count > 0 ? &*list.begin() : nullptr;
    const bool read = store::readInParts(count, [&](std::ptrdiff_t begin, std::ptrdiff_t end) {
        return store::walkRecords(first + begin, end - begin, [&](std::ptrdiff_t k, const ExpensePtr& slot) {
            const Expense* e = slot.get();
            if (!e)
                return false;
            missing[std::size_t(begin + k)] = index.find(e->expenseType()) == 0;
            return true;
        });
    });
    int retyped = 0;
    for (int i = 1; i <= int(count); ++i) {
        if (!read)
            (void)expenseAt(list, i);   // throws at the first empty slot
        if (missing[std::size_t(i - 1)]) {
            expenseAt(list, i).setExpenseType(types.at(1));
            ++retyped;
        }
        if (between)
            between();
    }
    return retyped;
}

} // namespace expenses
