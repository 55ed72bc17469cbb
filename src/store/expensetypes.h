#pragma once
// Expense types: the ordered list GlobalModule::expenseTypes, which the
// Expenses tab's popup always shows with the same names in the same order. Entry 1 is
// the type of every new expense and the type given to an expense whose type
// is not in the list.

#include "store/onebasedlist.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GlobalModule {

// The 23 types a new company starts with, in order.
const std::vector<std::string>& defaultExpenseTypes();

// Replaces the list with the 23 defaults. (establishDefaultExpenseTypes in
// shell/companydocument.h does this and refills the popup.)
void setDefaultExpenseTypes();

// An expense type name as the company data file keeps it: every carriage
// return and line feed removed, white space stripped from both ends. The
// loader cleans the names it reads this way.
std::string cleanExpenseTypeName(std::string_view name);

// ---- Whether an expense is of a type ----
// The one rule, which every view follows (the Expenses tab's bold rows, type
// popup and totals, the report, the expense search, the loader and the type
// editor): an expense whose type is stored as `stored` is of the type named
// `typeName` when the two are equal by the application's text equality
// (textEquals: whole texts, letter case ignored) once both are cleaned as
// cleanExpenseTypeName cleans. An expense stored as "postage " is of the
// type "Postage"; it keeps its stored bytes.
bool isExpenseOfType(std::string_view stored, std::string_view typeName);

// The same rule for many stored types against one type name: the name is
// cleaned once. matches(stored) == isExpenseOfType(stored, typeName).
class ExpenseTypeMatcher {
public:
    explicit ExpenseTypeMatcher(std::string_view typeName);
    bool matches(std::string_view stored) const;

private:
    std::string type_;   // cleaned
};

// Finds, for a stored type, the first entry of a type list that it is of
// (by the rule above), in time that does not grow with the number of types:
// the types are hashed by the key of their cleaned name (textKeyHash, the
// letters case-folded), and only the types of the same hash are compared.
// The index keeps copies of the cleaned names, so the list may change
// afterwards. find() changes nothing: several threads may ask at once.
class ExpenseTypeIndex {
public:
    explicit ExpenseTypeIndex(const OneBasedList<std::string>& types);
    // The index (1 .. count) of the first type that an expense stored as
    // `stored` is of; 0 when it is of none.
    int find(std::string_view stored) const;

private:
    // The names of the types, one after another, and a table that finds a
    // name by its hash (open addressing, a run of slots per hash).
    struct Table {
        std::string names;
        std::vector<std::size_t> ends{0};          // name k ends at ends[k]
        std::vector<std::uint64_t> hashes{0};      // the hash of name k
        std::vector<int> slots;                    // a name's number k, 0 for none
        void reserve(int count);
        void add(std::string_view name, std::uint64_t hash);
        std::string_view name(int k) const;
        template <typename Same>
        int find(std::uint64_t hash, Same&& same) const;
    };
    // The cleaned names, by textKeyHash: name k is type k.
    Table cleaned_;
    // The names as the list holds them, by their bytes, with the answer of
    // each: nearly every expense stores one of them byte for byte.
    Table exact_;
    std::vector<int> exactAnswers_{0};
    int searchCleaned(std::string_view stored) const;
};

// The index (1 .. count) of the first type of the list that an expense
// stored as `stored` is of; 0 when none (a single look-up: one pass over the
// list, the stored type cleaned once).
int indexOfExpenseType(const OneBasedList<std::string>& types, std::string_view stored);

// True when an expense whose type is stored as `name` is of one of the types
// of GlobalModule::expenseTypes (entries 1..n).
bool isThisTheNameOfAnExpenseType(std::string_view name);

} // namespace GlobalModule
