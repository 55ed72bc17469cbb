// The record constructors and the date keys.

#include "recordingobserver.h"

#include "platform/clock.h"
#include "store/globalmodule.h"

#include <QTest>

namespace {

// Builds a product with only the three fields the new-order tests read; price and shipping stay
// text, as the records hold them.
ProductPtr product(const std::string& name, const std::string& price, const std::string& shipping)
{
    auto p = std::make_shared<Product>();
    p->setProductName(name);
    p->setPrice(price);
    p->setShipping(shipping);
    return p;
}

// Fixes the clock at the given date, 10:00 unless told otherwise, so records dated today get known
// parts; cleanup gives the clock back by passing nullptr.
void setToday(int year, int month, int day, int hour = 10, int minute = 0)
{
    const QDateTime now(QDate(year, month, day), QTime(hour, minute));
    platform::Clock::setNowForTesting([now] { return now; });
}

// The date key of an order with these year, month and day texts; updateOrderDateInSeconds fills
// orderDateInSeconds, and the tests below show that the clock's time of day also enters the key.
double keyOf(const char* year, const char* month, const char* day)
{
    Order o;
    o.setYearOrdered(year);
    o.setMonthOrdered(month);
    o.setDayOrdered(day);
    o.updateOrderDateInSeconds();
    return o.orderDateInSeconds;
}

} // namespace

using Names = std::vector<std::string>;
// Q_DECLARE_METATYPE lets a QTest data column hold a vector of strings.
Q_DECLARE_METATYPE(Names)

class TestRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void newOrderIsDatedTodayWithDefaults();
    void newOrderPadsAShortYear();
    void newOrderProductAndPrice_data();
    void newOrderProductAndPrice();
    void newOrderWithoutAMainWindowNamesNoProduct();
    void newProductAndCopy();
    void newExpenseTakesTheFirstType();
    void newExpenseWithoutTypesReportsAndKeepsWhatItSet();
    void dateKeysAMinuteApart();
    void dateKeyOrdersDates_data();
    void dateKeyOrdersDates();
};

// Every test starts from the start values with today set to 5 March 2024 at 10:00.
void TestRecords::init()
{
    GlobalModule::resetToStartValues();
    setToday(2024, 3, 5);
}

void TestRecords::cleanup()
{
    platform::Clock::setNowForTesting(nullptr);
    GlobalModule::resetToStartValues();
}

void TestRecords::newOrderIsDatedTodayWithDefaults()
{
    // Without a popup row the new order gets number 7, today's date with month and day padded to
    // two digits, quantity 1, and empty text in the other fields listed.
    const Order o("7", std::nullopt);
    QCOMPARE(o.orderNumber(), std::string("7"));
    QCOMPARE(o.monthOrdered(), std::string("03"));
    QCOMPARE(o.dayOrdered(), std::string("05"));
    QCOMPARE(o.yearOrdered(), std::string("2024"));
    QCOMPARE(o.quantity(), std::string("1"));
    for (const std::string_view f : {o.yearShipped(), o.monthShipped(), o.dayShipped(), o.notes(), o.customerFirstName(),
                                     o.city(), o.emailAddress(), o.unused1(), o.unused12(), o.shippingNumber()})
        QVERIFY(f.empty());
    // The key must equal the one built from unpadded 3 and 5, so padding the texts does not change
    // the key.
    QCOMPARE(o.orderDateInSeconds, keyOf("2024", "3", "5"));
}

void TestRecords::newOrderPadsAShortYear()
{
    // A year below 1000 is padded to four digits: 987 becomes 0987.
    setToday(987, 11, 22);
    const Order o("1", std::nullopt);
    QCOMPARE(o.yearOrdered(), std::string("0987"));
    QCOMPARE(o.monthOrdered(), std::string("11"));
    QCOMPARE(o.dayOrdered(), std::string("22"));
}

// Each row gives the products in order, whether the popup has a first row, the remembered product
// name, and the name and amount the new order should take; the amount is price plus shipping with
// two decimals, so Gadget at 5 plus 1 gives 6.00.
void TestRecords::newOrderProductAndPrice_data()
{
    QTest::addColumn<Names>("productNames");
    QTest::addColumn<Names>("prices");
    QTest::addColumn<Names>("shippings");
    QTest::addColumn<bool>("popupFilled");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("amount");

    QTest::newRow("popup's first row, price plus shipping")
        << Names{"Widget", "Gadget"} << Names{"10.00", "5"} << Names{"2.50", ""} << true << "" << "Widget" << "12.50";
    QTest::newRow("empty shipping")
        << Names{"Gadget"} << Names{"10.00"} << Names{""} << true << "" << "Gadget" << "10.00";
    QTest::newRow("remembered product")
        << Names{"Widget", "Gadget"} << Names{"10.00", "5"} << Names{"2.50", "1"} << true << "Gadget" << "Gadget"
        << "6.00";
    // The remembered name is kept in its own case, gADGET, while it still finds Gadget's price, 5
    // plus empty shipping, 5.00.
    QTest::newRow("remembered name matched ignoring case")
        << Names{"Widget", "Gadget"} << Names{"10.00", "5"} << Names{"", ""} << true << "gADGET" << "gADGET" << "5.00";
    // A remembered name matching no product is still written as the name, yet the price comes from
    // the first product: 10.00 plus empty shipping.
    QTest::newRow("remembered name of no product: kept, priced from the first")
        << Names{"Widget", "Gadget"} << Names{"10.00", "5"} << Names{"", ""} << true << "Gone" << "Gone" << "10.00";
    // Two products share a name; the lower index wins, so the amount is 3.00, not 7.00.
    QTest::newRow("two products named alike: the lower index")
        << Names{"Twin", "Twin"} << Names{"3", "7"} << Names{"", ""} << true << "" << "Twin" << "3.00";
    QTest::newRow("no products, empty popup")
        << Names{} << Names{} << Names{} << false << "" << "" << "";
    QTest::newRow("remembered name but empty popup")
        << Names{} << Names{} << Names{} << false << "Widget" << "" << "";
    // With an empty popup the price comes from the first product without a name, the second one at
    // 2, giving 2.00 and an empty name.
    QTest::newRow("products, empty popup: the first product without a name")
        << Names{"Widget", "", ""} << Names{"10", "2", "4"} << Names{"", "", ""} << false << "" << "" << "2.00";
    // All products are named and the popup is empty, so the first one prices the order, 10 plus 1
    // gives 11.00, and the remembered Gadget is not used.
    QTest::newRow("products, empty popup, all named: the first product")
        << Names{"Widget", "Gadget"} << Names{"10", "2"} << Names{"1", ""} << false << "Gadget" << "" << "11.00";
    // 1234.5 plus 1000 gives 2234.50, written without thousands commas.
    QTest::newRow("price text with thousands")
        << Names{"Big"} << Names{"1234.5"} << Names{"1000"} << true << "" << "Big" << "2234.50";
}

void TestRecords::newOrderProductAndPrice()
{
    QFETCH(Names, productNames);
    QFETCH(Names, prices);
    QFETCH(Names, shippings);
    QFETCH(bool, popupFilled);
    QFETCH(QString, remembered);
    QFETCH(QString, name);
    QFETCH(QString, amount);
    // The product popup lists the products in order.
    std::optional<std::string> firstProductRow;
    // firstProductRow plays the popup's first row and is filled only when the row says the popup
    // has one.
    for (std::size_t k = 0; k < productNames.size(); ++k) {
        GlobalModule::products.append(product(productNames[k], prices[k], shippings[k]));
        if (popupFilled && k == 0)
            firstProductRow = productNames[k];
    }
    GlobalModule::mostRecentProductNameSelected = remembered.toStdString();
    // The order number is one past the orders held, 1 here, since init emptied the orders.
    const Order o(std::to_string(GlobalModule::orders.count() + 1), firstProductRow);
    QCOMPARE(QString::fromStdString(std::string(o.nameOfProjectOrdered())), name);
    QCOMPARE(QString::fromStdString(std::string(o.amountPaid())), amount);
}

void TestRecords::newOrderWithoutAMainWindowNamesNoProduct()
{
    GlobalModule::products.append(product("Widget", "4", "1"));
    GlobalModule::mostRecentProductNameSelected = "Widget";
    // Without a popup row no name is written even though Widget is remembered, yet the amount is
    // still priced: 4 plus 1 gives 5.00.
    const Order o("1", std::nullopt);
    QCOMPARE(o.nameOfProjectOrdered(), std::string());
    QCOMPARE(o.amountPaid(), std::string("5.00"));
}

void TestRecords::newProductAndCopy()
{
    // A new product takes the given item number, False for discontinued and empty text in every
    // other field checked.
    const Product fresh("7");
    QCOMPARE(fresh.ItemNumber(), std::string("7"));
    QCOMPARE(fresh.discontinued(), std::string("False"));
    QVERIFY(fresh.productName().empty() && fresh.price().empty() && fresh.description().empty()
            && fresh.manufacturerItemNumber().empty() && fresh.shipping().empty() && fresh.discountShipping().empty()
            && fresh.discountPrice().empty() && fresh.unused1().empty() && fresh.unused11().empty());

    Product original;
    original.setProductName("Widget");
    original.setItemNumber("12");
    original.setPrice("3.00");
    original.setDescription("A widget");
    original.setManufacturerItemNumber("MFR-1");
    original.setShipping("1.00");
    original.setDiscontinued("True");
    original.setDiscountShipping("0.50");
    original.setDiscountPrice("2.00");
    original.setUnused1("r1");
    original.setUnused2("r2");
    original.setUnused11("r11");
    // copyOfNamedFields copies the nine named fields and leaves the unused ones empty, unlike the
    // built-in copy checked after it.
    const Product copy = Product::copyOfNamedFields(original);
    QCOMPARE(copy.productName(), original.productName());
    QCOMPARE(copy.ItemNumber(), original.ItemNumber());
    QCOMPARE(copy.price(), original.price());
    QCOMPARE(copy.description(), original.description());
    QCOMPARE(copy.manufacturerItemNumber(), original.manufacturerItemNumber());
    QCOMPARE(copy.shipping(), original.shipping());
    QCOMPARE(copy.discontinued(), original.discontinued());
    QCOMPARE(copy.discountShipping(), original.discountShipping());
    QCOMPARE(copy.discountPrice(), original.discountPrice());
    QVERIFY(copy.unused1().empty() && copy.unused2().empty() && copy.unused11().empty());
    // The built-in copy still copies everything.
    const Product whole = original;
    QCOMPARE(whole.unused11(), std::string("r11"));
}

void TestRecords::newExpenseTakesTheFirstType()
{
    // setDefaultExpenseTypes fills the type list; the new expense takes its first entry,
    // Advertising.
    GlobalModule::setDefaultExpenseTypes();
    const Expense e = Expense::datedToday();
    QCOMPARE(e.expenseType(), std::string("Advertising"));
    QCOMPARE(e.ExpenseMonth(), std::string("03"));
    QCOMPARE(e.ExpenseDay(), std::string("05"));
    QCOMPARE(e.ExpenseYear(), std::string("2024"));
    QVERIFY(e.ExpenseItemPurchased().empty() && e.ExpenseNotes().empty() && e.amountPaid().empty());
    // A nonzero key shows the date key was computed from the date set above.
    QVERIFY(e.expenseDateInSeconds != 0);
}

void TestRecords::newExpenseWithoutTypesReportsAndKeepsWhatItSet()
{
    // The expense types are empty here, since init reset everything, and the observer collects
    // what the constructor reports.
    RecordingObserver told;
    const Expense e = Expense::datedToday();
    // The constructor reports once; the date fields it set before failing keep their unpadded
    // text, 3 and 5, while the type and the date key stay empty and zero.
    QCOMPARE(told.messages, QStringList{"Exception at expense constructor 3"});
    QCOMPARE(e.ExpenseMonth(), std::string("3"));
    QCOMPARE(e.ExpenseDay(), std::string("5"));
    QCOMPARE(e.ExpenseYear(), std::string("2024"));
    QCOMPARE(e.expenseType(), std::string());
    QCOMPARE(e.expenseDateInSeconds, 0.0);
}

void TestRecords::dateKeysAMinuteApart()
{
    // The two keys are built for the same date with the clock a minute apart, 9:30 and 9:31, and
    // differ by 60 seconds, so the time of day is added to the date.
    setToday(2024, 6, 1, 9, 30);
    const double first = keyOf("2023", "12", "24");
    setToday(2024, 6, 1, 9, 31);
    const double second = keyOf("2023", "12", "24");
    QCOMPARE(second - first, 60.0);
}

// Each row gives two dates as year, month and day texts and the whole days between their keys.
void TestRecords::dateKeyOrdersDates_data()
{
    QTest::addColumn<QStringList>("earlier");
    QTest::addColumn<QStringList>("later");
    QTest::addColumn<int>("days");
    // Computed on the 31st (and the 29th), when setting the month on today's
    // date first would roll February over into March.
    QTest::newRow("10 Feb before 1 Mar, on 31 Jan")
        << QStringList{"2024", "02", "10"} << QStringList{"2024", "03", "01"} << 20;
    QTest::newRow("29 Feb of a leap year")
        << QStringList{"2024", "02", "29"} << QStringList{"2024", "03", "01"} << 1;
    QTest::newRow("30 Apr before 1 May")
        << QStringList{"2024", "04", "30"} << QStringList{"2024", "05", "01"} << 1;
    QTest::newRow("years") << QStringList{"2023", "12", "31"} << QStringList{"2024", "01", "01"} << 1;
    QTest::newRow("unpadded parts") << QStringList{"2024", "1", "9"} << QStringList{"2024", "01", "10"} << 1;
    // Month 13 of 2024 lands on 1 January 2025, one day after 31 December 2024.
    QTest::newRow("month 13 is January of the next year")
        << QStringList{"2024", "12", "31"} << QStringList{"2024", "13", "1"} << 1;
    // Day 0 of March 2024 is 29 February, a leap year, so 28 February is one day before it.
    QTest::newRow("day 0 is the last day of the month before")
        << QStringList{"2024", "02", "28"} << QStringList{"2024", "3", "0"} << 1;
    // 31 February 2023 runs three days into March and lands on 3 March, one day after 2 March.
    QTest::newRow("day 31 of February runs into March")
        << QStringList{"2023", "03", "02"} << QStringList{"2023", "02", "31"} << 1;
    // Empty texts read as zero, so a record without a date gets a key before any real date.
    QTest::newRow("empty date texts sort first")
        << QStringList{"", "", ""} << QStringList{"1", "1", "1"} << 398;
    // Fractions are cut off, not rounded: day 5.9 reads as 5 and month 3.7 as 3, so the dates are
    // 5 and 6 March.
    QTest::newRow("fractions dropped") << QStringList{"2024", "3", "5.9"} << QStringList{"2024", "3.7", "6"} << 1;
}

void TestRecords::dateKeyOrdersDates()
{
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, later);
    QFETCH(int, days);
    // The difference is compared in whole days of 86400 seconds; both keys take the same clock
    // time, so the time of day cancels out.
    for (int today : {31, 29}) {
        setToday(2024, 1, today);
        const double a = keyOf(qPrintable(earlier[0]), qPrintable(earlier[1]), qPrintable(earlier[2]));
        const double b = keyOf(qPrintable(later[0]), qPrintable(later[1]), qPrintable(later[2]));
        QCOMPARE(b - a, days * 86400.0);
    }
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
