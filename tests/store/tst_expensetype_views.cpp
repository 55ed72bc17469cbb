// One expense type, one answer in every view: an expense's stored type
// (exact, in another case, padded with a blank or a carriage return, or
// naming nothing) counts under the same type in the report, the expense
// search, the Expenses tab's bold rows and its totals of the current type.

#include "products_expenses/expenserows.h"
#include "products_expenses/expensetotals.h"
#include "reports/reportlines.h"
#include "search_export/recordsearch.h"
#include "store/expensetypes.h"
#include "store/qtext.h"

#include <QTest>

#include <algorithm>

namespace {

ExpensePtr expense(const char* year, const char* type, const char* amount)
{
    auto e = std::make_shared<Expense>();
    e->setExpenseYear(year);
    e->setExpenseMonth("01");
    e->setExpenseType(type);
    e->setAmountPaid(amount);
    return e;
}

// The company of the table: the type list Supplies, Postage, Rent, and
//   1  Supplies   5.25  2008
//   2  <stored>   7.80  2009   (the row's stored type)
//   3  Rent     100.00  2010
//   4  Postage    1.00  2010
struct Company {
    OneBasedList<ProductPtr> products;
    OneBasedList<OrderPtr> orders;
    OneBasedList<ExpensePtr> expenses;
    OneBasedList<std::string> types;
    explicit Company(const std::string& stored)
    {
        for (const char* t : {"Supplies", "Postage", "Rent"})
            types.append(t);
        expenses.append(expense("2008", "Supplies", "5.25"));
        expenses.append(expense("2009", stored.c_str(), "7.80"));
        expenses.append(expense("2010", "Rent", "100.00"));
        expenses.append(expense("2010", "Postage", "1.00"));
    }
    reports::ReportResult report(const QString& from, const QString& to) const
    {
        return reports::buildReport(orders, products, expenses, types, from, to);
    }
};

// The amount of the report's item line with this label ("" when none).
QString reportAmount(const QStringList& lines, const QString& label)
{
    for (const QString& line : lines)
        if (line.startsWith(label + QLatin1Char(' ')))
            return line.mid(label.size()).trimmed();
    return {};
}

QString boldText(const std::vector<bool>& bold)
{
    QString s;
    for (bool b : bold)
        s += b ? QLatin1Char('B') : QLatin1Char('.');
    return s;
}

} // namespace

class TestExpenseTypeViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneTypeInEveryView_data();
    void oneTypeInEveryView();
    void paddedTypeCountsInEveryTotal();
};

void TestExpenseTypeViews::oneTypeInEveryView_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("type");   // the type expense 2 is of; "" for none
    QTest::newRow("Postage") << QByteArray("Postage") << "Postage";
    QTest::newRow("postage and a blank") << QByteArray("postage ") << "Postage";
    QTest::newRow("Postage and a CR") << QByteArray("Postage\r") << "Postage";
    QTest::newRow("a blank and Rent") << QByteArray(" Rent") << "Rent";
    QTest::newRow("a type that names nothing") << QByteArray("Postage Due") << "";
}

void TestExpenseTypeViews::oneTypeInEveryView()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, type);
    const Company c(stored.toStdString());
    const bool typed = !type.isEmpty();

    // The report over both years: the type's line, the total and the profit.
    const QStringList lines = c.report(QStringLiteral("2008"), QStringLiteral("2009")).lines;
    const QString total = typed ? QStringLiteral("13.05") : QStringLiteral("5.25");
    QCOMPARE(reportAmount(lines, QStringLiteral("Supplies")), QStringLiteral("5.25"));
    QCOMPARE(reportAmount(lines, QStringLiteral("Postage")), type == "Postage" ? "7.80" : ".00");
    QCOMPARE(reportAmount(lines, QStringLiteral("Rent")), type == "Rent" ? "7.80" : ".00");
    QCOMPARE(reportAmount(lines, QStringLiteral("Total Expenses for 2008 through 2009:")), total);
    QCOMPARE(reportAmount(lines, QStringLiteral("Total Profit for 2008 through 2009:")), QLatin1Char('-') + total);
    // A year whose only expense is expense 2.
    const reports::ReportResult only2009 = c.report(QStringLiteral("2009"), QStringLiteral("2009"));
    if (typed) {
        QCOMPARE(reportAmount(only2009.lines, QStringLiteral("Total Expenses for 2009:")), QStringLiteral("7.80"));
        QCOMPARE(reportAmount(only2009.lines, type), QStringLiteral("7.80"));
    } else {
        QCOMPARE(only2009.text, QStringLiteral("No reported income or expenses for 2009."));
    }

    // Find Expense by each type of the list: expense 2 is a hit of its type only.
    const std::vector<int> expected[] = {{1}, {4}, {3}};
    for (int j = 1; j <= c.types.count(); ++j) {
        search::ExpenseCriteria criteria;
        criteria.expenseType = c.types.at(j);
        std::vector<int> hits = expected[j - 1];
        if (toQString(c.types.at(j)) == type) {
            hits.push_back(2);
            std::sort(hits.begin(), hits.end());
        }
        QCOMPARE(search::findExpenses(c.expenses, criteria), hits);
    }

    // The bold rows, with expense 2 selected and with the other expense of
    // its type selected.
    const QString bold2 = type == "Postage" ? ".B.B" : type == "Rent" ? ".BB." : ".B..";
    QCOMPARE(boldText(expenses::boldRows(c.expenses, 2)), bold2);
    QCOMPARE(boldText(expenses::boldRows(c.expenses, 4)), type == "Postage" ? ".B.B" : "...B");
    QCOMPARE(boldText(expenses::boldRows(c.expenses, 3)), type == "Rent" ? ".BB." : "..B.");

    // The tab's totals with expense 2 selected: the popup shows its type,
    // or the first type when it names none.
    const std::string current = typed ? toBytes(type) : c.types.at(1);
    QCOMPARE(GlobalModule::indexOfExpenseType(c.types, c.expenses.at(2)->expenseType()),
             type == "Postage" ? 2 : type == "Rent" ? 3 : 0);
    std::vector<bool> bold;
    const expenses::ExpenseTotals t = expenses::sumExpensesAndBoldRows(c.expenses, 2, current, bold);
    QCOMPARE(boldText(bold), bold2);
    QCOMPARE(t.all, 114.05);
    QCOMPARE(t.year, 7.80);
    QCOMPARE(t.allOfType, type == "Postage" ? 8.80 : type == "Rent" ? 107.80 : 5.25);
    QCOMPARE(t.yearOfType, typed ? 7.80 : 0.0);
    QVERIFY(expenses::expenseTotalsText(c.expenses, 2, current)
                .contains(QStringLiteral("Total Expenses of Current Type for Year: $") + (typed ? "7.80" : "0.00")));

    // No view rewrites the stored type.
    QCOMPARE(QByteArray::fromStdString(std::string(c.expenses.at(2)->expenseType())), stored);
}

// 5.25 of Supplies in 2008, 7.80 stored as "postage " in 2009 and an order
// of 20.00 in 2009: the Expenses tab, the report's totals and its profit
// agree.
void TestExpenseTypeViews::paddedTypeCountsInEveryTotal()
{
    Company c("postage ");
    c.expenses.removeIndexes({3, 4});
    auto widget = std::make_shared<Product>();
    widget->setProductName("Widget");
    c.products.append(widget);
    auto order = std::make_shared<Order>();
    order->setYearOrdered("2009");
    order->setMonthOrdered("01");
    order->setNameOfProjectOrdered("Widget");
    order->setAmountPaid("20.00");
    c.orders.append(order);

    QVERIFY(expenses::expenseTotalsText(c.expenses, 2, "Postage").startsWith(QStringLiteral("Total Expenses: $13.05\r")));
    const QStringList both = c.report(QStringLiteral("2008"), QStringLiteral("2009")).lines;
    QCOMPARE(reportAmount(both, QStringLiteral("Postage")), QStringLiteral("7.80"));
    QCOMPARE(reportAmount(both, QStringLiteral("Total Income for 2008 through 2009:")), QStringLiteral("20.00"));
    QCOMPARE(reportAmount(both, QStringLiteral("Total Expenses for 2008 through 2009:")), QStringLiteral("13.05"));
    QCOMPARE(reportAmount(both, QStringLiteral("Total Profit for 2008 through 2009:")), QStringLiteral("6.95"));
    const QStringList only2009 = c.report(QStringLiteral("2009"), QStringLiteral("2009")).lines;
    QCOMPARE(reportAmount(only2009, QStringLiteral("Total Expenses for 2009:")), QStringLiteral("7.80"));
    QCOMPARE(reportAmount(only2009, QStringLiteral("Total Profit for 2009:")), QStringLiteral("12.20"));
}

QTEST_GUILESS_MAIN(TestExpenseTypeViews)
#include "tst_expensetype_views.moc"
