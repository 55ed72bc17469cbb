#pragma once
// Small record lists for the reports tests.

#include "store/onebasedlist.h"
#include "store/records.h"

#include <memory>
#include <string>

namespace reportstest {

inline OrderPtr order(const std::string& year, const std::string& month, const std::string& product,
                      const std::string& amount)
{
    auto o = std::make_shared<Order>();
    o->yearOrdered = year;
    o->monthOrdered = month;
    o->dayOrdered = "01";
    o->nameOfProjectOrdered = product;
    o->amountPaid = amount;
    return o;
}

inline ExpensePtr expense(const std::string& year, const std::string& month, const std::string& type,
                          const std::string& amount)
{
    auto e = std::make_shared<Expense>();
    e->ExpenseYear = year;
    e->ExpenseMonth = month;
    e->ExpenseDay = "01";
    e->expenseType = type;
    e->amountPaid = amount;
    return e;
}

inline ProductPtr product(const std::string& name)
{
    auto p = std::make_shared<Product>();
    p->productName = name;
    return p;
}

} // namespace reportstest
