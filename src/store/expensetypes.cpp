#include "store/expensetypes.h"

#include "platform/cursor.h"
#include "store/globalmodule.h"
#include "store/textfunctions.h"

namespace GlobalModule {

const std::vector<std::string>& defaultExpenseTypes()
{
    static const std::vector<std::string> types = {
        "Advertising",
        "Car and Truck Expenses",
        "Commissions and Fees",
        "Contract Labor",
        "Depletion",
        "Depreciation and Section 179 Expense Deduction",
        "Employee Benefit Programs",
        "Insurance",
        "Interest (Mortgage)",
        "Interest (Other)",
        "Legal and Professional Services",
        "Office Expense",
        "Pension and Profit-Sharing Plans",
        "Rent or Lease (Vehicles, Machinery, and Equipment)",
        "Rent or Lease (Other Business Property)",
        "Repairs and Maintenance",
        "Supplies",
        "Taxes and Licenses",
        "Travel",
        "Meals and Entertainment",
        "Utilities",
        "Wages (Less Employment Credits)",
        "Other",
    };
    return types;
}

void setDefaultExpenseTypes()
{
    expenseTypes.clear();
    for (const std::string& name : defaultExpenseTypes())
        expenseTypes.append(name);
}

// ---------------------------------------------------------------------------
// Whether an expense is of a type

namespace {

// The white space that cleaning strips from both ends of a type name.
bool isTrimmedSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// A byte that cleaning never removes nor moves from the end of a name, and
// that stands for itself under the text equality's case rule: an ASCII
// character other than white space and line ends.
bool isPlainAscii(unsigned char c)
{
    return c < 0x80 && !isTrimmedSpace(char(c)) && c != '\r' && c != '\n';
}

unsigned char asciiLower(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// The name cleaned as cleanExpenseTypeName cleans it. Without a line end
// inside, that is a part of the name itself; otherwise the cleaned copy is
// made in scratch.
std::string_view cleanedView(std::string_view name, std::string& scratch)
{
    if (name.find_first_of("\r\n") != std::string_view::npos) {
        scratch.clear();
        for (char c : name)
            if (c != '\r' && c != '\n')
                scratch.push_back(c);
        name = scratch;
    }
    std::size_t first = 0;
    while (first < name.size() && isTrimmedSpace(name[first]))
        ++first;
    std::size_t last = name.size();
    while (last > first && isTrimmedSpace(name[last - 1]))
        --last;
    return name.substr(first, last - first);
}

} // namespace

std::string cleanExpenseTypeName(std::string_view name)
{
    std::string scratch;
    return std::string(cleanedView(name, scratch));
}

ExpenseTypeMatcher::ExpenseTypeMatcher(std::string_view typeName) : type_(cleanExpenseTypeName(typeName)) {}

bool ExpenseTypeMatcher::matches(std::string_view stored) const
{
    if (stored == type_)
        return true;
    // Most names differ from the type in their first or last character: a
    // plain ASCII character at either end of the stored name stays there
    // after cleaning, so it must match the type's character at that end.
    if (!stored.empty() && !type_.empty()) {
        const auto s0 = static_cast<unsigned char>(stored.front());
        const auto t0 = static_cast<unsigned char>(type_.front());
        if (isPlainAscii(s0) && t0 < 0x80 && asciiLower(s0) != asciiLower(t0))
            return false;
        const auto s1 = static_cast<unsigned char>(stored.back());
        const auto t1 = static_cast<unsigned char>(type_.back());
        if (isPlainAscii(s1) && t1 < 0x80 && asciiLower(s1) != asciiLower(t1))
            return false;
    }
    std::string scratch;
    return textEquals(cleanedView(stored, scratch), type_);
}

bool isExpenseOfType(std::string_view stored, std::string_view typeName)
{
    return ExpenseTypeMatcher(typeName).matches(stored);
}

ExpenseTypeIndex::ExpenseTypeIndex(const OneBasedList<std::string>& types)
{
    const int count = types.count();
    matchers_.reserve(std::size_t(count) + 1);
    matchers_.emplace_back(std::string_view());
    std::string scratch;
    for (int j = 1; j <= count; ++j) {
        matchers_.emplace_back(types.at(j));
        byKey_[textKey(cleanedView(types.at(j), scratch))].push_back(j);
    }
    // The names as they stand in the list are what nearly every expense
    // stores: their answers are known from the start.
    for (int j = 1; j <= count; ++j)
        if (answers_.find(std::string_view(types.at(j))) == answers_.end())
            answers_.emplace(types.at(j), search(types.at(j)));
}

int ExpenseTypeIndex::search(std::string_view stored) const
{
    std::string scratch;
    const auto candidates = byKey_.find(textKey(cleanedView(stored, scratch)));
    if (candidates == byKey_.end())
        return 0;
    for (int j : candidates->second)
        if (matchers_[std::size_t(j)].matches(stored))
            return j;
    return 0;
}

int ExpenseTypeIndex::find(std::string_view stored)
{
    if (const auto known = answers_.find(stored); known != answers_.end())
        return known->second;
    const int found = search(stored);
    answers_.emplace(std::string(stored), found);
    return found;
}

int indexOfExpenseType(const OneBasedList<std::string>& types, std::string_view stored)
{
    for (int j = 1; j <= types.count(); ++j)
        if (isExpenseOfType(stored, types.at(j)))
            return j;
    return 0;
}

bool isThisTheNameOfAnExpenseType(std::string_view name)
{
    platform::AutomaticBusyCursorOff automaticOff;
    try {
        return indexOfExpenseType(expenseTypes, name) > 0;
    } catch (...) {
        tellUser(QStringLiteral("Exception at GlobalModule.isThisTheNameOfAnExpenseType"));
        return false;
    }
}

} // namespace GlobalModule
