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
    return expense.ExpenseItemPurchased().empty() ? unnamedExpenseText() : toQString(expense.ExpenseItemPurchased());
}

QString amountCellText(const Expense& expense)
{
    return toQString(expense.amountPaid());
}

TypeMatcher::TypeMatcher(std::string_view type) : type_(GlobalModule::cleanExpenseTypeName(type)) {}

namespace {
// A byte that cleaning never removes and that stands for itself under the
// text equality's case rule: an ASCII character other than white space
// and line ends.
bool isPlainAscii(unsigned char c)
{
    return c < 0x80 && c != ' ' && c != '\t' && c != '\v' && c != '\f' && c != '\r' && c != '\n';
}

unsigned char asciiLower(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}
} // namespace

bool TypeMatcher::matches(std::string_view name) const
{
    if (name == type_)
        return true;
    // Most names differ from the type in their first or last character: a
    // plain ASCII character at either end of the name stays there after
    // cleaning, so it must match the type's character at that end.
    if (!name.empty() && !type_.empty()) {
        const auto n0 = static_cast<unsigned char>(name.front());
        const auto t0 = static_cast<unsigned char>(type_.front());
        if (isPlainAscii(n0) && t0 < 0x80 && asciiLower(n0) != asciiLower(t0))
            return false;
        const auto n1 = static_cast<unsigned char>(name.back());
        const auto t1 = static_cast<unsigned char>(type_.back());
        if (isPlainAscii(n1) && t1 < 0x80 && asciiLower(n1) != asciiLower(t1))
            return false;
    }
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
    constexpr int kAhead = 16;   // the type of an expense a few places ahead is read meanwhile
    for (int i = 1; i <= list.count(); ++i) {
        if (i + kAhead <= list.count())
            if (const Expense* next = list.at(i + kAhead).get())
                __builtin_prefetch(next->storage.address());
        bold[std::size_t(i - 1)] = matcher.matches(expenseAt(list, i).expenseType());
    }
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
