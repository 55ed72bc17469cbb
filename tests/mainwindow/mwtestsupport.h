#pragma once
// Set-up of the main window tests: the shared GUI test set-up (fixed clock,
// menu bar, globals back at their start values, opening a main window), plus
// the companies these tests write and the platform pieces they drive
// (scripted dialogs, a recording desktop, controls and list boxes).

#include "support/guitestsupport.h"

#include "platform/desktop.h"
#include "platform/listbox.h"
#include "platform/popupmenu.h"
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
        o->setOrderNumber(std::to_string(i));
        o->setCustomerFirstName("First" + std::to_string(i));
        o->setCustomerLastName("Last" + std::to_string(i));
        o->setMonthOrdered("03");
        o->setDayOrdered(i < 10 ? "0" + std::to_string(i) : std::to_string(i));
        o->setYearOrdered("2026");
        o->setQuantity("1");
        o->setAmountPaid("10.00");
        o->setEmailAddress("c" + std::to_string(i) + "@example.com");
        c.orders.append(o);
    }
    for (int i = 1; i <= products; ++i) {
        auto p = std::make_shared<Product>();
        p->setProductName("Product " + std::to_string(i));
        p->setItemNumber(std::to_string(100 + i));
        p->setPrice("10.00");
        p->setDiscontinued("False");
        c.products.append(p);
    }
    for (int i = 1; i <= expenses; ++i) {
        auto e = std::make_shared<Expense>();
        e->setExpenseItemPurchased("Expense " + std::to_string(i));
        e->setAmountPaid("5.00");
        e->setExpenseMonth("02");
        e->setExpenseDay("0" + std::to_string(i % 9 + 1));
        e->setExpenseYear("2026");
        e->setExpenseType("Postage");
        c.expenses.append(e);
    }
    for (const char* t : {"Postage", "Rent", "Supplies"})
        c.expenseTypes.append(t);
    return c;
}

// Checks that the window shows the company that File > New sets up: one
// order, one product "Untitled Product", no expense, the 23 default expense
// types, each list on its last row, and nothing to save.
inline void verifyNewCompany(MainWindow* w)
{
    QCOMPARE(GlobalModule::orders.count(), 1);
    QCOMPARE(GlobalModule::products.count(), 1);
    QCOMPARE(GlobalModule::products[1]->productName(), std::string("Untitled Product"));
    QCOMPARE(GlobalModule::expenses.count(), 0);
    QCOMPARE(GlobalModule::expenseTypes.count(), 23);
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ExpenseTypePopupMenu")->rowCount(), 23);
    QCOMPARE(guitest::ordersList(w)->rowCount(), 1);
    QCOMPARE(guitest::ordersList(w)->listIndex(), 0);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ProductsListBox")->rowCount(), 1);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ProductsListBox")->listIndex(), 0);
    QCOMPARE(guitest::control<platform::ListBox>(w, "ExpensesListBox")->rowCount(), 0);
    QCOMPARE(guitest::control<platform::PopupMenu>(w, "ProductOrderedPopupMenu")->rowCount(), 1);
    QVERIFY(!w->documentChanged());
}

// Shows a main window for GlobalModule::databaseFile as it stands and waits
// until its open sequence has run.
inline MainWindow* openWindow()
{
    return guitest::showMainWindow(5000);
}

} // namespace mwtest
