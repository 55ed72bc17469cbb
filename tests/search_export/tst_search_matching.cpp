// The matching rules of the order, expense and product searches over plain
// record lists, and the find results with Find Next stepping through them.

#include "search_export/findresults.h"
#include "search_export/recordsearch.h"
#include "store/qtext.h"

#include <QTest>

#include <functional>
#include <map>

namespace {

using Fields = std::map<QString, QString>;

// Sets the named members of a record or criteria struct from "name=value" texts.
template <typename T>
using Members = std::map<QString, std::string T::*>;

// Looks each name up in the member-pointer map and writes the value through that
// pointer-to-member. An unknown name fails the test with the name as its message. QVERIFY2 then
// returns from this helper, so later names stay unset, while the caller keeps running on an
// already failed test.
template <typename T>
void assign(T& target, const Members<T>& members, const Fields& values)
{
    // Fields is a std::map, so names come in sorted order, not the order written. That does no
    // harm, because each name sets its own member.
    for (const auto& [name, value] : values) {
        const auto it = members.find(name);
        QVERIFY2(it != members.end(), qPrintable(name));
        // Each member is a std::string, so the QString value is turned by toBytes into the text
        // the member holds.
        target.*(it->second) = toBytes(value);
    }
}

// The same for a record, by field number.
template <typename R>
using RecordFields = std::map<QString, typename R::Field>;

// The overload for records, which are set through setField with a field enumerator, not through a
// member pointer. The map's mapped type decides which overload a call picks.
template <typename R>
void assign(R& target, const RecordFields<R>& fields, const Fields& values)
{
    for (const auto& [name, value] : values) {
        const auto it = fields.find(name);
        QVERIFY2(it != fields.end(), qPrintable(name));
        target.setField(it->second, toBytes(value));
    }
}

// Splits each "name=value" text at its first '=', so a value may itself hold '=' or be empty
// ("description=") or a single blank ("customerComment= "). A repeated name overwrites the earlier
// one, so the last wins.
Fields parse(const QStringList& pairs)
{
    Fields f;
    for (const QString& p : pairs) {
        // With no '=', indexOf gives -1. left(-1) then yields the whole text and mid(0) the whole
        // text too, so name and value are both the full string.
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        f[p.left(eq)] = p.mid(eq + 1);
    }
    return f;
}

// Maps the names the sample rows use to Order's field enumerators, spelled exactly as the
// enumerators, including the capital in "CustomerAddressLine2".
const RecordFields<Order> kOrderFields = {
    {"customerFirstName", Order::Field::customerFirstName}, {"customerLastName", Order::Field::customerLastName},
    {"customerAddressLine1", Order::Field::customerAddressLine1}, {"CustomerAddressLine2", Order::Field::CustomerAddressLine2},
    {"city", Order::Field::city}, {"state", Order::Field::state}, {"zip", Order::Field::zip}, {"country", Order::Field::country},
    {"customerComment", Order::Field::customerComment}, {"emailAddress", Order::Field::emailAddress},
    {"orderNumber", Order::Field::orderNumber}, {"yearOrdered", Order::Field::yearOrdered},
    {"yearShipped", Order::Field::yearShipped}, {"monthOrdered", Order::Field::monthOrdered},
    {"monthShipped", Order::Field::monthShipped}, {"dayOrdered", Order::Field::dayOrdered},
    {"dayShipped", Order::Field::dayShipped}, {"nameOfProjectOrdered", Order::Field::nameOfProjectOrdered},
    {"notes", Order::Field::notes}, {"quantity", Order::Field::quantity}, {"shippingNumber", Order::Field::shippingNumber},
    {"amountPaid", Order::Field::amountPaid}};

// Unlike kOrderFields, this has no amountPaid and no nameOfProjectOrdered. The product popup is
// set through the separate "product=" key in orderSearch, and assign would fail on either name
// here.
const Members<search::OrderCriteria> kOrderCriteria = {
    {"customerFirstName", &search::OrderCriteria::customerFirstName},
    {"customerLastName", &search::OrderCriteria::customerLastName},
    {"customerAddressLine1", &search::OrderCriteria::customerAddressLine1},
    {"CustomerAddressLine2", &search::OrderCriteria::CustomerAddressLine2},
    {"city", &search::OrderCriteria::city}, {"state", &search::OrderCriteria::state},
    {"zip", &search::OrderCriteria::zip}, {"country", &search::OrderCriteria::country},
    {"customerComment", &search::OrderCriteria::customerComment},
    {"emailAddress", &search::OrderCriteria::emailAddress}, {"orderNumber", &search::OrderCriteria::orderNumber},
    {"yearOrdered", &search::OrderCriteria::yearOrdered}, {"yearShipped", &search::OrderCriteria::yearShipped},
    {"monthOrdered", &search::OrderCriteria::monthOrdered},
    {"monthShipped", &search::OrderCriteria::monthShipped}, {"dayOrdered", &search::OrderCriteria::dayOrdered},
    {"dayShipped", &search::OrderCriteria::dayShipped}, {"notes", &search::OrderCriteria::notes},
    {"quantity", &search::OrderCriteria::quantity}, {"shippingNumber", &search::OrderCriteria::shippingNumber}};

// The expense record fields the sample rows may set.
const RecordFields<Expense> kExpenseFields = {
    {"ExpenseItemPurchased", Expense::Field::ExpenseItemPurchased}, {"ExpenseNotes", Expense::Field::ExpenseNotes},
    {"amountPaid", Expense::Field::amountPaid}, {"ExpenseMonth", Expense::Field::ExpenseMonth},
    {"ExpenseDay", Expense::Field::ExpenseDay}, {"ExpenseYear", Expense::Field::ExpenseYear},
    {"expenseType", Expense::Field::expenseType}};

// expenseType is left out, because the popup criterion goes through the "type=" key in
// expenseSearch instead.
const Members<search::ExpenseCriteria> kExpenseCriteria = {
    {"ExpenseItemPurchased", &search::ExpenseCriteria::ExpenseItemPurchased},
    {"ExpenseNotes", &search::ExpenseCriteria::ExpenseNotes},
    {"amountPaid", &search::ExpenseCriteria::amountPaid},
    {"ExpenseMonth", &search::ExpenseCriteria::ExpenseMonth},
    {"ExpenseDay", &search::ExpenseCriteria::ExpenseDay}, {"ExpenseYear", &search::ExpenseCriteria::ExpenseYear}};

// Includes manufacturerItemNumber and shipping, which kProductCriteria lacks, so a record can hold
// text that no product criterion can reach.
const RecordFields<Product> kProductFields = {
    {"ItemNumber", Product::Field::ItemNumber}, {"price", Product::Field::price}, {"productName", Product::Field::productName},
    {"description", Product::Field::description}, {"manufacturerItemNumber", Product::Field::manufacturerItemNumber},
    {"shipping", Product::Field::shipping}};

// Only four product fields can be criteria; the "other fields are not searched" row relies on
// that.
const Members<search::ProductCriteria> kProductCriteria = {
    {"ItemNumber", &search::ProductCriteria::ItemNumber}, {"price", &search::ProductCriteria::price},
    {"productName", &search::ProductCriteria::productName},
    {"description", &search::ProductCriteria::description}};

// The orders every order-search row runs on (index: what distinguishes it).
OneBasedList<OrderPtr> sampleOrders()
{
    // Row n becomes record n of the one-based list, so the expected hits are these numbers. The
    // rows are built to separate near cases: month "1" and "01", years 2012 and 1912 both holding
    // "12", "Widget", "Widget Deluxe" and "widget", "gift wrap" and "giftwrap", and an accented
    // name.
    const QList<QStringList> rows = {
        /*1*/ {"customerFirstName=Mary", "customerLastName=Smith", "city=Springfield", "monthOrdered=1",
               "dayOrdered=3", "yearOrdered=2012", "nameOfProjectOrdered=Widget", "customerComment=gift wrap",
               "orderNumber=100", "quantity=2", "emailAddress=mary@example.com", "amountPaid=15.00"},
        /*2*/ {"customerFirstName=John", "customerLastName=SMITHSON", "city=Salem", "monthOrdered=01",
               "dayOrdered=03", "yearOrdered=1912", "nameOfProjectOrdered=Widget Deluxe",
               "customerComment=giftwrap", "orderNumber=101", "quantity=12", "monthShipped=02"},
        /*3*/ {"customerFirstName=Zoë", "customerLastName=Müller", "city=Salem", "monthOrdered=10",
               "dayOrdered=13", "yearOrdered=2013", "nameOfProjectOrdered=widget", "orderNumber=100",
               "state=OR", "zip=97301", "country=USA", "shippingNumber=1Z999"},
        /*4*/ {"customerFirstName=Ann", "customerLastName=Jones", "city=Bristol", "monthOrdered=12",
               "dayOrdered=30", "yearOrdered=2020", "nameOfProjectOrdered=Gadget", "orderNumber=102",
               "notes=called twice", "customerAddressLine1=1 Main St", "CustomerAddressLine2=Apt 4",
               "yearShipped=2021", "dayShipped=02"},
        /*5*/ {"customerFirstName=Bob", "customerLastName=Brown", "city=Franklin", "monthOrdered=2",
               "dayOrdered=31", "yearOrdered=2015", "nameOfProjectOrdered=Unspecified", "orderNumber=103"},
    };
    // One-based, so the first order appended is at index 1, as the expected hit lists assume.
    OneBasedList<OrderPtr> list;
    for (const QStringList& r : rows) {
        auto o = std::make_shared<Order>();
        assign(*o, kOrderFields, parse(r));
        list.append(o);
    }
    return list;
}

OneBasedList<ExpensePtr> sampleExpenses()
{
    // Months 1, 03, 3, 11 and 12 and amounts 5.00, 15.00, 250.00, 12.50 and 40.00 let the rows
    // show that a criterion matches as contained text. The three "Office Supplies" variants show
    // whole-name matching for the type.
    const QList<QStringList> rows = {
        /*1*/ {"ExpenseItemPurchased=Paper", "ExpenseNotes=for the printer", "amountPaid=5.00", "ExpenseMonth=1",
               "ExpenseDay=3", "ExpenseYear=2012", "expenseType=Office Supplies"},
        /*2*/ {"ExpenseItemPurchased=Ink cartridge", "amountPaid=15.00", "ExpenseMonth=03", "ExpenseDay=13",
               "ExpenseYear=1912", "expenseType=office supplies"},
        /*3*/ {"ExpenseItemPurchased=Stamps", "amountPaid=250.00", "ExpenseMonth=3", "ExpenseDay=30",
               "ExpenseYear=2020", "expenseType=Postage"},
        /*4*/ {"ExpenseItemPurchased=Desk", "amountPaid=12.50", "ExpenseMonth=11", "ExpenseDay=23",
               "ExpenseYear=2021", "expenseType=Office Supplies and Furniture"},
        /*5*/ {"ExpenseItemPurchased=Lamp", "amountPaid=40.00", "ExpenseMonth=12", "ExpenseDay=31",
               "ExpenseYear=2012", "expenseType=Unspecified"},
    };
    // Built the same way as the orders, one record per row, starting at index 1.
    OneBasedList<ExpensePtr> list;
    for (const QStringList& r : rows) {
        auto e = std::make_shared<Expense>();
        assign(*e, kExpenseFields, parse(r));
        list.append(e);
    }
    return list;
}

OneBasedList<ProductPtr> sampleProducts()
{
    // Item numbers are text ("1,000" with a comma), and prices differ only in their digits, so
    // containment, not numeric comparison, decides the hits.
    const QList<QStringList> rows = {
        /*1*/ {"ItemNumber=1", "price=1.00", "productName=Widget", "description=A small widget",
               "manufacturerItemNumber=M-77"},
        /*2*/ {"ItemNumber=10", "price=11.00", "productName=Widget Deluxe", "description=Large"},
        /*3*/ {"ItemNumber=21", "price=101.00", "productName=Gadget", "description=A gadget, small"},
        /*4*/ {"ItemNumber=7", "price=12.50", "productName=Thing", "description=", "shipping=1.00"},
        /*5*/ {"ItemNumber=1,000", "price=5.00", "productName=Big thing", "description=Huge"},
    };
    // Built the same way as the orders, one record per row, starting at index 1.
    OneBasedList<ProductPtr> list;
    for (const QStringList& r : rows) {
        auto p = std::make_shared<Product>();
        assign(*p, kProductFields, parse(r));
        list.append(p);
    }
    return list;
}

// QCOMPARE needs the same type on both sides, and the table columns are QList<int>, so the
// std::vector result is copied into one.
QList<int> toList(const std::vector<int>& v)
{
    return QList<int>(v.begin(), v.end());
}

} // namespace

// Each private slot is a test function. A slot ending in _data fills the table of rows that the
// slot of the same name, without the suffix, runs once per row.
class TestSearchMatching : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textContains_data();
    void textContains();
    void orderSearch_data();
    void orderSearch();
    void expenseSearch_data();
    void expenseSearch();
    void productSearch_data();
    void productSearch();
    void searchesSkipMissingRecordsAndEmptyLists();
    void recordingKeepsOnlySeveralHits();
    void findNextCyclesThroughTheHits();
    void findNextRows_data();
    void findNextRows();
};

// The rows expect a case-insensitive substring test that keeps blanks as they are. A single blank
// matches any text with a blank, and two blanks need two in a row. Case folding covers accented
// letters, while an accented letter never equals a plain one.
void TestSearchMatching::textContains_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("criterion");
    QTest::addColumn<bool>("contained");
    QTest::newRow("case ignored") << QByteArray("Smith") << QByteArray("smI") << true;
    QTest::newRow("at the end") << QByteArray("Smith") << QByteArray("ITH") << true;
    QTest::newRow("absent") << QByteArray("Smith") << QByteArray("x") << false;
    QTest::newRow("longer than the text") << QByteArray("ab") << QByteArray("abc") << false;
    QTest::newRow("a blank is a criterion") << QByteArray("Mary Ann") << QByteArray(" ") << true;
    QTest::newRow("a blank finds no blank") << QByteArray("Mary") << QByteArray(" ") << false;
    QTest::newRow("two blanks are two") << QByteArray("Mary Ann") << QByteArray("  ") << false;
    QTest::newRow("accented letters ignore case") << QByteArray("Zoë") << QByteArray("ZOË") << true;
    QTest::newRow("accent is not the plain letter") << QByteArray("Zoë") << QByteArray("oe") << false;
    QTest::newRow("text with invalid bytes") << QByteArray("\xff" "abc") << QByteArray("ABC") << true;
    QTest::newRow("invalid bytes match themselves") << QByteArray("x\xfe\xff") << QByteArray("\xfe\xff") << true;
    QTest::newRow("empty text") << QByteArray("") << QByteArray("a") << false;
    QTest::newRow("digits") << QByteArray("2012") << QByteArray("12") << true;
}

// Both sides go in as std::string bytes, so the rows with invalid bytes reach the search as they
// are.
void TestSearchMatching::textContains()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, criterion);
    QFETCH(bool, contained);
    QCOMPARE(search::textContains(text.toStdString(), criterion.toStdString()), contained);
}

// Hits are one-based indexes into sampleOrders. A "product=" entry stands for the popup and is
// handled apart in orderSearch.
void TestSearchMatching::orderSearch_data()
{
    QTest::addColumn<QStringList>("criteria");   // "field=text"; "product=name" for the popup
    QTest::addColumn<QList<int>>("hits");
    QTest::newRow("nothing set: every order") << QStringList{} << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("name ignores case, contains") << QStringList{"customerLastName=smith"} << QList<int>{1, 2};
    QTest::newRow("accented name") << QStringList{"customerFirstName=ZOË"} << QList<int>{3};
    // Months 1, 01, 10 and 12 all contain "1", and only order 5's "2" does not, giving 1 to 4.
    // "01" is contained only in order 2's "01".
    QTest::newRow("month 1 contains, not equals") << QStringList{"monthOrdered=1"} << QList<int>{1, 2, 3, 4};
    QTest::newRow("month 01 leaves out 1") << QStringList{"monthOrdered=01"} << QList<int>{2};
    // Day texts 3, 03, 13, 30 and 31 all contain "3", so every order is a hit.
    QTest::newRow("day 3") << QStringList{"dayOrdered=3"} << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("year 12") << QStringList{"yearOrdered=12"} << QList<int>{1, 2};
    // "gift wrap" holds a blank and "giftwrap" does not, so only order 1 is a hit.
    QTest::newRow("single blank") << QStringList{"customerComment= "} << QList<int>{1};
    QTest::newRow("criteria combine") << QStringList{"customerLastName=Smith", "city=Salem"} << QList<int>{2};
    QTest::newRow("combined with no common hit") << QStringList{"city=Salem", "monthOrdered=12"} << QList<int>{};
    QTest::newRow("no match") << QStringList{"customerLastName=Nobody"} << QList<int>{};
    // "Widget" matches order 1's "Widget" and, ignoring case, order 3's "widget", but not "Widget
    // Deluxe". The popup criterion is thus a whole-name match.
    QTest::newRow("product is whole name") << QStringList{"product=Widget"} << QList<int>{1, 3};
    QTest::newRow("product named Unspecified") << QStringList{"product=Unspecified"} << QList<int>{5};
    QTest::newRow("product and text") << QStringList{"product=widget", "city=salem"} << QList<int>{3};
    QTest::newRow("quantity 2") << QStringList{"quantity=2"} << QList<int>{1, 2};
    QTest::newRow("order number") << QStringList{"orderNumber=100"} << QList<int>{1, 3};
    QTest::newRow("address lines") << QStringList{"customerAddressLine1=main", "CustomerAddressLine2=apt"}
                                   << QList<int>{4};
    QTest::newRow("shipping fields") << QStringList{"monthShipped=2"} << QList<int>{2};
    QTest::newRow("ship day and year") << QStringList{"dayShipped=2", "yearShipped=21"} << QList<int>{4};
    QTest::newRow("shipping number") << QStringList{"shippingNumber=1z"} << QList<int>{3};
    QTest::newRow("state zip country") << QStringList{"state=or", "zip=973", "country=us"} << QList<int>{3};
    QTest::newRow("notes") << QStringList{"notes=TWICE"} << QList<int>{4};
    QTest::newRow("e-mail") << QStringList{"emailAddress=@EXAMPLE"} << QList<int>{1};
    QTest::newRow("city") << QStringList{"city=SPRING"} << QList<int>{1};
}

// The "product" entry is taken out before assign, which would fail on a name kOrderCriteria lacks,
// and stored straight into the criteria.
void TestSearchMatching::orderSearch()
{
    QFETCH(QStringList, criteria);
    QFETCH(QList<int>, hits);
    search::OrderCriteria c;
    Fields fields = parse(criteria);
    if (auto it = fields.find(QStringLiteral("product")); it != fields.end()) {
        c.nameOfProjectOrdered = toBytes(it->second);
        fields.erase(it);
    }
    assign(c, kOrderCriteria, fields);
    const OneBasedList<OrderPtr> orders = sampleOrders();
    // The rows expect anySet true exactly when the row sets at least one criterion, including one
    // set to a single blank.
    QCOMPARE(search::anySet(c), !criteria.isEmpty());
    QCOMPARE(toList(search::findOrders(orders, c)), hits);
}

// Traced: "amountPaid=5" is in 5.00, 15.00, 250.00 and 12.50 but not in 40.00, giving 1 to 4.
// "month 3" matches 03 and 3, while "03" matches only 03.
void TestSearchMatching::expenseSearch_data()
{
    QTest::addColumn<QStringList>("criteria");   // "field=text"; "type=name" for the popup
    QTest::addColumn<QList<int>>("hits");
    QTest::newRow("nothing set") << QStringList{} << QList<int>{1, 2, 3, 4, 5};
    // Both "Office Supplies" and "office supplies" equal the criterion when case is ignored, but
    // "Office Supplies and Furniture" does not, so the type is a whole-name criterion.
    QTest::newRow("type is whole name, case ignored") << QStringList{"type=OFFICE SUPPLIES"} << QList<int>{1, 2};
    QTest::newRow("type named Unspecified is a criterion") << QStringList{"type=Unspecified"} << QList<int>{5};
    QTest::newRow("month 1") << QStringList{"ExpenseMonth=1"} << QList<int>{1, 4, 5};
    QTest::newRow("month 03 leaves out 3") << QStringList{"ExpenseMonth=03"} << QList<int>{2};
    QTest::newRow("month 3 finds 3 and 03") << QStringList{"ExpenseMonth=3"} << QList<int>{2, 3};
    QTest::newRow("day 3") << QStringList{"ExpenseDay=3"} << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("year 12") << QStringList{"ExpenseYear=12"} << QList<int>{1, 2, 5};
    QTest::newRow("amount 5") << QStringList{"amountPaid=5"} << QList<int>{1, 2, 3, 4};
    QTest::newRow("amount 5.00") << QStringList{"amountPaid=5.00"} << QList<int>{1, 2};
    QTest::newRow("notes blank") << QStringList{"ExpenseNotes= "} << QList<int>{1};
    QTest::newRow("description") << QStringList{"ExpenseItemPurchased=INK"} << QList<int>{2};
    QTest::newRow("type and text combine") << QStringList{"type=office supplies", "ExpenseYear=2012"}
                                           << QList<int>{1};
    QTest::newRow("no match") << QStringList{"ExpenseItemPurchased=Chair"} << QList<int>{};
}

// As with orders, the popup entry "type" is moved into expenseType before assign sees the text
// criteria.
void TestSearchMatching::expenseSearch()
{
    QFETCH(QStringList, criteria);
    QFETCH(QList<int>, hits);
    search::ExpenseCriteria c;
    Fields fields = parse(criteria);
    if (auto it = fields.find(QStringLiteral("type")); it != fields.end()) {
        c.expenseType = toBytes(it->second);
        fields.erase(it);
    }
    assign(c, kExpenseCriteria, fields);
    QCOMPARE(search::anySet(c), !criteria.isEmpty());
    QCOMPARE(toList(search::findExpenses(sampleExpenses(), c)), hits);
}

// Traced: "1" is in item numbers 1, 10, 21 and "1,000" but not in 7. "1.00" is in 1.00, 11.00 and
// 101.00, and "5" is in 12.50 and 5.00. A blank is found in "Widget Deluxe" and "Big thing".
void TestSearchMatching::productSearch_data()
{
    QTest::addColumn<QStringList>("criteria");
    QTest::addColumn<QList<int>>("hits");
    QTest::newRow("nothing set") << QStringList{} << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("item number 1 as text") << QStringList{"ItemNumber=1"} << QList<int>{1, 2, 3, 5};
    QTest::newRow("price 1.00") << QStringList{"price=1.00"} << QList<int>{1, 2, 3};
    QTest::newRow("price 5") << QStringList{"price=5"} << QList<int>{4, 5};
    QTest::newRow("price with a currency sign") << QStringList{"price=$5.00"} << QList<int>{};
    QTest::newRow("name ignores case") << QStringList{"productName=WIDGET"} << QList<int>{1, 2};
    QTest::newRow("blank") << QStringList{"productName= "} << QList<int>{2, 5};
    QTest::newRow("name and description combine") << QStringList{"productName=widget", "description=small"}
                                                  << QList<int>{1};
    QTest::newRow("other fields are not searched") << QStringList{"ItemNumber=M-77"} << QList<int>{};
}

// Products have no popup criterion, so every entry goes through assign.
void TestSearchMatching::productSearch()
{
    QFETCH(QStringList, criteria);
    QFETCH(QList<int>, hits);
    search::ProductCriteria c;
    assign(c, kProductCriteria, parse(criteria));
    const OneBasedList<ProductPtr> products = sampleProducts();
    QCOMPARE(search::anySet(c), !criteria.isEmpty());
    QCOMPARE(toList(search::findProducts(products, c)), hits);
    // A search works on the records as they are and changes none of them.
    QCOMPARE(toQString(products[1]->productName()), QStringLiteral("Widget"));
}

// The null is inserted at index 2, so SMITHSON moves to 3. The expected {1, 3} shows that a
// missing record is skipped while the indexes stay those of the list passed in.
void TestSearchMatching::searchesSkipMissingRecordsAndEmptyLists()
{
    OneBasedList<OrderPtr> orders = sampleOrders();
    orders.insert(2, nullptr);
    search::OrderCriteria c;
    c.customerLastName = "smith";
    QCOMPARE(toList(search::findOrders(orders, c)), (QList<int>{1, 3}));
    QVERIFY(search::findOrders({}, c).empty());
    QVERIFY(search::findExpenses({}, {}).empty());
    QVERIFY(search::findProducts({}, {}).empty());

    // The pending-work callback runs during a long search.
    OneBasedList<ExpensePtr> many;
    // Ten thousand blank expenses all match empty criteria. The test asks only that the callback
    // ran at least once, not how often.
    for (int i = 0; i < 10000; ++i)
        many.append(std::make_shared<Expense>());
    int pending = 0;
    QCOMPARE(int(search::findExpenses(many, {}, [&pending] { ++pending; }).size()), 10000);
    QVERIFY(pending > 0);
}

// The find-results state lives in three variables passed by reference: the keys, the kind as text
// and the current position.
void TestSearchMatching::recordingKeepsOnlySeveralHits()
{
    OneBasedList<std::string> items;
    std::string type = "product";
    int current = 0;
    const OneBasedList<OrderPtr> orders = sampleOrders();

    // One hit: nothing recorded, the kind stays as an earlier search left it.
    search::recordFindResults(items, type, current, search::Kind::Order, search::orderKeys(orders, {3}));
    // A single hit leaves the keys empty, the position 0 and the kind untouched.
    QCOMPARE(items.count(), 0);
    QCOMPARE(current, 0);
    QCOMPARE(type, std::string("product"));

    // Three hits: their keys in list order, the position on the first.
    search::recordFindResults(items, type, current, search::Kind::Order, search::orderKeys(orders, {1, 3, 4}));
    // Order keys are order numbers, so orders 1 and 3 both give "100". Duplicates are kept in hit
    // order.
    QCOMPARE(items.count(), 3);
    QCOMPARE(items[1], std::string("100"));
    QCOMPARE(items[2], std::string("100"));
    QCOMPARE(items[3], std::string("102"));
    QCOMPARE(current, 1);
    QCOMPARE(type, std::string("order"));

    // Expense keys are indexes as decimal text.
    search::recordFindResults(items, type, current, search::Kind::Expense, search::expenseKeys({2, 7, 9}));
    // Expense keys are the hit indexes as decimal text, and the kind becomes "expense".
    QCOMPARE(items.count(), 3);
    QCOMPARE(items[3], std::string("9"));
    QCOMPARE(type, std::string("expense"));
    search::recordFindResults(items, type, current, search::Kind::Product,
                              search::productKeys(sampleProducts(), {2, 4}));
    // Product keys are item numbers: hit 4's ItemNumber is "7", held as the second key.
    QCOMPARE(items[2], std::string("7"));
    QCOMPARE(type, std::string("product"));

    // Emptying keeps the kind.
    search::emptyFindResults(items, current);
    QCOMPARE(items.count(), 0);
    QCOMPARE(current, 0);
    QCOMPARE(type, std::string("product"));
}

// Recording puts the position on the first key. Each advance moves first and then returns its key:
// 1 to 2 gives "7" and 2 to 3 gives "9". From 3 it wraps to 1, giving "2" with wrapped set. Then 2
// gives "7" and 3 gives "9", ending at 3.
void TestSearchMatching::findNextCyclesThroughTheHits()
{
    OneBasedList<std::string> items;
    std::string type;
    int current = 0;
    search::recordFindResults(items, type, current, search::Kind::Expense, search::expenseKeys({2, 7, 9}));
    QStringList shown;
    QList<bool> wraps;
    for (int step = 0; step < 5; ++step) {
        const search::NextHit next = search::advanceFindNext(items, current);
        QVERIFY(next.key.has_value());
        shown << QString::fromStdString(*next.key);
        wraps << next.wrapped;
    }
    QCOMPARE(shown, (QStringList{"7", "9", "2", "7", "9"}));
    QCOMPARE(wraps, (QList<bool>{false, false, true, false, false}));
    QCOMPARE(current, 3);

    // With no key held there is nothing to show, and the position stays 0.
    search::emptyFindResults(items, current);
    // With no keys held, advancing yields no key and leaves the position at 0.
    const search::NextHit none = search::advanceFindNext(items, current);
    QVERIFY(!none.key.has_value());
    QCOMPARE(current, 0);
}

// The expected row is zero-based and -1 stands for no row. rowCount is how many rows the list
// shows, and a row at or past it counts as none.
void TestSearchMatching::findNextRows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("row");   // -1: no row
    // Orders 1 and 3 both have number 100; the first equal one, order 1, gives row 0.
    QTest::newRow("order: first equal row") << "order" << "100" << 5 << 0;
    QTest::newRow("order: key matches no order") << "order" << "999" << 5 << -1;
    // Order 103 is order 5, which would be row 4, but only 4 rows are shown (0 to 3).
    QTest::newRow("order: rows beyond the list's rows") << "order" << "103" << 4 << -1;
    QTest::newRow("product: text equality") << "product" << "1,000" << 5 << 4;
    // Item number "21" contains "2", yet no row is found, so product keys must equal the item
    // number exactly.
    QTest::newRow("product: not contained") << "product" << "2" << 5 << -1;
    // An expense key is its one-based index, so "7" gives row 6. Zero, negative and too large keys
    // give no row.
    QTest::newRow("expense: index less one") << "expense" << "7" << 9 << 6;
    QTest::newRow("expense: last row") << "expense" << "9" << 9 << 8;
    QTest::newRow("expense: beyond the rows") << "expense" << "10" << 9 << -1;
    QTest::newRow("expense: zero") << "expense" << "0" << 9 << -1;
    QTest::newRow("expense: negative") << "expense" << "-3" << 9 << -1;
    QTest::newRow("expense: huge") << "expense" << "99999999999" << 9 << -1;
}

// An expense row needs only the key and the row count, not the records, which is why its call
// takes no list.
void TestSearchMatching::findNextRows()
{
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(int, rowCount);
    QFETCH(int, row);
    std::optional<int> found;
    if (kind == QLatin1String("order"))
        found = search::rowOfOrderKey(sampleOrders(), toBytes(key), rowCount);
    else if (kind == QLatin1String("product"))
        found = search::rowOfProductKey(sampleProducts(), toBytes(key), rowCount);
    else
        found = search::rowOfExpenseKey(toBytes(key), rowCount);
    // An empty optional is compared as -1, matching the table's marker for no row.
    QCOMPARE(found.value_or(-1), row);
}

// These checks run over plain lists, so the test starts without a GUI application.
QTEST_GUILESS_MAIN(TestSearchMatching)
#include "tst_search_matching.moc"
