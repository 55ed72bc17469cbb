// The income totals text and the month names, over plain records.

#include "orders/incometotals.h"
#include "store/qtext.h"
#include "store/totalsbuffers.h"

#include <QTest>

namespace {

// One order per "amount|year|month" entry.
OneBasedList<OrderPtr> ordersFrom(const QStringList& entries)
{
    // Builds the list one order at a time; each field goes through toBytes, unlike orderOf below,
    // which hands the setters C strings.
    OneBasedList<OrderPtr> list;
    for (const QString& e : entries) {
        // split keeps empty fields, so "4||" yields an empty year and month, and value() gives an
        // empty string for a missing part, so a short entry sets empty fields instead of failing.
        const QStringList parts = e.split(QLatin1Char('|'));
        auto o = std::make_shared<Order>();
        o->setAmountPaid(toBytes(parts.value(0)));
        o->setYearOrdered(toBytes(parts.value(1)));
        o->setMonthOrdered(toBytes(parts.value(2)));
        list.append(o);
    }
    return list;
}

QString lines(const QString& all, const QString& year, const QString& month)
{
    // Every line, the last one included, ends in a carriage return (character 13), not a line
    // feed.
    const QChar cr(13);
    return all + cr + year + cr + month + cr;
}

} // namespace

class TestIncomeTotals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void monthNames_data();
    void monthNames();
    void totals_data();
    void totals();
    void emptyListText();
    void selectedOutsideTheListThrows();
    void largeListAddsUpInListOrder();
    void largeListWithAnEmptySlotThrows();
    void buffersKeptUntilReset();
};

void TestIncomeTotals::monthNames_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("name");
    QTest::newRow("01") << "01" << "January";
    QTest::newRow("03") << "03" << "March";
    QTest::newRow("09") << "09" << "September";
    QTest::newRow("12") << "12" << "December";
    // Only the two-digit texts 01 to 12 get a name; a single digit, a trailing space, an
    // out-of-range number or an empty text each give an empty name.
    QTest::newRow("one digit") << "3" << "";
    QTest::newRow("trailing space") << "03 " << "";
    QTest::newRow("13") << "13" << "";
    QTest::newRow("00") << "00" << "";
    QTest::newRow("empty") << "" << "";
}

void TestIncomeTotals::monthNames()
{
    QFETCH(QString, month);
    QTEST(orders::monthName(toBytes(month)), "name");
}

void TestIncomeTotals::totals_data()
{
    QTest::addColumn<QStringList>("orders");   // amount|year|month
    // One-based position of the order whose year and month pick the second and third lines.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text");

    QTest::newRow("one order")
        << QStringList{"25|2008|03"} << 1
        << lines("Total Income: $25.00", "  Total Income for 2008: $25.00",
                 "  Total Income for March 2008: $25.00");
    // Order 2 is 15.50 in March 2008: March sums 10.00 + 15.50 = 25.50, and the year takes all
    // three orders, 30.00.
    QTest::newRow("month and year split")
        << QStringList{"10.00|2008|03", "15.50|2008|03", "4.50|2008|04"} << 2
        << lines("Total Income: $30.00", "  Total Income for 2008: $30.00",
                 "  Total Income for March 2008: $25.50");
    QTest::newRow("other years and an April order selected")
        << QStringList{"10|2007|04", "20|2008|04", "30|2008|05"} << 2
        << lines("Total Income: $60.00", "  Total Income for 2008: $50.00",
                 "  Total Income for April 2008: $20.00");
    // Months are matched as text: only the two orders whose month is "3" count, 10 + 1 = 11, and
    // the missing name leaves two spaces before the year.
    QTest::newRow("one-digit month: no name, exact text only")
        << QStringList{"10|2008|3", "5|2008|03", "1|2008|3"} << 1
        << lines("Total Income: $16.00", "  Total Income for 2008: $16.00",
                 "  Total Income for  2008: $11.00");
    // Years are compared as text too, so the selected "08" order's 7 stands alone in both its year
    // and its month line.
    QTest::newRow("08 and 2008 are different years")
        << QStringList{"7|08|01", "3|2008|01"} << 1
        << lines("Total Income: $10.00", "  Total Income for 08: $7.00",
                 "  Total Income for January 08: $7.00");
    // 999.50 + 1000.75 = 2000.25 for December 2009; adding 1234567 gives 1,236,567.25 overall,
    // with a comma every three digits.
    QTest::newRow("thousands get commas")
        << QStringList{"999.50|2009|12", "1000.75|2009|12", "1234567|2010|12"} << 1
        << lines("Total Income: $1,236,567.25", "  Total Income for 2009: $2,000.25",
                 "  Total Income for December 2009: $2,000.25");
    // The empty and "abc" amounts add nothing, while "12.5 paid" counts as 12.5, so all three sums
    // are 12.50.
    QTest::newRow("empty and non-numeric amounts count 0")
        << QStringList{"|2008|01", "abc|2008|01", "12.5 paid|2008|01"} << 3
        << lines("Total Income: $12.50", "  Total Income for 2008: $12.50",
                 "  Total Income for January 2008: $12.50");
    // 10 + -25 = -15; the minus sign is written after the dollar sign.
    QTest::newRow("negative amount lowers the sums")
        << QStringList{"10|2008|02", "-25|2008|02"} << 1
        << lines("Total Income: $-15.00", "  Total Income for 2008: $-15.00",
                 "  Total Income for February 2008: $-15.00");
    // The selected order has an empty year and month, so only its own 4 matches; the 2008 order
    // counts only in the grand total.
    QTest::newRow("empty year matches empty years only")
        << QStringList{"4||", "6|2008|"} << 1
        << lines("Total Income: $10.00", "  Total Income for : $4.00",
                 "  Total Income for  : $4.00");
}

void TestIncomeTotals::totals()
{
    QFETCH(QStringList, orders);
    QFETCH(int, selected);
    const OneBasedList<OrderPtr> list = ordersFrom(orders);
    QTEST(orders::incomeTotalsText(list, selected), "text");
}

void TestIncomeTotals::emptyListText()
{
    // Lower-case "income" and no line end in the empty form.
    QCOMPARE(orders::emptyIncomeTotalsText(), QStringLiteral("Total income: $0.00"));
}

void TestIncomeTotals::selectedOutsideTheListThrows()
{
    const OneBasedList<OrderPtr> list = ordersFrom({"1|2008|01"});
    // The list is one-based, so 0 and 2 both lie outside a one-order list.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, orders::incomeTotalsText(list, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, orders::incomeTotalsText(list, 2));
}

namespace {

OrderPtr orderOf(const char* amount, const char* year, const char* month)
{
    auto o = std::make_shared<Order>();
    o->setAmountPaid(amount);
    o->setYearOrdered(year);
    o->setMonthOrdered(month);
    return o;
}

// 2^53 dollars, then 199,999 orders of one dollar, half of them in 2024.
OneBasedList<OrderPtr> largeList()
{
    OneBasedList<OrderPtr> list;
    list.append(orderOf("9007199254740992", "2024", "05"));
    // i runs from 1 to 199,999: its 100,000 odd values are 2024 orders and the rest are 2023, so
    // the list holds 200,000 orders, all in May.
    for (int i = 1; i < 200000; ++i)
        list.append(orderOf("1", i % 2 ? "2024" : "2023", "05"));
    return list;
}

} // namespace

void TestIncomeTotals::largeListAddsUpInListOrder()
{
    // Added up in list order, each dollar after 2^53 is lost to rounding:
    // every sum stays 2^53. Added up in any other order (parts of the list
    // first), some of the dollars would be kept.
    const OneBasedList<OrderPtr> list = largeList();
    const QString sum = QStringLiteral("$9,007,199,254,740,992.00");
    // Order 1 is the 2^53 order of May 2024, so its year and month lines hold the same sum as the
    // total.
    QCOMPARE(orders::incomeTotalsText(list, 1),
             lines("Total Income: " + sum, "  Total Income for 2024: " + sum,
                   "  Total Income for May 2024: " + sum));
    // The same list read again, and selected elsewhere.
    QCOMPARE(orders::incomeTotalsText(list, 2),
             lines("Total Income: " + sum, "  Total Income for 2024: " + sum,
                   "  Total Income for May 2024: " + sum));
}

void TestIncomeTotals::largeListWithAnEmptySlotThrows()
{
    OneBasedList<OrderPtr> list = largeList();
    // Slot 150,000 is one of the one-dollar orders; emptying it throws even though order 1 is
    // selected, so every slot is read, not only the selected one.
    list[150000].reset();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, orders::incomeTotalsText(list, 1));
}

void TestIncomeTotals::buffersKeptUntilReset()
{
    // The arrays of a large list's pass stay for the next pass, a smaller
    // list reads into their start, and reset() gives them back.
    store::TotalsBuffers& buffers = store::totalsBuffers();
    // Starts from empty buffers, so the sizes checked below come from this test alone.
    buffers.reset();
    (void)orders::incomeTotalsText(largeList(), 1);
    // One element for each of the 200,000 orders.
    QCOMPARE(buffers.size(), std::size_t(200000));
    const QString small = lines("Total Income: $12.00", "  Total Income for 2008: $12.00",
                                "  Total Income for February 2008: $7.00");
    // 5 + 7 = 12 overall, and order 2 alone makes up February's 7.
    QCOMPARE(orders::incomeTotalsText(ordersFrom({"5|2008|01", "7|2008|02"}), 2), small);
    // The smaller list reads into the start of the same arrays, which do not shrink.
    QCOMPARE(buffers.size(), std::size_t(200000));
    buffers.reset();
    QCOMPARE(buffers.size(), std::size_t(0));
    QCOMPARE(orders::incomeTotalsText(ordersFrom({"5|2008|01", "7|2008|02"}), 2), small);
    // After reset the arrays grow again only as far as the two-order list needs.
    QCOMPARE(buffers.size(), std::size_t(2));
    // Hands the arrays back so no later test starts with them.
    buffers.reset();
}

// Runs the tests under a core application, without a GUI.
QTEST_GUILESS_MAIN(TestIncomeTotals)
#include "tst_orders_totals.moc"
