// The column texts of the orders list and the re-placing of one order by its
// date key, over plain records (no window).

#include "orders/orderplacement.h"
#include "orders/orderrows.h"
#include "store/qtext.h"

#include <QTest>

namespace {

// The key is set directly in seconds, so tests can choose any ordering, including equal keys.
OrderPtr makeOrder(const char* number, double key)
{
    auto o = std::make_shared<Order>();
    o->setOrderNumber(number);
    o->orderDateInSeconds = key;
    return o;
}

// A list whose orders are numbered 1.. with the given keys.
OneBasedList<OrderPtr> listWithKeys(const QList<double>& keys)
{
    OneBasedList<OrderPtr> list;
    int n = 0;
    for (double k : keys)
        list.append(makeOrder(std::to_string(++n).c_str(), k));
    return list;
}

// The order numbers in list order, "2 1 3".
QString numbers(const OneBasedList<OrderPtr>& list)
{
    QStringList out;
    for (const OrderPtr& o : list)
        out << toQString(o->orderNumber());
    // Joined with single spaces, such as "2 1 3", to match the data columns.
    return out.join(QLatin1Char(' '));
}

} // namespace

// Tests the row-text and placement functions on plain records, with no window or global lists.
class TestOrderRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnTexts_data();
    void columnTexts();
    void nameCellFromEditor_data();
    void nameCellFromEditor();
    void placement_data();
    void placement();
    void placementKeepsEveryOrderOnFailure();
    void indexOfOrderFindsTheSameRecordOnly();
};

void TestOrderRows::columnTexts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QStringList>("shipDate");   // month, day, year
    QTest::addColumn<QString>("nameCell");
    QTest::addColumn<QString>("shippedCell");     // as the refill shows it
    QTest::addColumn<QString>("shippedAfterEdit"); // as a ship-date edit writes it

    const QString tick(QChar(0x221A));
    const QString dash(QChar(0x2013));
    const QStringList none{QString(), QString(), QString()};
    const QStringList full{QStringLiteral("05"), QStringLiteral("17"), QStringLiteral("2008")};

    // A missing last name still keeps the separating blank: "Ann ".
    QTest::newRow("first name only") << "Ann" << "" << "1" << none << "Ann " << "" << "";
    QTest::newRow("last name only") << "" << "Lee" << "1" << none << " Lee" << "" << "";
    // The cell uses "Unnamed Order" only when both names are empty.
    QTest::newRow("both empty") << "" << "" << "1" << none << "Unnamed Order" << "" << "";
    // Blanks count as text, so two one-blank names join into three blanks, not the substitute.
    QTest::newRow("both one blank") << " " << " " << "1" << none << "   " << "" << "";
    QTest::newRow("accented name") << QStringLiteral("Zoë") << QStringLiteral("Ærø") << "2" << full
                                   << QStringLiteral("Zoë Ærø") << tick << tick;
    // A quantity of exactly "0" shows the dash even with a full ship date. A ship-date edit writes
    // the tick from the date alone.
    QTest::newRow("quantity 0 beats a full ship date") << "A" << "B" << "0" << full << "A B" << dash << tick;
    // The quantity test is a string comparison, so "00" and " 0" are not "0".
    QTest::newRow("quantity 00 is not 0") << "A" << "B" << "00" << full << "A B" << tick << tick;
    QTest::newRow("quantity ' 0' is not 0") << "A" << "B" << " 0" << none << "A B" << "" << "";
    // The edit mark ignores quantity: with no ship date the mark is empty, even where the refill
    // shows the dash.
    QTest::newRow("quantity 0 without ship date") << "A" << "B" << "0" << none << "A B" << dash << "";
    // All three ship fields must be non-empty for the tick; their contents are not checked, so
    // "0", "0", "0" counts.
    QTest::newRow("ship day missing") << "A" << "B" << "1" << QStringList{"05", "", "2008"} << "A B" << "" << "";
    QTest::newRow("ship date of zeros counts") << "A" << "B" << "1" << QStringList{"0", "0", "0"} << "A B" << tick << tick;
}

void TestOrderRows::columnTexts()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, quantity);
    QFETCH(QStringList, shipDate);
    Order o;
    // Leading blanks in the number check that the cell text is not trimmed.
    o.setOrderNumber("  7");
    o.setCustomerFirstName(toBytes(first));
    o.setCustomerLastName(toBytes(last));
    o.setQuantity(toBytes(quantity));
    o.setMonthShipped(toBytes(shipDate.at(0)));
    o.setDayShipped(toBytes(shipDate.at(1)));
    o.setYearShipped(toBytes(shipDate.at(2)));

    QCOMPARE(orders::orderNumberCellText(o), QStringLiteral("  7")); // leading blanks kept
    QTEST(orders::nameCellText(o), "nameCell");
    QTEST(orders::shippedCellText(o), "shippedCell");
    QTEST(orders::shippedMarkAfterShipDateEdit(o), "shippedAfterEdit");
}

void TestOrderRows::nameCellFromEditor_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("cell");
    QTest::newRow("both") << "Ann" << "Lee" << "Ann Lee";
    QTest::newRow("first cleared") << "" << "Lee" << " Lee";
    // Unlike nameCellText, the editor form never substitutes "Unnamed Order": two empty fields
    // give one blank.
    QTest::newRow("both cleared: one blank, no substitute") << "" << "" << " ";
    // Both names are taken as typed and joined with one blank, so the extra spaces remain.
    QTest::newRow("no trimming") << " Ann " << "Lee " << " Ann  Lee ";
}

void TestOrderRows::nameCellFromEditor()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QTEST(orders::nameCellFromEditor(first, last), "cell");
}

void TestOrderRows::placement_data()
{
    QTest::addColumn<QList<double>>("keys");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("newIndex");
    QTest::addColumn<QString>("order");   // order numbers after the move

    QTest::newRow("single order") << QList<double>{5} << 1 << 1 << "1";
    QTest::newRow("in place in the middle") << QList<double>{1, 2, 3} << 2 << 2 << "1 2 3";
    // A key equal to its neighbour's is not later, so order 2 stays where it is.
    QTest::newRow("equal keys, n = 2 of 2") << QList<double>{4, 4} << 2 << 2 << "1 2";
    QTest::newRow("equal to both neighbours") << QList<double>{4, 4, 4} << 2 << 2 << "1 2 3";
    QTest::newRow("first later than second, earlier than third") << QList<double>{5, 3, 8} << 1 << 2 << "2 1 3";
    // No later key exists, so order 1 goes to the end, index 3.
    QTest::newRow("first moves to the end") << QList<double>{9, 1, 2} << 1 << 3 << "2 3 1";
    QTest::newRow("last moves to the front") << QList<double>{2, 3, 1} << 3 << 1 << "3 1 2";
    // With order 5 set aside, the first key later than 2 is order 4's 3, at index 4; the equal
    // keys stay ahead of it.
    QTest::newRow("last lands after equal keys") << QList<double>{1, 2, 2, 3, 2} << 5 << 4 << "1 2 3 5 4";
    // Order 2's key 7 passes order 3's 3 and order 4's equal 7, then stops before 9: index 4.
    QTest::newRow("middle moves down past equals") << QList<double>{1, 7, 3, 7, 9} << 2 << 4 << "1 3 4 2 5";
    // Order 4's key 2 goes before order 2's 3, the first later key from the top.
    QTest::newRow("middle moves up") << QList<double>{1, 3, 5, 2, 9} << 4 << 2 << "1 4 2 3 5";
    // A list that is out of order elsewhere: the search is by the first later
    // key from the top, not a sort.
    QTest::newRow("unsorted elsewhere") << QList<double>{8, 1, 9, 5, 0} << 5 << 1 << "5 1 2 3 4";
}

void TestOrderRows::placement()
{
    QFETCH(QList<double>, keys);
    QFETCH(int, n);
    OneBasedList<OrderPtr> list = listWithKeys(keys);
    const Order* moving = list.at(n).get();

    // dateIndexForOrder only computes the index; the next check confirms the list is unchanged.
    QTEST(orders::dateIndexForOrder(list, n), "newIndex");
    QCOMPARE(numbers(list), numbers(listWithKeys(keys)));   // asking moves nothing
    const int newIndex = orders::placeOrderByDate(list, n);
    QTEST(newIndex, "newIndex");
    QTEST(numbers(list), "order");
    // The same record, compared by address, sits at the returned index.
    QCOMPARE(list.at(newIndex).get(), moving);
    QCOMPARE(list.count(), int(keys.size()));
}

void TestOrderRows::placementKeepsEveryOrderOnFailure()
{
    // A broken slot in the list makes the search fail: the list must still
    // hold every order, in its old order.
    OneBasedList<OrderPtr> list = listWithKeys({1, 9, 2, 3});
    // Slot 4 is emptied, so the search meets a null record and throws.
    list.at(4).reset();
    QVERIFY_THROWS_EXCEPTION(std::exception, orders::placeOrderByDate(list, 2));
    QCOMPARE(list.count(), 4);
    // After the throw, order 2 is still in its own slot.
    QCOMPARE(toQString(list.at(2)->orderNumber()), QStringLiteral("2"));

    // An index outside the list is refused without touching it.
    OneBasedList<OrderPtr> two = listWithKeys({1, 2});
    // Index 3 of a two-order list throws std::out_of_range, and the list stays "1 2".
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, orders::placeOrderByDate(two, 3));
    QCOMPARE(numbers(two), QStringLiteral("1 2"));
}

void TestOrderRows::indexOfOrderFindsTheSameRecordOnly()
{
    OneBasedList<OrderPtr> list = listWithKeys({1, 1, 1});
    // A copy with equal fields at a different address.
    const Order twin = *list.at(2);
    QCOMPARE(orders::indexOfOrder(list, list.at(3).get()), 3);
    // The search compares addresses, so the copy is not found and 0, outside the one-based range,
    // is returned.
    QCOMPARE(orders::indexOfOrder(list, &twin), 0);
}

QTEST_GUILESS_MAIN(TestOrderRows)
#include "tst_orders_rows.moc"
