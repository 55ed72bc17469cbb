#pragma once
// Set-up of the orders workspace tests: the shared GUI test set-up (fixed
// clock, menu bar, globals back at their start values), plus orders and
// products built from a few fields, companies written to a temporary folder,
// a main window opened on one of them and made active, and the clicks and
// keystrokes these tests drive the workspace with.

#include "support/guitestsupport.h"

#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/scripteddialogs.h"
#include "store/qtext.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace orderstest {

using guitest::initOnce;
using guitest::itemEnabled;
using guitest::kNow;
using guitest::resetAll;

// An order with the fields a test cares about; the date key follows the
// order date.
struct OrderSpec {
    std::string number;
    std::string first, last;
    std::string month = "03", day = "14", year = "2026";
    std::string quantity = "1";
    std::string amount = "10.00";
    std::string product = "Widget";
    std::string shipMonth, shipDay, shipYear;
};

inline OrderPtr makeOrder(const OrderSpec& s)
{
    auto o = std::make_shared<Order>();
    o->setOrderNumber(s.number);
    o->setCustomerFirstName(s.first);
    o->setCustomerLastName(s.last);
    o->setMonthOrdered(s.month);
    o->setDayOrdered(s.day);
    o->setYearOrdered(s.year);
    o->setQuantity(s.quantity);
    o->setAmountPaid(s.amount);
    o->setNameOfProjectOrdered(s.product);
    o->setMonthShipped(s.shipMonth);
    o->setDayShipped(s.shipDay);
    o->setYearShipped(s.shipYear);
    return o;
}

inline ProductPtr makeProduct(const std::string& name, const std::string& price, const std::string& shipping = "0.00")
{
    auto p = std::make_shared<Product>();
    p->setProductName(name);
    p->setItemNumber(name);
    p->setPrice(price);
    p->setShipping(shipping);
    p->setDiscontinued("False");
    return p;
}

// n orders numbered 1..n, one a day from 2026-01-01, named First<i> Last<i>.
inline CompanyFile::Company company(int orders, const QList<ProductPtr>& products = {})
{
    CompanyFile::Company c;
    const QDate start(2026, 1, 1);
    for (int i = 1; i <= orders; ++i) {
        const QDate d = start.addDays(i - 1);
        OrderSpec s;
        s.number = std::to_string(i);
        s.first = "First" + std::to_string(i);
        s.last = "Last" + std::to_string(i);
        s.month = toBytes(d.toString(QStringLiteral("MM")));
        s.day = toBytes(d.toString(QStringLiteral("dd")));
        s.year = toBytes(d.toString(QStringLiteral("yyyy")));
        c.orders.append(makeOrder(s));
    }
    if (products.isEmpty())
        c.products.append(makeProduct("Widget", "10.00", "2.00"));
    for (const ProductPtr& p : products)
        c.products.append(p);
    c.expenseTypes.append("Postage");
    return c;
}

// Writes the company into dir and opens a main window on it, active.
inline MainWindow* openCompany(const QTemporaryDir& dir, const CompanyFile::Company& c)
{
    return guitest::openCompany(dir, c);
}

inline Order& order(int i)
{
    return *GlobalModule::orders.at(i);
}

inline QString text(std::string_view bytes)
{
    return toQString(bytes);
}

// The order numbers in list order and the list's column 0, as "1 2 3".
inline QString orderNumbers()
{
    QStringList out;
    for (const OrderPtr& o : GlobalModule::orders)
        out << toQString(o->orderNumber());
    return out.join(QLatin1Char(' '));
}

inline QString listNumbers(MainWindow* w)
{
    QStringList out;
    for (int r = 0; r < guitest::ordersList(w)->rowCount(); ++r)
        out << guitest::ordersList(w)->cell(r, 0);
    return out.join(QLatin1Char(' '));
}

// Clicks a row of a list box as the user would (a plain click selects it alone).
inline void clickRow(platform::ListBox* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QRect r = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, r.center());
}

// Gives a field the focus as a click would and types into it.
inline void typeInto(platform::EditField* field, const QString& keys)
{
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(field, keys);
}

} // namespace orderstest
