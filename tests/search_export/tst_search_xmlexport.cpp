// The XML export of the company data: the cleaning of every value, the
// lines of a small company compared with an expected file, a company full of
// hostile texts read back by a real XML parser, and a write that fails.

#include "failingdevice.h"
#include "search_export/xmlexport.h"
#include "store/qtext.h"

#include <QBuffer>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Company {
    OneBasedList<OrderPtr> orders;
    OneBasedList<ExpensePtr> expenses;
    OneBasedList<ProductPtr> products;
    OneBasedList<std::string> expenseTypes;
};

// Writes the company into an open in-memory buffer and returns its bytes; a failed write returns
// the text "write failed" instead, so a comparison against expected bytes fails plainly rather
// than passing on a partial buffer.
QByteArray exportOf(const Company& c, std::string_view name)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!xmlexport::writeCompanyXml(buffer, name, c.orders, c.expenses, c.products, c.expenseTypes))
        return "write failed";
    return buffer.data();
}

// The small company whose export is kept in data/golden_company.xml.
Company goldenCompany()
{
    // Every value set here must match data/golden_company.xml line for line, so a change to any
    // setter's text needs the same change in that file.
    Company c;
    auto o1 = std::make_shared<Order>();
    o1->setOrderNumber("1001");
    o1->setCustomerFirstName("Mary");
    o1->setCustomerLastName("O'Brien");
    o1->setCustomerAddressLine1("12 Elm St");
    o1->setCity("Salem");
    o1->setState("OR");
    o1->setZip("97301");
    o1->setCountry("USA");
    o1->setEmailAddress("mary@example.com");
    o1->setNameOfProjectOrdered("Widget");
    o1->setQuantity("2");
    o1->setAmountPaid("25.00");
    // The ampersand, angle brackets and quotes in these texts make the golden file check the
    // cleaning: "Smith & Sons" is expected as "Smith  and  Sons".
    o1->setCustomerComment("Smith & Sons");
    o1->setYearOrdered("2026");
    o1->setMonthOrdered("03");
    o1->setDayOrdered("14");
    o1->setYearShipped("2026");
    o1->setMonthShipped("03");
    o1->setDayShipped("16");
    o1->setNotes("AT&T <fast> \"now\"");
    o1->setShippingNumber("1Z999");          // never exported
    o1->setUnused1("reserved order text");   // never exported
    o1->orderDateInSeconds = 12345;
    c.orders.append(o1);

    auto o2 = std::make_shared<Order>();
    o2->setOrderNumber("1002");
    o2->setCustomerFirstName("Zoë");
    o2->setCustomerLastName("Müller");
    o2->setNameOfProjectOrdered("Gadget");
    o2->setQuantity("1");
    o2->setAmountPaid("9.99");
    o2->setYearOrdered("2025");
    o2->setMonthOrdered("12");
    o2->setDayOrdered("1");
    // A ready-made entity is not kept as one: per the cleaning rows it comes out as " and amp;".
    o2->setNotes("&amp;");
    c.orders.append(o2);

    auto e = std::make_shared<Expense>();
    e->setExpenseItemPurchased("Paper");
    e->setExpenseType("Office Supplies");
    e->setAmountPaid("5.00");
    e->setExpenseYear("2026");
    e->setExpenseMonth("3");
    e->setExpenseDay("1");
    e->setExpenseNotes("tab\tkept");
    e->setUnused13("reserved expense text");
    c.expenses.append(e);

    auto p = std::make_shared<Product>();
    p->setItemNumber("7");
    p->setManufacturerItemNumber("M-77");
    p->setProductName("Widget");
    p->setDescription("A <small> widget");
    p->setPrice("12.50");
    p->setShipping("1.00");
    p->setDiscountPrice("10.00");
    p->setDiscountShipping("0.50");
    p->setDiscontinued("False");
    p->setUnused1("reserved product text");
    c.products.append(p);

    // Two types, so the golden export has the lines that lineCount(2, 1, 1, 2) gives.
    c.expenseTypes.append("Office Supplies");
    c.expenseTypes.append("Postage & Shipping");
    return c;
}

// Every byte value, in runs of a few, with the markup characters among them.
std::string hostileText(int seed)
{
    // After the five markup characters, byte i of the run is (i * 7 + seed) & 0xFF; because 7 is
    // odd this hits each of the 256 values once, NUL included, e.g. seed 0 gives 0, 7, 14, and at
    // i = 37 gives 259 & 0xFF = 3.
    std::string s = "&<>\"'";
    for (int i = 0; i < 256; ++i)
        s += char((i * 7 + seed) & 0xFF);
    s += "\xEF\xBF\xBE\xEF\xBF\xBF\xC2\x85\xED\xA0\x80\xF4\x90\x80\x80 end &amp; ]]> <!-- x -->";
    return s;
}

} // namespace

class TestXmlExport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleaning_data();
    void cleaning();
    void goldenCompanyLineByLine();
    void lineCounts_data();
    void lineCounts();
    void kindsWithoutRecordsWriteNothing();
    void hostileCompanyParses();
    void failedWriteStopsWithTheRecordCounter_data();
    void failedWriteStopsWithTheRecordCounter();
    void missingRecordIsAFailure();
};

void TestXmlExport::cleaning_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("cleaned");
    // An ampersand becomes " and " with its own blanks, so blanks already around it are doubled.
    QTest::newRow("ampersand with blanks around") << QByteArray("Smith & Sons") << QByteArray("Smith  and  Sons");
    QTest::newRow("ampersand between letters") << QByteArray("AT&T") << QByteArray("AT and T");
    QTest::newRow("entity loses its ampersand") << QByteArray("&amp;") << QByteArray(" and amp;");
    QTest::newRow("quotes and angle brackets vanish") << QByteArray("a\"b<c>d") << QByteArray("abcd");
    QTest::newRow("apostrophe stays") << QByteArray("O'Brien") << QByteArray("O'Brien");
    QTest::newRow("tab and blanks stay") << QByteArray(" a\tb ") << QByteArray(" a\tb ");
    QTest::newRow("line ends removed") << QByteArray("one\r\ntwo\rthree\n") << QByteArray("onetwothree");
    // The literal is split before "b" because b is a hex digit and would otherwise join the
    // escape.
    QTest::newRow("other controls removed") << QByteArray("a\x01\x1b\x7f" "b", 5) << QByteArray("ab");
    // The explicit length keeps the NUL; without it the array would stop at "a".
    QTest::newRow("nul removed") << QByteArray("a\0b", 3) << QByteArray("ab");
    QTest::newRow("second control block removed") << QByteArray("a\xc2\x85\xc2\x9f" "b") << QByteArray("ab");
    QTest::newRow("no-break space stays") << QByteArray("a\xc2\xa0" "b") << QByteArray("a\xc2\xa0" "b");
    QTest::newRow("U+FFFE and U+FFFF removed") << QByteArray("a\xef\xbf\xbe\xef\xbf\xbf" "b") << QByteArray("ab");
    QTest::newRow("U+FFFD stays") << QByteArray("\xef\xbf\xbd") << QByteArray("\xef\xbf\xbd");
    QTest::newRow("invalid byte becomes U+FFFD") << QByteArray("a\xff" "b") << QByteArray("a\xef\xbf\xbd" "b");
    QTest::newRow("cut sequence at the end") << QByteArray("a\xc3") << QByteArray("a\xef\xbf\xbd");
    QTest::newRow("accents and others stay") << QByteArray("Zoë Müller ¿ 日本 😀")
                                             << QByteArray("Zoë Müller ¿ 日本 😀");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void TestXmlExport::cleaning()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, cleaned);
    // The string_view carries the array's size so embedded NULs reach the cleaner.
    const std::string out = xmlexport::removeUnsupportedXMLcharacters(std::string_view(text.data(), text.size()));
    QCOMPARE(QByteArray(out.data(), qsizetype(out.size())), cleaned);
}

void TestXmlExport::goldenCompanyLineByLine()
{
    QFile expectedFile(QStringLiteral(KESTRAVA_TEST_DATA "/golden_company.xml"));
    QVERIFY(expectedFile.open(QIODevice::ReadOnly));
    // The expected file and the export both end in a newline, so each split ends with an empty
    // element and the two sizes still agree.
    const QList<QByteArray> expected = expectedFile.readAll().split('\n');
    const QByteArray actual = exportOf(goldenCompany(), "Smith & Sons \"Shop\".kvd");
    const QList<QByteArray> lines = actual.split('\n');
    // Compares over the shorter list first so a mismatch names its line; the size check after it
    // catches extra or missing lines.
    for (qsizetype i = 0; i < std::min(expected.size(), lines.size()); ++i)
        QVERIFY2(lines[i] == expected[i],
                 qPrintable(QStringLiteral("line %1: got [%2], expected [%3]")
                                .arg(i + 1)
                                .arg(QString::fromUtf8(lines[i]), QString::fromUtf8(expected[i]))));
    QCOMPARE(lines.size(), expected.size());
    QVERIFY(actual.endsWith("</Kestrava-Company>\n"));
    // The newline count must agree with the formula other code uses to size an export.
    QCOMPARE(qint64(actual.count('\n')), xmlexport::lineCount(2, 1, 1, 2));
}

void TestXmlExport::lineCounts_data()
{
    QTest::addColumn<int>("orders");
    QTest::addColumn<int>("expenses");
    QTest::addColumn<int>("products");
    QTest::addColumn<int>("types");
    QTest::addColumn<int>("lines");
    // The rows fit three lines for an empty company plus, per record, its field count (21, 7, 9
    // and 1, as counted in hostileCompanyParses) plus three: 3 + 2·24 + 10 + 12 + 23·4 = 165, and
    // 3 + 3·4 = 15.
    QTest::newRow("nothing at all") << 0 << 0 << 0 << 0 << 3;
    QTest::newRow("2, 1, 1 and the 23 default types") << 2 << 1 << 1 << 23 << 165;
    QTest::newRow("only expense types") << 0 << 0 << 0 << 3 << 15;
}

void TestXmlExport::lineCounts()
{
    QFETCH(int, orders);
    QFETCH(int, expenses);
    QFETCH(int, products);
    QFETCH(int, types);
    QFETCH(int, lines);
    // lineCount takes only the four counts, so records with every field empty must give as many
    // lines as full ones.
    Company c;
    for (int i = 0; i < orders; ++i)
        c.orders.append(std::make_shared<Order>());
    for (int i = 0; i < expenses; ++i)
        c.expenses.append(std::make_shared<Expense>());
    for (int i = 0; i < products; ++i)
        c.products.append(std::make_shared<Product>());
    for (int i = 0; i < types; ++i)
        c.expenseTypes.append("Type " + std::to_string(i));
    const QByteArray out = exportOf(c, "Untitled 1");
    QCOMPARE(int(out.count('\n')), lines);
    QCOMPARE(xmlexport::lineCount(orders, expenses, products, types), qint64(lines));
    if (lines == 3)
        QCOMPARE(out, QByteArray("<Kestrava-Company name=\"Untitled 1\">\n \n</Kestrava-Company>\n"));
}

void TestXmlExport::kindsWithoutRecordsWriteNothing()
{
    // With orders and products cleared, the expense follows the blank line at once and the types
    // start at index 12, so a kind without records adds no lines; value() yields an empty array on
    // short output instead of failing an index check.
    Company c = goldenCompany();
    c.orders.clear();
    c.products.clear();
    const QList<QByteArray> lines = exportOf(c, "Shop.kvd").split('\n');
    QCOMPARE(lines.value(0), QByteArray("<Kestrava-Company name=\"Shop.kvd\">"));
    QCOMPARE(lines.value(1), QByteArray(" "));
    QCOMPARE(lines.value(2), QByteArray("  <Expense>"));
    QCOMPARE(lines.value(12), QByteArray("  <ExpenseType>"));
}

void TestXmlExport::hostileCompanyParses()
{
    Company c;
    const int n = 3;
    for (int i = 0; i < n; ++i) {
        auto o = std::make_shared<Order>();
        using OF = Order::Field;
        // This list of 21 order fields, and the lists of 7 and 9 below, set the field count
        // checked at the end and must stay in step with it.
        for (const OF f : {OF::orderNumber, OF::customerFirstName, OF::customerLastName, OF::customerAddressLine1,
                           OF::CustomerAddressLine2, OF::city, OF::state, OF::zip, OF::country, OF::emailAddress,
                           OF::nameOfProjectOrdered, OF::quantity, OF::amountPaid, OF::customerComment,
                           OF::yearOrdered, OF::monthOrdered, OF::dayOrdered, OF::yearShipped, OF::monthShipped,
                           OF::dayShipped, OF::notes})
            o->setField(f, hostileText(i));
        c.orders.append(o);
        auto e = std::make_shared<Expense>();
        using EF = Expense::Field;
        for (const EF f : {EF::ExpenseItemPurchased, EF::ExpenseNotes, EF::amountPaid, EF::ExpenseMonth,
                           EF::ExpenseDay, EF::ExpenseYear, EF::expenseType})
            e->setField(f, hostileText(i + 1));
        c.expenses.append(e);
        auto p = std::make_shared<Product>();
        using PF = Product::Field;
        for (const PF f : {PF::productName, PF::ItemNumber, PF::price, PF::description, PF::manufacturerItemNumber,
                           PF::shipping, PF::discontinued, PF::discountShipping, PF::discountPrice})
            p->setField(f, hostileText(i + 2));
        c.products.append(p);
        c.expenseTypes.append(hostileText(i + 3));
    }
    // The company's name is hostile too, since it goes into the root's attribute rather than
    // element text.
    const std::string name = hostileText(9);
    const QByteArray out = exportOf(c, name);
    QCOMPARE(qint64(out.count('\n')), xmlexport::lineCount(n, n, n, n));
    // The input held invalid byte sequences, so valid UTF-8 here proves the cleaner replaced them.
    QVERIFY(QByteArrayView(out).isValidUtf8());

    QXmlStreamReader reader(out);
    QMap<QString, int> records;
    int fields = 0;
    QString rootName;
    // atEnd() also turns true on a parse error, so the loop stops at the first error and the check
    // after it reports where.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QString element = reader.name().toString();
        if (element == QLatin1String("Kestrava-Company")) {
            rootName = reader.attributes().value(QLatin1String("name")).toString();
        } else if (reader.isStartElement() && reader.lineNumber() > 1) {
            if (element == QLatin1String("Order") || element == QLatin1String("Expense")
                || element == QLatin1String("Product") || element == QLatin1String("ExpenseType")) {
                ++records[element];
            } else {
                ++fields;
                // readElementText leaves the reader at the field's end element, so the loop
                // carries on with the next element.
                const QString value = reader.readElementText();
                // The parser has already turned any entities back into characters, so this proves
                // the markup characters were removed, not only escaped.
                QVERIFY2(!value.contains(QLatin1Char('<')) && !value.contains(QLatin1Char('&'))
                             && !value.contains(QLatin1Char('"')),
                         qPrintable(value));
            }
        }
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString() + QStringLiteral(" at line ")
                                            + QString::number(reader.lineNumber())));
    QCOMPARE(records.value(QStringLiteral("Order")), n);
    QCOMPARE(records.value(QStringLiteral("Expense")), n);
    QCOMPARE(records.value(QStringLiteral("Product")), n);
    QCOMPARE(records.value(QStringLiteral("ExpenseType")), n);
    // 21 + 7 + 9 + 1 = 38 fields per round of records, 114 for three rounds.
    QCOMPARE(fields, n * (21 + 7 + 9 + 1));
    // The attribute holds the cleaned name (XML turns its tab into a blank).
    QCOMPARE(rootName, toQString(xmlexport::removeUnsupportedXMLcharacters(name)).replace(QLatin1Char('\t'),
                                                                                         QLatin1Char(' ')));
}

void TestXmlExport::failedWriteStopsWithTheRecordCounter_data()
{
    QTest::addColumn<int>("acceptBytes");
    QTest::addColumn<int>("counter");   // the record counter when the write failed
    // Offsets come from a full export of the same company, so the rows follow the golden layout.
    const QByteArray whole = exportOf(goldenCompany(), "Shop.kvd");
    const int head = int(whole.indexOf("  <Order>"));
    // Searching from just past the first order finds the second one's start.
    const int secondOrder = int(whole.indexOf("  <Order>", head + 1));
    const int expense = int(whole.indexOf("  <Expense>"));
    const int end = int(whole.indexOf("</Kestrava-Company>"));
    QTest::newRow("the root's line") << 0 << 0;
    // "  <Order>" is nine bytes, so ten bytes past its start lies inside the first order, after
    // its opening line.
    QTest::newRow("the first order") << head + 10 << 1;
    QTest::newRow("the second order") << secondOrder + 1 << 2;
    // Accepting bytes only up to the expense's start makes its first write fail; the counter reads
    // 1, as the expense is the first record of its kind.
    QTest::newRow("the expense") << expense << 1;
    QTest::newRow("the root's end") << end << 3;   // after the last type, the count of types plus one
}

void TestXmlExport::failedWriteStopsWithTheRecordCounter()
{
    QFETCH(int, acceptBytes);
    QFETCH(int, counter);
    const Company c = goldenCompany();
    FailingDevice device(acceptBytes);
    // Starting at -1 means a call that never sets the counter fails the comparison, even in the
    // row that expects 0.
    int recordCounter = -1;
    QVERIFY(!xmlexport::writeCompanyXml(device, "Shop.kvd", c.orders, c.expenses, c.products, c.expenseTypes,
                                        &recordCounter));
    QCOMPARE(recordCounter, counter);
    // Nothing is written after the failed write.
    QVERIFY(device.written.size() <= acceptBytes);
}

void TestXmlExport::missingRecordIsAFailure()
{
    Company c = goldenCompany();
    // A null record among the products is expected to throw std::runtime_error, not to return
    // false.
    c.products.append(nullptr);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             xmlexport::writeCompanyXml(buffer, "x", c.orders, c.expenses, c.products,
                                                        c.expenseTypes));
}

QTEST_GUILESS_MAIN(TestXmlExport)
#include "tst_search_xmlexport.moc"
