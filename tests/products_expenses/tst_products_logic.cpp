// The products half of the workspace over plain records: the list's cell
// texts, the Discontinued flag, the editor's field texts (money on leaving,
// date caps) and the rename carried into orders.

#include "products_expenses/editortext.h"
#include "products_expenses/productrename.h"
#include "products_expenses/productrows.h"
#include "store/qtext.h"

#include <QTest>

using namespace products_expenses;

namespace {

// Builds one order per name, in the given order, with only the project-ordered name set. The list
// is one-based, so the first name sits at index 1, as the later tests rely on when they call
// at(1).
OneBasedList<OrderPtr> ordersNaming(const QStringList& names)
{
    OneBasedList<OrderPtr> list;
    for (const QString& n : names) {
        auto o = std::make_shared<Order>();
        o->setNameOfProjectOrdered(toBytes(n));
        list.append(o);
    }
    return list;
}

// Reads the names back in list order, so a whole list can be checked after a rename with one
// QStringList compare.
QStringList namesOf(const OneBasedList<OrderPtr>& list)
{
    QStringList out;
    for (const OrderPtr& o : list)
        out << toQString(o->nameOfProjectOrdered());
    return out;
}

} // namespace

class TestProductsLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs each slot once for every row its matching _data slot adds, with the columns
    // fetched by name through QFETCH.
    void cellTexts_data();
    void cellTexts();
    void discontinued_data();
    void discontinued();
    void moneyOnLeaving_data();
    void moneyOnLeaving();
    void dateCapsAndDisplay_data();
    void dateCapsAndDisplay();
    void renameCarriedIntoOrders_data();
    void renameCarriedIntoOrders();
    void renameLetsWorkRunOncePerOrder();
    void renameWithAnEmptySlotKeepsWhatItDid();
};

void TestProductsLogic::cellTexts_data()
{
    QTest::addColumn<QByteArray>("itemNumber");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("numberCell");
    QTest::addColumn<QString>("nameCell");

    // The cell texts are the stored bytes unchanged: blanks are not trimmed, an empty name gives
    // an empty cell, and the UTF-8 bytes come back as the characters written in the expected
    // QStringLiteral.
    QTest::newRow("as stored") << QByteArray("12") << QByteArray("Widget") << "12" << "Widget";
    QTest::newRow("blanks kept") << QByteArray(" 7 ") << QByteArray("  Widget") << " 7 " << "  Widget";
    QTest::newRow("empty name stays empty") << QByteArray("3") << QByteArray() << "3" << "";
    QTest::newRow("UTF-8") << QByteArray("A\xc3\xa9") << QByteArray("Caf\xc3\xa9") << QStringLiteral("Aé")
                           << QStringLiteral("Café");
}

void TestProductsLogic::cellTexts()
{
    QFETCH(QByteArray, itemNumber);
    QFETCH(QByteArray, name);
    QFETCH(QString, numberCell);
    QFETCH(QString, nameCell);
    Product p;
    p.setItemNumber(itemNumber.toStdString());
    p.setProductName(name.toStdString());
    QCOMPARE(products::numberCellText(p), numberCell);
    QCOMPARE(products::nameCellText(p), nameCell);
}

void TestProductsLogic::discontinued_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("ticked");
    // Only the exact word True ticks the box, in any letter case. A trailing blank, "Yes", "False"
    // and the empty value all read as unticked.
    QTest::newRow("True") << QByteArray("True") << true;
    QTest::newRow("true, any case") << QByteArray("tRUE") << true;
    QTest::newRow("False") << QByteArray("False") << false;
    QTest::newRow("empty, as read from old files") << QByteArray() << false;
    QTest::newRow("True with a blank is not True") << QByteArray("True ") << false;
    QTest::newRow("Yes") << QByteArray("Yes") << false;
}

void TestProductsLogic::discontinued()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, ticked);
    Product p;
    p.setDiscontinued(stored.toStdString());
    QCOMPARE(products::isDiscontinued(p), ticked);
    // What the box stores reads back as the same state.
    p.setDiscontinued(products::discontinuedText(ticked));
    QCOMPARE(p.discontinued(), ticked ? std::string("True") : std::string("False"));
    QCOMPARE(products::isDiscontinued(p), ticked);
}

void TestProductsLogic::moneyOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("emptyStaysEmpty");
    QTest::addColumn<QString>("left");
    // emptyStaysEmpty picks the field kind. The price (false) turns empty text into 0.00, and the
    // discount (true) keeps it empty. Any other text is read as a number and shown with two
    // decimals, so "7.5" becomes "7.50" and "-2.5" becomes "-2.50".
    QTest::newRow("price 7.5") << "7.5" << false << "7.50";
    QTest::newRow("empty price becomes 0.00") << "" << false << "0.00";
    QTest::newRow("empty discount stays empty") << "" << true << "";
    QTest::newRow("discount 3") << "3" << true << "3.00";
    QTest::newRow("thousands without commas") << "1234567.891" << false << "1234567.89";
    // A comma between digits is dropped, so "1,234" becomes 1234.00. In "1,,234" the first comma
    // is not followed by a digit, so the number ends at 1 and gives 1.00. Text with no number, or
    // a single blank, gives 0.00 even for the discount.
    QTest::newRow("typed thousands commas") << "1,234" << false << "1234.00";
    QTest::newRow("a comma not between digits ends the number") << "1,,234" << false << "1.00";
    QTest::newRow("no number") << "abc" << true << "0.00";
    QTest::newRow("negative") << "-2.5" << false << "-2.50";
    QTest::newRow("blank is not empty") << " " << true << "0.00";
}

void TestProductsLogic::moneyOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(bool, emptyStaysEmpty);
    QFETCH(QString, left);
    QCOMPARE(moneyTextOnLeaving(typed, emptyStaysEmpty), left);
}

void TestProductsLogic::dateCapsAndDisplay_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("shown");   // a loaded date part
    // The month is capped at 12 and the day at 31, so "13" leaves the day as 13 but caps the
    // month. "1e3" reads as 1000 and is capped for both. Empty text, "00" and non-numbers pass
    // through as typed. The display pads one character with a leading 0 ("3" to "03", "x" to "0x")
    // and leaves longer text whole.
    QTest::newRow("13") << "13" << "12" << "13" << "13";
    QTest::newRow("45") << "45" << "12" << "31" << "45";
    QTest::newRow("12 and 31 stay") << "12" << "12" << "12" << "12";
    QTest::newRow("32") << "32" << "12" << "31" << "32";
    QTest::newRow("00 as typed") << "00" << "00" << "00" << "00";
    QTest::newRow("one digit") << "3" << "3" << "3" << "03";
    QTest::newRow("empty") << "" << "" << "" << "";
    QTest::newRow("no number") << "x" << "x" << "x" << "0x";
    QTest::newRow("1e3 reads as 1000") << "1e3" << "12" << "31" << "1e3";
    QTest::newRow("four-digit year shown whole") << "2026" << "12" << "31" << "2026";
}

void TestProductsLogic::dateCapsAndDisplay()
{
    QFETCH(QString, typed);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, shown);
    QCOMPARE(cappedMonthText(typed), month);
    QCOMPARE(cappedDayText(typed), day);
    QCOMPARE(dateDisplayText(typed), shown);
}

void TestProductsLogic::renameCarriedIntoOrders_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("renamed");

    // A rename rewrites each order whose name matches the old name with letter case ignored but
    // blanks counted, and it returns how many were rewritten. When old and new are identical
    // nothing is rewritten, even for orders that differ in case. A change only of case is carried.
    // An empty old name matches no order, even one with an empty name.
    QTest::newRow("every order of the old name")
        << QStringList{"Widget", "Gadget", "Widget"} << "Widget" << "Sprocket"
        << QStringList{"Sprocket", "Gadget", "Sprocket"} << 2;
    QTest::newRow("letter case ignored")
        << QStringList{"WIDGET", "widget"} << "Widget" << "Sprocket" << QStringList{"Sprocket", "Sprocket"} << 2;
    QTest::newRow("blanks are part of the name")
        << QStringList{"Widget ", "Widget"} << "Widget" << "W" << QStringList{"Widget ", "W"} << 1;
    QTest::newRow("unchanged name rewrites nothing")
        << QStringList{"WIDGET", "Widget"} << "Widget" << "Widget" << QStringList{"WIDGET", "Widget"} << 0;
    QTest::newRow("a new case is carried") << QStringList{"widget"} << "widget" << "Widget"
                                           << QStringList{"Widget"} << 1;
    QTest::newRow("empty old name (a new product) renames no order")
        << QStringList{"", "Gadget"} << "" << "Widget" << QStringList{"", "Gadget"} << 0;
    QTest::newRow("no order of that name") << QStringList{"Gadget"} << "Widget" << "X" << QStringList{"Gadget"} << 0;
    QTest::newRow("no orders") << QStringList{} << "Widget" << "X" << QStringList{} << 0;
}

void TestProductsLogic::renameCarriedIntoOrders()
{
    QFETCH(QStringList, before);
    QFETCH(QString, oldName);
    QFETCH(QString, newName);
    QFETCH(QStringList, after);
    QFETCH(int, renamed);
    OneBasedList<OrderPtr> orders = ordersNaming(before);
    QCOMPARE(products::renameProductInOrders(orders, toBytes(oldName), toBytes(newName)), renamed);
    QCOMPARE(namesOf(orders), after);
}

void TestProductsLogic::renameLetsWorkRunOncePerOrder()
{
    OneBasedList<OrderPtr> orders = ordersNaming({"A", "B", "A", "C"});
    int turns = 0;
    // The old name is a view of an order's own field, which the rename rewrites.
    const std::string_view oldName = orders.at(1)->nameOfProjectOrdered();
    // The callback runs once for each order examined, matched or not, so four orders give four
    // turns while only two are renamed.
    QCOMPARE(products::renameProductInOrders(orders, oldName, "Z", [&] { ++turns; }), 2);
    QCOMPARE(turns, 4);
    QCOMPARE(namesOf(orders), (QStringList{"Z", "B", "Z", "C"}));
}

void TestProductsLogic::renameWithAnEmptySlotKeepsWhatItDid()
{
    OneBasedList<OrderPtr> orders = ordersNaming({"A", "A"});
    // A null slot at index 3 sits between the matches. The call is expected to throw there. The
    // orders before it keep their new name and the one after it stays A.
    orders.append(nullptr);
    // The helper returns a fresh list; its first element becomes a fourth order named A at index
    // 4.
    orders.append(ordersNaming({"A"}).at(1));
    QVERIFY_THROWS_EXCEPTION(std::exception, products::renameProductInOrders(orders, "A", "B"));
    QCOMPARE(toQString(orders.at(1)->nameOfProjectOrdered()), QStringLiteral("B"));
    QCOMPARE(toQString(orders.at(2)->nameOfProjectOrdered()), QStringLiteral("B"));
    QCOMPARE(toQString(orders.at(4)->nameOfProjectOrdered()), QStringLiteral("A"));
}

// QTEST_GUILESS_MAIN supplies a main that runs every private slot without a GUI application. The
// .moc include provides the meta-object code Q_OBJECT needs for a class declared in this .cpp.
QTEST_GUILESS_MAIN(TestProductsLogic)
#include "tst_products_logic.moc"
