#pragma once
// Expense types: the ordered list GlobalModule::expenseTypes, which the
// Expenses tab's popup always shows with the same names in the same order. Entry 1 is
// the type of every new expense and the type given to an expense whose type
// is not in the list.

#include <string>
#include <string_view>
#include <vector>

namespace GlobalModule {

// The 23 types a new company starts with, in order.
const std::vector<std::string>& defaultExpenseTypes();

// Replaces the list with the 23 defaults. (establishDefaultExpenseTypes in
// shell/companydocument.h does this and refills the popup.)
void setDefaultExpenseTypes();

// True when name equals one of entries 1..n (the one text equality: whole
// texts, letter case ignored, no trimming).
bool isThisTheNameOfAnExpenseType(std::string_view name);

// An expense type name as the company data file keeps it: every carriage
// return and line feed removed, white space stripped from both ends. The
// loader cleans the names it reads this way, and compares an expense's type
// after the same cleaning.
std::string cleanExpenseTypeName(std::string_view name);

} // namespace GlobalModule
