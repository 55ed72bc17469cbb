#include "store/expensetypes.h"

#include "platform/cursor.h"
#include "store/globalmodule.h"
#include "store/textfunctions.h"

#include <cstring>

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
    if (std::memchr(name.data(), '\r', name.size()) || std::memchr(name.data(), '\n', name.size())) {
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

// The rule on two names already cleaned: the application's text equality.
bool sameCleanedType(std::string_view a, std::string_view b)
{
    return textEquals(a, b);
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
    return sameCleanedType(cleanedView(stored, scratch), type_);
}

bool isExpenseOfType(std::string_view stored, std::string_view typeName)
{
    return ExpenseTypeMatcher(typeName).matches(stored);
}

namespace {

// The slot of a hash in a table of mask + 1 slots: the hash's bits mixed,
// so that names that differ only at their end spread out.
std::size_t homeSlot(std::uint64_t hash, std::size_t mask)
{
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return std::size_t(hash) & mask;
}

// A hash of a name's bytes as they stand, made from its length and its
// first and last eight bytes: names that differ only in between share it and
// are told apart by comparing them.
std::uint64_t bytesHash(std::string_view bytes)
{
    const std::size_t n = bytes.size();
    std::uint64_t head = 0, tail = 0;
    if (n >= 8) {
        std::memcpy(&head, bytes.data(), 8);
        std::memcpy(&tail, bytes.data() + n - 8, 8);
    } else {
        std::memcpy(&head, bytes.data(), n);
    }
    std::uint64_t h = (head ^ 0x9e3779b97f4a7c15ULL) * 0xff51afd7ed558ccdULL;
    h ^= h >> 29;
    h = (h ^ tail ^ n) * 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 32);
}

} // namespace

void ExpenseTypeIndex::Table::reserve(int count)
{
    ends.reserve(std::size_t(count) + 1);
    hashes.reserve(std::size_t(count) + 1);
    std::size_t size = 16;
    while (size < 2 * std::size_t(count))
        size *= 2;
    slots.assign(size, 0);
}

void ExpenseTypeIndex::Table::add(std::string_view name, std::uint64_t hash)
{
    names.append(name);
    ends.push_back(names.size());
    hashes.push_back(hash);
    const int k = int(hashes.size()) - 1;
    // Names are added in list order, so along a run of slots the names of
    // one hash stand in list order: the first one found is the first added.
    const std::size_t mask = slots.size() - 1;
    std::size_t p = homeSlot(hash, mask);
    while (slots[p] != 0)
        p = (p + 1) & mask;
    slots[p] = k;
}

std::string_view ExpenseTypeIndex::Table::name(int k) const
{
    const std::size_t from = ends[std::size_t(k) - 1];
    return std::string_view(names).substr(from, ends[std::size_t(k)] - from);
}

template <typename Same>
int ExpenseTypeIndex::Table::find(std::uint64_t hash, Same&& same) const
{
    const std::size_t mask = slots.size() - 1;
    for (std::size_t p = homeSlot(hash, mask); slots[p] != 0; p = (p + 1) & mask) {
        const int k = slots[p];
        if (hashes[std::size_t(k)] == hash && same(name(k)))
            return k;
    }
    return 0;
}

ExpenseTypeIndex::ExpenseTypeIndex(const OneBasedList<std::string>& types)
{
    const int count = types.count();
    cleaned_.reserve(count);
    exact_.reserve(count);
    exactAnswers_.reserve(std::size_t(count) + 1);
    std::string scratch;
    for (int j = 1; j <= count; ++j) {
        const std::string_view name = cleanedView(types.at(j), scratch);
        cleaned_.add(name, textKeyHash(name));
    }
    for (int j = 1; j <= count; ++j) {
        const std::string_view raw = types.at(j);
        const std::uint64_t hash = bytesHash(raw);
        if (exact_.find(hash, [raw](std::string_view known) { return known == raw; }) == 0) {
            exact_.add(raw, hash);
            exactAnswers_.push_back(searchCleaned(raw));
        }
    }
}

int ExpenseTypeIndex::searchCleaned(std::string_view stored) const
{
    std::string scratch;
    const std::string_view name = cleanedView(stored, scratch);
    return cleaned_.find(textKeyHash(name), [name](std::string_view type) { return sameCleanedType(name, type); });
}

int ExpenseTypeIndex::find(std::string_view stored) const
{
    if (const int k = exact_.find(bytesHash(stored), [stored](std::string_view known) { return known == stored; }))
        return exactAnswers_[std::size_t(k)];
    return searchCleaned(stored);
}

int indexOfExpenseType(const OneBasedList<std::string>& types, std::string_view stored)
{
    // The rule is symmetric: the stored type is cleaned once and each type
    // name is matched against it.
    const ExpenseTypeMatcher ofStored(stored);
    for (int j = 1; j <= types.count(); ++j)
        if (ofStored.matches(types.at(j)))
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
