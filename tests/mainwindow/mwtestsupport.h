#pragma once
// Set-up of the main window tests: the shared GUI test set-up (fixed clock,
// menu bar, globals back at their start values, opening a main window), plus
// the companies these tests write and the platform pieces they drive
// (scripted dialogs, a recording desktop, controls and list boxes).

#include "support/guitestsupport.h"

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/listbox.h"
#include "platform/scripteddialogs.h"

#include <memory>

namespace mwtest {

using guitest::initOnce;
using guitest::itemEnabled;
using guitest::kNow;
using guitest::resetAll;
using guitest::writeCompanyFile;

// A company of n orders, products and expenses, with three expense types.
inline CompanyFile::Company company(int orders, int products, int expenses)
{
    CompanyFile::Company c;
    for (int i = 1; i <= orders; ++i) {
        auto o = std::make_shared<Order>();
        o->orderNumber = std::to_string(i);
        o->customerFirstName = "First" + std::to_string(i);
        o->customerLastName = "Last" + std::to_string(i);
        o->monthOrdered = "03";
        o->dayOrdered = i < 10 ? "0" + std::to_string(i) : std::to_string(i);
        o->yearOrdered = "2026";
        o->quantity = "1";
        o->amountPaid = "10.00";
        o->emailAddress = "c" + std::to_string(i) + "@example.com";
        c.orders.append(o);
    }
    for (int i = 1; i <= products; ++i) {
        auto p = std::make_shared<Product>();
        p->productName = "Product " + std::to_string(i);
        p->ItemNumber = std::to_string(100 + i);
        p->price = "10.00";
        p->discontinued = "False";
        c.products.append(p);
    }
    for (int i = 1; i <= expenses; ++i) {
        auto e = std::make_shared<Expense>();
        e->ExpenseItemPurchased = "Expense " + std::to_string(i);
        e->amountPaid = "5.00";
        e->ExpenseMonth = "02";
        e->ExpenseDay = "0" + std::to_string(i % 9 + 1);
        e->ExpenseYear = "2026";
        e->expenseType = "Postage";
        c.expenses.append(e);
    }
    for (const char* t : {"Postage", "Rent", "Supplies"})
        c.expenseTypes.append(t);
    return c;
}

// Shows a main window for GlobalModule::databaseFile as it stands and waits
// until its open sequence has run.
inline MainWindow* openWindow()
{
    return guitest::showMainWindow(5000);
}

} // namespace mwtest
