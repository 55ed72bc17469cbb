/*
 * Builds single Order, Expense and Product records for the reports tests, with all fields given as
 * text; orders and expenses always fall on day "01", so only year, month, product or type and
 * amount vary.
 */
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
    o->setYearOrdered(year);
    o->setMonthOrdered(month);
    o->setDayOrdered("01");
    o->setNameOfProjectOrdered(product);
    o->setAmountPaid(amount);
    return o;
}

inline ExpensePtr expense(const std::string& year, const std::string& month, const std::string& type,
                          const std::string& amount)
{
    auto e = std::make_shared<Expense>();
    e->setExpenseYear(year);
    e->setExpenseMonth(month);
    e->setExpenseDay("01");
    e->setExpenseType(type);
    e->setAmountPaid(amount);
    return e;
}

inline ProductPtr product(const std::string& name)
{
    auto p = std::make_shared<Product>();
    p->setProductName(name);
    return p;
}

} // namespace reportstest
