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

bool isThisTheNameOfAnExpenseType(std::string_view name)
{
    platform::AutomaticBusyCursorOff automaticOff;
    try {
        for (int i = 1; i <= expenseTypes.count(); ++i)
            if (textEquals(name, expenseTypes.at(i)))
                return true;
        return false;
    } catch (...) {
        tellUser(QStringLiteral("Exception at GlobalModule.isThisTheNameOfAnExpenseType"));
        return false;
    }
}

std::string cleanExpenseTypeName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (char c : name)
        if (c != '\r' && c != '\n')
            out.push_back(c);
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    std::size_t first = 0;
    while (first < out.size() && isSpace(out[first]))
        ++first;
    std::size_t last = out.size();
    while (last > first && isSpace(out[last - 1]))
        --last;
    return out.substr(first, last - first);
}

} // namespace GlobalModule
