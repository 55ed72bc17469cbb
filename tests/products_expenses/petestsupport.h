#pragma once
// Set-up of the products and expenses workspace tests on a real main window:
// the shared GUI test set-up, products, expenses and orders built from a few
// fields, companies written to a temporary folder and opened, the tab put
// in front, and the clicks and keystrokes the tests drive the tabs with.

#include "support/guitestsupport.h"

#include "platform/editfield.h"
#include "platform/listbox.h"
#include "platform/scripteddialogs.h"
#include "shell/loadingwindow.h"
#include "store/qtext.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace petest {

using guitest::control;
using guitest::initOnce;
using guitest::itemEnabled;
using guitest::resetAll;

inline ProductPtr makeProduct(const std::string& number, const std::string& name, const std::string& price = "10.00")
{
    auto p = std::make_shared<Product>();
    p->setItemNumber(number);
    p->setProductName(name);
    p->setPrice(price);
    p->setShipping("1.00");
    p->setDiscontinued("False");
    return p;
}

struct ExpenseFields {
    std::string item;
    std::string amount = "10.00";
    std::string month = "03", day = "14", year = "2026";
    std::string type = "Advertising";
};

inline ExpensePtr makeExpense(const ExpenseFields& s)
{
    auto e = std::make_shared<Expense>();
    e->setExpenseItemPurchased(s.item);
    e->setAmountPaid(s.amount);
    e->setExpenseMonth(s.month);
    e->setExpenseDay(s.day);
    e->setExpenseYear(s.year);
    e->setExpenseType(s.type);
    return e;
}

inline OrderPtr makeOrder(const std::string& number, const std::string& product)
{
    auto o = std::make_shared<Order>();
    o->setOrderNumber(number);
    o->setCustomerFirstName("First" + number);
    o->setMonthOrdered("01");
    o->setDayOrdered("02");
    o->setYearOrdered("2026");
    o->setQuantity("1");
    o->setAmountPaid("10.00");
    o->setNameOfProjectOrdered(product);
    return o;
}

// An empty company with the types Advertising, Supplies and Travel.
inline CompanyFile::Company company()
{
    CompanyFile::Company c;
    for (const char* t : {"Advertising", "Supplies", "Travel"})
        c.expenseTypes.append(t);
    return c;
}

// n products numbered 1..n, named Product<i>.
inline void addProducts(CompanyFile::Company& c, int n)
{
    for (int i = 1; i <= n; ++i)
        c.products.append(makeProduct(std::to_string(i), "Product" + std::to_string(i)));
}

// n expenses described Expense<i>, one a day from 2020-01-01 on.
inline void addExpenses(CompanyFile::Company& c, int n)
{
    const QDate start(2020, 1, 1);
    for (int i = 1; i <= n; ++i) {
        const QDate d = start.addDays(i - 1);
        c.expenses.append(makeExpense({.item = "Expense" + std::to_string(i),
                                       .month = toBytes(d.toString(QStringLiteral("MM"))),
                                       .day = toBytes(d.toString(QStringLiteral("dd"))),
                                       .year = toBytes(d.toString(QStringLiteral("yyyy")))}));
    }
}

// Writes the company into dir and opens a main window on it, active, with
// the tab in front.
inline MainWindow* openCompany(const QTemporaryDir& dir, const CompanyFile::Company& c, int tab)
{
    return guitest::openCompany(dir, c, tab);
}

inline constexpr int kExpensesTab = 1;
inline constexpr int kProductsTab = 2;

// Clicks a row of a list box as the user would (a plain click selects it alone).
inline void clickRow(platform::ListBox* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QRect r = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, r.center());
}

// Gives a field the focus as a click would, and types into it at the end.
inline void typeInto(platform::EditField* field, const QString& keys)
{
    field->setFocus(Qt::MouseFocusReason);
    field->end(false);
    QTest::keyClicks(field, keys);
}

// Replaces a field's text as the user would: select all, then type.
inline void retype(platform::EditField* field, const QString& keys)
{
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    if (keys.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, keys);
}

// Pastes text at the caret, as the Edit menu's Paste does.
inline void paste(platform::EditField* field, const QString& text)
{
    field->setFocus(Qt::MouseFocusReason);
    field->end(false);
    field->insert(text);
}

// Moves the focus on to another control, as a click there does.
inline void leave(QWidget* next)
{
    next->setFocus(Qt::MouseFocusReason);
}

// The column texts of a list, "a|b|c".
inline QString column(platform::ListBox* list, int c)
{
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r)
        out << list->cell(r, c);
    return out.join(QLatin1Char('|'));
}

// The rows shown in bold, as "B.B" (both cells of a row alike).
inline QString boldRows(platform::ListBox* list)
{
    QString s;
    for (int r = 0; r < list->rowCount(); ++r) {
        const bool b0 = list->cellBold(r, 0);
        s += b0 != list->cellBold(r, 1) ? QLatin1Char('?') : b0 ? QLatin1Char('B') : QLatin1Char('.');
    }
    return s;
}

// Watches a refill: a clock that moves 50 ms per reading and notes what the
// progress window shows.
struct ProgressWatch {
    std::int64_t now = 0;
    bool seen = false;
    int maximum = -1;
    QString caption, title;
    QStringList counts;
    ProgressWatch()
    {
        platform::Clock::setMicrosecondsForTesting([this] {
            if (LoadingWindow* lw = LoadingWindow::existing()) {
                seen = true;
                maximum = lw->LoadingProgressBar->maximum();
                caption = lw->loadingText->text();
                title = lw->windowTitle();
                if (counts.isEmpty() || counts.constLast() != lw->CountText->text())
                    counts << lw->CountText->text();
            }
            return now += 50000;
        });
    }
    ~ProgressWatch() { platform::Clock::setMicrosecondsForTesting(nullptr); }
};

} // namespace petest
