// Reading and writing the company data file as bytes: the line layout of
// every record, byte-for-byte round trips, line ends, damaged files, and the
// writer's step and index when a record is missing.

#include "store/companyfile.h"
#include "store/filetypes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>

using CompanyFile::Company;

namespace {

// Splits only on LF, so a CR stays inside its line. The empty piece after a final LF is dropped:
// "a\nb\n" gives two lines, and empty bytes give none. An empty line in the middle stays in the
// list.
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // after the last line end
    return lines;
}

// Every field gets a value naming its record and field, so a line in the
// wrong place shows at once.
OrderPtr namedOrder(const std::string& p)
{
    // Each field's value is the prefix followed by the name of that field as written in
    // kOrderLineFields, including "CustomerAddressLine2" with its capital. The golden layout check
    // builds each expected line as prefix plus list entry, so the two spellings must stay the
    // same.
    auto o = std::make_shared<Order>();
    o->setCustomerFirstName(p + "customerFirstName");
    o->setCustomerLastName(p + "customerLastName");
    o->setCustomerAddressLine1(p + "customerAddressLine1");
    o->setCustomerAddressLine2(p + "CustomerAddressLine2");
    o->setCity(p + "city");
    o->setState(p + "state");
    o->setZip(p + "zip");
    o->setCountry(p + "country");
    o->setCustomerComment(p + "customerComment");
    o->setEmailAddress(p + "emailAddress");
    o->setOrderNumber(p + "orderNumber");
    o->setYearOrdered(p + "yearOrdered");
    o->setYearShipped(p + "yearShipped");
    o->setMonthOrdered(p + "monthOrdered");
    o->setMonthShipped(p + "monthShipped");
    o->setDayOrdered(p + "dayOrdered");
    o->setDayShipped(p + "dayShipped");
    o->setNameOfProjectOrdered(p + "nameOfProjectOrdered");
    o->setUnused1(p + "unused1");
    o->setUnused2(p + "unused2");
    o->setUnused3(p + "unused3");
    o->setUnused4(p + "unused4");
    o->setUnused5(p + "unused5");
    o->setUnused6(p + "unused6");
    o->setUnused7(p + "unused7");
    o->setUnused8(p + "unused8");
    o->setUnused9(p + "unused9");
    o->setUnused10(p + "unused10");
    o->setUnused11(p + "unused11");
    o->setUnused12(p + "unused12");
    o->setAmountPaid(p + "amountPaid");
    o->setNotes(p + "notes");
    o->setQuantity(p + "quantity");
    o->setShippingNumber(p + "shippingNumber");
    return o;
}

// Gives each product field a value built the same way as namedOrder. The setters run in another
// order than kProductLineFields, so a match line by line shows the file's order, not the order the
// fields were set.
ProductPtr namedProduct(const std::string& p)
{
    auto r = std::make_shared<Product>();
    r->setProductName(p + "productName");
    r->setItemNumber(p + "ItemNumber");
    r->setPrice(p + "price");
    r->setDescription(p + "description");
    r->setManufacturerItemNumber(p + "manufacturerItemNumber");
    r->setUnused2(p + "unused2");
    r->setUnused3(p + "unused3");
    r->setUnused4(p + "unused4");
    r->setUnused5(p + "unused5");
    r->setUnused6(p + "unused6");
    r->setUnused7(p + "unused7");
    r->setUnused8(p + "unused8");
    r->setUnused9(p + "unused9");
    r->setUnused10(p + "unused10");
    r->setUnused11(p + "unused11");
    r->setShipping(p + "shipping");
    r->setDiscontinued(p + "discontinued");
    r->setDiscountShipping(p + "discountShipping");
    r->setDiscountPrice(p + "discountPrice");
    r->setUnused1(p + "unused1");
    return r;
}

// Expense values follow the same prefix-plus-field-name scheme. Here too the setter order differs
// from kExpenseLineFields.
ExpensePtr namedExpense(const std::string& p)
{
    auto e = std::make_shared<Expense>();
    e->setUnused2(p + "unused2");
    e->setUnused3(p + "unused3");
    e->setUnused4(p + "unused4");
    e->setUnused5(p + "unused5");
    e->setUnused6(p + "unused6");
    e->setUnused7(p + "unused7");
    e->setUnused8(p + "unused8");
    e->setUnused9(p + "unused9");
    e->setUnused10(p + "unused10");
    e->setUnused11(p + "unused11");
    e->setUnused1(p + "unused1");
    e->setUnused12(p + "unused12");
    e->setUnused13(p + "unused13");
    e->setExpenseItemPurchased(p + "ExpenseItemPurchased");
    e->setExpenseNotes(p + "ExpenseNotes");
    e->setAmountPaid(p + "amountPaid");
    e->setExpenseMonth(p + "ExpenseMonth");
    e->setExpenseDay(p + "ExpenseDay");
    e->setExpenseYear(p + "ExpenseYear");
    e->setExpenseType(p + "expenseType");
    return e;
}

// The file's line order for each record kind.
const QStringList kOrderLineFields = {
    "customerFirstName", "customerLastName", "customerAddressLine1", "CustomerAddressLine2", "city", "state",
    "zip", "country", "emailAddress", "customerComment", "orderNumber", "nameOfProjectOrdered",
    "monthOrdered", "dayOrdered", "yearOrdered", "monthShipped", "dayShipped", "yearShipped",
    "shippingNumber", "quantity", "notes", "amountPaid", "unused1", "unused2", "unused3", "unused4",
    "unused5", "unused6", "unused7", "unused8", "unused9", "unused10", "unused11", "unused12"};
// Twenty lines per product; discontinued is the 9th, which the golden test's spot check relies on.
// The order list above has 34 entries, with nameOfProjectOrdered 12th and amountPaid 22nd.
const QStringList kProductLineFields = {
    "productName", "ItemNumber", "description", "price", "manufacturerItemNumber", "discountPrice",
    "shipping", "discountShipping", "discontinued", "unused1", "unused2", "unused3", "unused4", "unused5",
    "unused6", "unused7", "unused8", "unused9", "unused10", "unused11"};
// Twenty lines per expense, the seven named fields first and expenseType the 7th.
const QStringList kExpenseLineFields = {
    "ExpenseItemPurchased", "ExpenseNotes", "amountPaid", "ExpenseMonth", "ExpenseDay", "ExpenseYear",
    "expenseType", "unused1", "unused2", "unused3", "unused4", "unused5", "unused6", "unused7", "unused8",
    "unused9", "unused10", "unused11", "unused12", "unused13"};

// Two orders, three products, one expense and two types. Written out, that is 4 count lines + 34·2
// + 20·3 + 20·1 + 2 type names = 154 lines.
Company goldenCompany()
{
    Company c;
    c.orders.append(namedOrder("o1."));
    c.orders.append(namedOrder("o2."));
    c.products.append(namedProduct("p1."));
    c.products.append(namedProduct("p2."));
    c.products.append(namedProduct("p3."));
    c.expenses.append(namedExpense("e1."));
    c.expenseTypes.append("Advertising");
    c.expenseTypes.append("Travel");
    return c;
}

// Records are numbered from 1 in their prefixes. Every company made here also has exactly one
// expense type, "Travel", so its file always ends "1 Expense Types:\nTravel\n".
Company companyOf(int orders, int products, int expenses)
{
    Company c;
    for (int i = 1; i <= orders; ++i)
        c.orders.append(namedOrder("o" + std::to_string(i) + "."));
    for (int i = 1; i <= products; ++i)
        c.products.append(namedProduct("p" + std::to_string(i) + "."));
    for (int i = 1; i <= expenses; ++i)
        c.expenses.append(namedExpense("e" + std::to_string(i) + "."));
    c.expenseTypes.append("Travel");
    return c;
}

// A device that accepts no bytes.
class FailingDevice : public QIODevice {
protected:
    // Refuses every read and every write. The caller must still open it for writing before handing
    // it to the writer.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

// A file that hands out at most `piece` bytes per read (all it has with 0),
// so that lines, CRLF pairs and records fall across the reader's pieces.
class TrickleDevice : public QIODevice {
public:
    // Opens itself unbuffered, so each read the reader asks for reaches readData as it is. A
    // QIODevice buffer would otherwise join the small pieces before the reader sees them.
    TrickleDevice(QByteArray bytes, qint64 piece) : bytes_(std::move(bytes)), piece_(piece)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Reports random access and a known size as a file does, so a reader that asks for the size
    // gets the full length even though reads come in pieces.
    bool isSequential() const override { return false; }
    qint64 size() const override { return bytes_.size(); }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        // The count is capped first by the bytes left and then, when piece_ is above 0, by piece_.
        // With 10 bytes and pieces of 3 the reads give 3, 3, 3, 1, then 0 at the end.
        qint64 n = std::min(max, qint64(bytes_.size()) - at_);
        if (piece_ > 0)
            n = std::min(n, piece_);
        std::memcpy(out, bytes_.constData() + at_, std::size_t(n));
        at_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // The whole content, handed out from at_ onward.
    QByteArray bytes_;
    qint64 piece_;
    qint64 at_ = 0;
};

} // namespace

// Each slot with a _data partner runs once per row that partner adds. QFETCH reads that row's
// columns by name.
class TestCompanyFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void goldenLayoutAndRoundTrip();
    void emptyCompanyIsFourLines();
    void emptyOrderIsThirtyFourEmptyLines();
    void bytesComeBackUnchanged();
    void lineEnds_data();
    void lineEnds();
    void olderFileWithCarriageReturns();
    void damagedFiles_data();
    void damagedFiles();
    void countLines_data();
    void countLines();
    void byteOrderMarkIsSkipped_data();
    void byteOrderMarkIsSkipped();
    void companyDataFileByNameOrFirstLine_data();
    void companyDataFileByNameOrFirstLine();
    void expenseTypeNamesAreCleaned();
    void carriageReturnInsideALine_data();
    void carriageReturnInsideALine();
    void writerLeavesLineEndsOutOfValues();
    void missingRecordGivesStepAndIndex_data();
    void missingRecordGivesStepAndIndex();
    void failedWriteThrows();
    void dateKeysFollowTheDates();
    void readFromADevicePieceByPiece_data();
    void readFromADevicePieceByPiece();
    void recordsOutliveTheCompanyTheyWereReadWith();
    void recordKeptAsItsLines_data();
    void recordKeptAsItsLines();
    void largeSectionSpansManyBuffers();
};

// The writer ends every line, the last one included, with LF alone.
void TestCompanyFile::goldenLayoutAndRoundTrip()
{
    const Company company = goldenCompany();
    const QByteArray bytes = CompanyFile::writeCompany(company);
    QVERIFY(bytes.endsWith('\n'));
    QVERIFY(!bytes.contains('\r'));

    QStringList expected;
    expected << "2 Orders:";
    for (const char* p : {"o1.", "o2."})
        for (const QString& f : kOrderLineFields)
            expected << QLatin1String(p) + f;
    expected << "3 Products:";
    for (const char* p : {"p1.", "p2.", "p3."})
        for (const QString& f : kProductLineFields)
            expected << QLatin1String(p) + f;
    expected << "1 Expenses:";
    for (const QString& f : kExpenseLineFields)
        expected << QStringLiteral("e1.") + f;
    expected << "2 Expense Types:" << "Advertising" << "Travel";

    const QList<QByteArray> lines = linesOf(bytes);
    // 4 count lines + 68 order lines + 60 product lines + 20 expense lines + 2 type names = 154.
    QCOMPARE(lines.size(), 4 + 34 * 2 + 20 * 3 + 20 * 1 + 2);
    for (int k = 0; k < lines.size(); ++k)
        QVERIFY2(QString::fromUtf8(lines[k]) == expected[k],
                 qPrintable(QStringLiteral("line %1: %2, expected %3")
                                .arg(k + 1)
                                .arg(QString::fromUtf8(lines[k]), expected[k])));
    // Spot checks of the line numbers the format fixes.
    QCOMPARE(lines[1 + 12 - 1], QByteArray("o1.nameOfProjectOrdered"));
    // Indexes are from 0, and the leading 1 skips the orders count line. So field 22 of the second
    // order is at 1 + 34 + 22 - 1 = 56.
    QCOMPARE(lines[1 + 34 + 22 - 1], QByteArray("o2.amountPaid"));
    // 1 + 68 + 1 + 9 - 1 = 78 skips the orders count line, both orders and the products count
    // line, then lands on the 9th product field.
    QCOMPARE(lines[1 + 68 + 1 + 9 - 1], QByteArray("p1.discontinued"));
    // Past the orders count line and orders (69 lines), the products count line and three products
    // (61), and the expenses count line, the 7th expense field is at index 137.
    QCOMPARE(lines[1 + 68 + 1 + 60 + 1 + 7 - 1], QByteArray("e1.expenseType"));

    // Read back: every field of every record in its place, and the same bytes out.
    QString error;
    // The result is an optional: empty on failure, with the reason written to error.
    const auto read = CompanyFile::readCompany(bytes, &error);
    QVERIFY2(read.has_value(), qPrintable(error));
    QCOMPARE(read->orders.count(), 2);
    QCOMPARE(read->products.count(), 3);
    QCOMPARE(read->expenses.count(), 1);
    QCOMPARE(read->expenseTypes.count(), 2);
    // The lists are indexed from 1, so orders[2] is the second order written.
    QCOMPARE(read->orders[2]->shippingNumber(), std::string("o2.shippingNumber"));
    QCOMPARE(read->orders[1]->unused12(), std::string("o1.unused12"));
    QCOMPARE(read->products[3]->unused1(), std::string("p3.unused1"));
    QCOMPARE(read->products[2]->manufacturerItemNumber(), std::string("p2.manufacturerItemNumber"));
    QCOMPARE(read->expenses[1]->unused13(), std::string("e1.unused13"));
    // Types come back in file order, not sorted: "Advertising" was appended first.
    QCOMPARE(read->expenseTypes[1], std::string("Advertising"));
    // Writing what was read gives the identical bytes, so reading loses no field and moves none.
    QCOMPARE(CompanyFile::writeCompany(*read), bytes);
}

void TestCompanyFile::emptyCompanyIsFourLines()
{
    // An empty company is exactly four count lines, each a zero followed by its label.
    const QByteArray bytes = CompanyFile::writeCompany(Company{});
    QCOMPARE(bytes, QByteArray("0 Orders:\n0 Products:\n0 Expenses:\n0 Expense Types:\n"));
    const auto read = CompanyFile::readCompany(bytes);
    QVERIFY(read.has_value());
    QCOMPARE(read->orders.count() + read->products.count() + read->expenses.count() + read->expenseTypes.count(), 0);
}

void TestCompanyFile::emptyOrderIsThirtyFourEmptyLines()
{
    Company c;
    // A default Order has every field empty, and each empty field is still written as its own
    // line: 34 bare LFs follow the count line.
    c.orders.append(std::make_shared<Order>());
    const QByteArray bytes = CompanyFile::writeCompany(c);
    QCOMPARE(bytes, QByteArray("1 Orders:\n") + QByteArray(34, '\n')
                        + QByteArray("0 Products:\n0 Expenses:\n0 Expense Types:\n"));
    const auto read = CompanyFile::readCompany(bytes);
    QVERIFY(read.has_value());
    QCOMPARE(read->orders.count(), 1);
    QCOMPARE(read->orders[1]->customerFirstName(), std::string());
}

void TestCompanyFile::bytesComeBackUnchanged()
{
    // Accented letters in UTF-8, Latin-1 bytes that are not valid UTF-8, a
    // NUL byte, a tab and blanks at both ends: all kept as they are.
    Company c = companyOf(1, 1, 1);
    // These bytes are stored without any check or conversion of encoding.
    c.orders[1]->setCustomerLastName("M\xC3\xBCller");
    c.orders[1]->setCity("S\xE3o Paulo");          // Latin-1, not UTF-8
    // The length is given explicitly. Built from the literal alone, the string would stop at the
    // NUL and hold only "a".
    c.orders[1]->setNotes(std::string("a\0b", 3));
    c.orders[1]->setUnused7("  reserved\tvalue  ");
    c.products[1]->setUnused11("\xFF\xFE");
    c.expenses[1]->setExpenseType("Travel");
    // Only the list entry changes; the expense still names "Travel". Reading succeeds anyway, so
    // the reader does not require an expense's type to appear in the list.
    c.expenseTypes[1] = "Trav\xE9l";
    const QByteArray bytes = CompanyFile::writeCompany(c);
    const auto read = CompanyFile::readCompany(bytes);
    QVERIFY(read.has_value());
    QCOMPARE(read->orders[1]->city(), std::string("S\xE3o Paulo"));
    QCOMPARE(read->orders[1]->notes(), std::string("a\0b", 3));
    QCOMPARE(read->orders[1]->unused7(), std::string("  reserved\tvalue  "));
    // The round trip must give back the same bytes, including the bytes that are not valid UTF-8.
    QCOMPARE(CompanyFile::writeCompany(*read), bytes);
}

// Each row pairs file bytes with a piece size. The same bytes read from memory give the expected
// answer for the row, whether it is a company or an error.
void TestCompanyFile::readFromADevicePieceByPiece_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("piece");
    Company c = companyOf(3, 2, 3);
    c.orders[2]->setNotes("");
    // The second type holds a lone CR inside its name.
    c.expenseTypes.append(std::string("Off\rice"));   // a CR inside a line
    const QByteArray lf = CompanyFile::writeCompany(c);
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    QByteArray cr = lf;
    cr.replace("\n", "\r");
    // In a file whose lines end at CR, the inner CR would split the name into two lines. The name
    // becomes "Office" so this row still holds the same number of lines.
    cr.replace("Off\rice\r", "Office\r");
    QByteArray crThenCrlf = crlf;   // lines end at CR; a CRLF is still one line end
    // indexOf finds the first CRLF, which ends the orders count line. Only that one becomes a lone
    // CR, and every later line keeps CRLF.
    crThenCrlf.replace(crlf.indexOf("\r\n"), 2, "\r");
    // Once the first line ends at a lone CR, a CR anywhere ends a line. So the name with a CR in
    // it is replaced here too.
    crThenCrlf.replace("Off\rice\r\n", "Office\r\n");
    // The first half of the file stops partway through its records, so the row fails. Both reads
    // must fail with the same message.
    const QByteArray truncated = lf.left(lf.size() / 2);
    // A line after the last type makes the read fail, as the "text after the last type" row of
    // damagedFiles shows.
    QByteArray extra = lf + "extra\n";
    Company large = companyOf(2, 1, 1);
    // 5 << 19 is 2,621,440 bytes of 'n' on one line.
    large.orders[1]->setNotes(std::string(std::size_t(5) << 19, 'n')); // longer than a piece of the reader
    const QByteArray longRecord = CompanyFile::writeCompany(large);
    // A piece of 0 lets TrickleDevice hand over as much as the reader asks for in one read.
    for (const qint64 piece : {1, 2, 5, 64, 0}) {
        const QByteArray at = " in pieces of " + QByteArray::number(piece);
        QTest::newRow("LF" + at) << lf << piece;
        QTest::newRow("CRLF" + at) << crlf << piece;
        QTest::newRow("CR" + at) << cr << piece;
        QTest::newRow("CR, then CRLF" + at) << crThenCrlf << piece;
        // chopped(2) drops the final CRLF. So this row combines a byte-order mark, CRLF line ends
        // and a last line with no end.
        QTest::newRow("CRLF, byte-order mark, no final line end" + at) << "\xEF\xBB\xBF" + crlf.chopped(2) << piece;
        QTest::newRow("ends inside a record" + at) << truncated << piece;
        QTest::newRow("text after the last type" + at) << extra << piece;
    }
    QTest::newRow("a record longer than a piece") << longRecord << qint64(0);
    QTest::newRow("a record longer than a piece, CRLF")
        << QByteArray(longRecord).replace("\n", "\r\n") << qint64(100000);
}

void TestCompanyFile::readFromADevicePieceByPiece()
{
    // Read from a device, a piece at a time, a file gives what the same
    // bytes in memory give: the same company, or the same reason.
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, piece);
    QString inMemoryError, deviceError;
    // Both reads pass the same extra arguments, so only the source of the bytes differs between
    // them.
    const auto inMemory = CompanyFile::readCompany(bytes, &inMemoryError, nullptr, 0);
    TrickleDevice device(bytes, piece);
    const auto fromDevice = CompanyFile::readCompany(device, &deviceError, nullptr, 0);
    QCOMPARE(fromDevice.has_value(), inMemory.has_value());
    QCOMPARE(deviceError, inMemoryError);
    if (inMemory) {
        // Equal bytes when written back show the records are equal field by field. The date values
        // are compared on their own below, as they are held apart from the fields.
        QCOMPARE(CompanyFile::writeCompany(*fromDevice), CompanyFile::writeCompany(*inMemory));
        QCOMPARE(fromDevice->orders.count(), inMemory->orders.count());
        for (int i = 1; i <= inMemory->orders.count(); ++i)
            QCOMPARE(fromDevice->orders[i]->orderDateInSeconds, inMemory->orders[i]->orderDateInSeconds);
    }
}

void TestCompanyFile::lineEnds_data()
{
    // Splitting off the first line end lets a row give a lone CR there and CRLF after it.
    QTest::addColumn<QByteArray>("firstLineEnd");   // the end of the orders count line
    QTest::addColumn<QByteArray>("lineEnd");        // the end of every other line
    QTest::addColumn<bool>("finalLineEnd");
    QTest::newRow("LF") << QByteArray("\n") << QByteArray("\n") << true;
    QTest::newRow("CRLF") << QByteArray("\r\n") << QByteArray("\r\n") << true;
    QTest::newRow("CR") << QByteArray("\r") << QByteArray("\r") << true;
    QTest::newRow("LF, none after the last line") << QByteArray("\n") << QByteArray("\n") << false;
    QTest::newRow("CR, none after the last line") << QByteArray("\r") << QByteArray("\r") << false;
    QTest::newRow("CRLF, none after the last line") << QByteArray("\r\n") << QByteArray("\r\n") << false;
    // The first line ends in a lone CR, so lines end at CR, LF or CRLF: a
    // CRLF after it is one line end.
    QTest::newRow("first line CR, CRLF after it") << QByteArray("\r") << QByteArray("\r\n") << true;
}

void TestCompanyFile::lineEnds()
{
    QFETCH(QByteArray, firstLineEnd);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, finalLineEnd);
    Company c = companyOf(2, 1, 2);
    // These empty fields become empty lines. With CR line ends they show as two CRs in a row,
    // which must still count as two line ends.
    c.orders[2]->setNotes("");           // empty lines must stay lines
    c.expenses[1]->setExpenseNotes("");
    const QByteArray lf = CompanyFile::writeCompany(c);
    const qsizetype firstEnd = lf.indexOf('\n');
    // The first LF becomes firstLineEnd and every other LF becomes lineEnd. For "first line CR,
    // CRLF after it" the file starts "2 Orders:\r" and goes on with CRLF.
    QByteArray converted = lf.left(firstEnd) + firstLineEnd + lf.mid(firstEnd + 1).replace("\n", lineEnd);
    // Only the last line end is removed; the empty lines before it stay.
    if (!finalLineEnd)
        converted.chop(lineEnd.size());
    QString error;
    const auto read = CompanyFile::readCompany(converted, &error);
    QVERIFY2(read.has_value(), qPrintable(error));
    // Whatever ends the lines read, the writer writes LF only.
    QCOMPARE(CompanyFile::writeCompany(*read), lf); // written back with LF
}

void TestCompanyFile::olderFileWithCarriageReturns()
{
    // The path comes from the test-data folder macro set for the build.
    QFile file(QStringLiteral(KESTRAVA_TEST_DATA "/legacy_cr.kvd"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    const auto read = CompanyFile::readCompany(file.readAll(), &error);
    QVERIFY2(read.has_value(), qPrintable(error));
    QCOMPARE(read->orders.count(), 1);
    QCOMPARE(read->orders[1]->customerLastName(), std::string("Baker"));
    // An empty field in that file comes back empty, and the fields after it stay in their places.
    QCOMPARE(read->orders[1]->CustomerAddressLine2(), std::string());
    QCOMPARE(read->orders[1]->amountPaid(), std::string("12.50"));
    QCOMPARE(read->products[1]->shipping(), std::string("2.50"));
    QCOMPARE(read->expenses[1]->ExpenseDay(), std::string("29"));
    QCOMPARE(read->expenseTypes.count(), 2);
    QCOMPARE(read->expenseTypes[2], std::string("Office Expense"));
}

void TestCompanyFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = CompanyFile::writeCompany(companyOf(2, 2, 2));
    const QList<QByteArray> lines = linesOf(good);
    // Joins the first n lines, each ended with LF, so a file can stop exactly after any line.
    auto firstLines = [&](int n) { return lines.mid(0, n).join('\n') + '\n'; };

    // The reason text is matched as a part of the message in damagedFiles, so a row gives only the
    // words that matter.
    QTest::newRow("empty file") << QByteArray() << "ends before its orders count line";
    // The orders count line, one whole order, and 10 lines of the second order.
    QTest::newRow("ends inside the second order")
        << firstLines(1 + 34 + 10) << "ends in the middle of its orders (record 2 of 2)";
    QTest::newRow("ends inside a product")
        << firstLines(1 + 68 + 1 + 5) << "ends in the middle of its products (record 1 of 2)";
    // 1 + 68 + 1 + 40 lines end the file right after the two products, before the expenses count
    // line.
    QTest::newRow("ends before the expenses count line")
        << firstLines(1 + 68 + 1 + 40) << "ends before its expenses count line";
    // This drops the final "Travel" line and raises the types count to 3, so no line at all
    // follows the count. The message for that case starts "asks for", while the next row, with two
    // of three names present, ends in the middle.
    QTest::newRow("ends inside the expense types")
        << firstLines(int(lines.size()) - 1).replace("1 Expense Types:", "3 Expense Types:")
        << "asks for 3 expense types";
    QTest::newRow("ends inside the expense types, count plausible")
        << QByteArray("0 Orders:\n0 Products:\n0 Expenses:\n3 Expense Types:\nA\nB")
        << "ends in the middle of its expense types (type 3 of 3)";
    // The expected message gives the count as 1 followed by 20 zeros rather than the file's
    // digits.
    QTest::newRow("count beyond 32 bits")
        << QByteArray("99999999999999999999 Orders:\n") << "line 1 asks for 100000000000000000000 orders";
    // 2,000,000,000 fits in a 32-bit int, but only three lines follow the count, so the count is
    // refused before any record is read.
    QTest::newRow("count larger than the file")
        << QByteArray("2000000000 Orders:\n\n\n\n") << "line 1 asks for 2000000000 orders, more than the rest";
    QTest::newRow("negative count") << QByteArray("-3 Orders:\n") << "line 1 gives a negative number of orders";
    QTest::newRow("absurd product count after good orders")
        << firstLines(1 + 68) + "50000 Products:\n" << "line 70 asks for 50000 products";
    // The counts describe less than the file holds: reading on would drop
    // the rest at the next save.
    QTest::newRow("text after the last type")
        << QByteArray("0 Orders:\n0 Products:\n0 Expenses:\n0 Expense Types:\n\nextra\n")
        << "it holds more than its counts describe (line 6 follows the last expense type)";
    // A line holding only a blank is not empty, so it counts as text after the last type.
    QTest::newRow("a blank after the last type")
        << QByteArray("0 Orders:\n0 Products:\n0 Expenses:\n1 Expense Types:\nTravel\n \n")
        << "holds more than its counts describe (line 6 ";
    // "2 Orders:" and "1 Orders:" are both 9 bytes, so only the count changes and the second
    // order's 34 lines are left outside any counted record.
    QByteArray undercounted = good;
    undercounted.replace(0, 9, "1 Orders:");
    QTest::newRow("orders count smaller than its orders") << undercounted << "holds more than its counts describe";
    QTest::newRow("byte-order mark, then text after the last type")
        << QByteArray("\xEF\xBB\xBF" "0 Orders:\n0 Products:\n0 Expenses:\n0 Expense Types:\nx")
        << "holds more than its counts describe (line 5 ";
}

void TestCompanyFile::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QString error;
    const auto read = CompanyFile::readCompany(bytes, &error);
    QVERIFY(!read.has_value());
    // Every damaged file must fail, with a message that contains the row's reason.
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestCompanyFile::countLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("orders");
    QTest::addColumn<int>("products");
    QTest::addColumn<std::string>("firstProductName");
    // A count line of letters is an empty section, and the next line is the
    // next section's count line.
    QTest::newRow("letters only")
        << QByteArray("Orders\n1 Products:\nWidget\n") + QByteArray(19, '\n') + "0 Expenses:\n0 Expense Types:\n"
        << 0 << 1 << std::string("Widget");
    // "1.9" counts as 1, since the fraction is dropped.
    QTest::newRow("fraction dropped")
        << QByteArray("0 Orders:\n1.9 Products:\nGadget\n") + QByteArray(19, '\n') + "0 Expenses:\n0 Expense Types:\n"
        << 0 << 1 << std::string("Gadget");
    // Only the number leads: "0 anything", "1", "0" and "0" serve as the four count lines.
    QTest::newRow("label not examined")
        << QByteArray("0 anything\n1\nThing\n") + QByteArray(19, '\n') + "0\n0\n" << 0 << 1 << std::string("Thing");
    // Trailing empty lines, one of them ended by CRLF, are accepted after the last type, unlike a
    // line holding text.
    QTest::newRow("empty lines after the last type")
        << QByteArray("0 Orders:\n0 Products:\n0 Expenses:\n0 Expense Types:\n\n\n\r\n") << 0 << 0
        << std::string();
}

void TestCompanyFile::countLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, orders);
    QFETCH(int, products);
    QFETCH(std::string, firstProductName);
    QString error;
    const auto read = CompanyFile::readCompany(bytes, &error);
    QVERIFY2(read.has_value(), qPrintable(error));
    QCOMPARE(read->orders.count(), orders);
    QCOMPARE(read->products.count(), products);
    if (products > 0)
        QCOMPARE(read->products[1]->productName(), firstProductName);
}

void TestCompanyFile::byteOrderMarkIsSkipped_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
}

void TestCompanyFile::byteOrderMarkIsSkipped()
{
    // An editor that adds a byte-order mark must not make the orders count 0.
    QFETCH(QByteArray, lineEnd);
    const Company company = companyOf(2, 1, 1);
    const QByteArray plain = CompanyFile::writeCompany(company).replace("\n", lineEnd);
    QString error;
    // These three bytes are the UTF-8 byte-order mark, placed before the first count line.
    const auto read = CompanyFile::readCompany(QByteArray("\xEF\xBB\xBF") + plain, &error);
    QVERIFY2(read.has_value(), qPrintable(error));
    QCOMPARE(read->orders.count(), 2);
    QCOMPARE(read->orders[1]->customerFirstName(), company.orders[1]->customerFirstName());
    QCOMPARE(read->expenseTypes.count(), company.expenseTypes.count());
    // Written back without the mark.
    QCOMPARE(CompanyFile::writeCompany(*read), CompanyFile::writeCompany(company));
}

void TestCompanyFile::companyDataFileByNameOrFirstLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("company");
    // A name ending in ".kvd", in any case, is enough: here the content is not looked at.
    QTest::newRow("extension, any content") << "Shop.kvd" << QByteArray("notes") << true;
    QTest::newRow("extension in capitals") << "Shop.KVD" << QByteArray() << true;
    QTest::newRow("no extension, count line") << "Untitled 2" << QByteArray("3 Orders:\n\n") << true;
    QTest::newRow("no extension, CRLF") << "Untitled 2" << QByteArray("0 Orders:\r\n0 Products:\r\n") << true;
    QTest::newRow("no extension, count line alone") << "Shop" << QByteArray("12 Orders:") << true;
    QTest::newRow("no extension, byte-order mark") << "Shop" << QByteArray("\xEF\xBB\xBF" "1 Orders:\n") << true;
    QTest::newRow("another extension, count line") << "Shop.backup" << QByteArray("1 Orders:\n") << true;
    // Without that extension the first line decides. It needs digits, then "Orders:", then nothing
    // more on that line, as the rows below show.
    QTest::newRow("no extension, text") << "notes" << QByteArray("not a company\n") << false;
    QTest::newRow("no extension, empty") << "notes" << QByteArray() << false;
    QTest::newRow("no extension, more after the label") << "notes" << QByteArray("3 Orders: due\n") << false;
    QTest::newRow("no extension, no digits") << "notes" << QByteArray(" Orders:\n") << false;
    QTest::newRow("no extension, products first") << "notes" << QByteArray("3 Products:\n") << false;
}

void TestCompanyFile::companyDataFileByNameOrFirstLine()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, company);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    QCOMPARE(FileTypes::isCompanyDataFile(path), company);
    // A folder of that name is never read as one.
    if (!name.endsWith(".kvd", Qt::CaseInsensitive)) {
        // The file is removed first so mkpath can make a folder at the same path.
        QVERIFY(f.remove());
        QVERIFY(QDir().mkpath(path));
        QVERIFY(!FileTypes::isCompanyDataFile(path));
    }
}

// Type names lose spaces and tabs at both ends. A name of only blanks becomes empty but keeps its
// place in the list, so there are still three types.
void TestCompanyFile::expenseTypeNamesAreCleaned()
{
    const QByteArray tidy("0 Orders:\n0 Products:\n0 Expenses:\n3 Expense Types:\n"
                          "  Rent or Lease  \n\t\nTravel \t\n");
    const auto read = CompanyFile::readCompany(tidy);
    QVERIFY(read.has_value());
    QCOMPARE(read->expenseTypes.count(), 3);
    QCOMPARE(read->expenseTypes[1], std::string("Rent or Lease"));
    QCOMPARE(read->expenseTypes[2], std::string());   // empty names are kept
    QCOMPARE(read->expenseTypes[3], std::string("Travel"));
}

void TestCompanyFile::carriageReturnInsideALine_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
}

void TestCompanyFile::carriageReturnInsideALine()
{
    // In a file whose lines end with LF or CRLF, a CR inside a line is part
    // of that line: a type name holding one stays one name, and the lines
    // after it keep their places.
    QFETCH(QByteArray, lineEnd);
    // After the first empty line, the expense's seven named lines run "Paper", an empty line,
    // "5.00", "01", "02", "2024" and "Off\rice", the last being its type.
    QByteArray bytes = "0 Orders:\n0 Products:\n1 Expenses:\nPaper\n\n5.00\n01\n02\n2024\nOff\rice\n";
    // Thirteen empty lines fill unused1 to unused13, completing the expense's 20 lines.
    bytes += QByteArray(13, '\n');
    bytes += "3 Expense Types:\nAdvertising\nOff\rice\n  Travel \r\n";
    // Turning each LF into CRLF also makes the "\r\n" after "  Travel " into "\r\r\n". The extra
    // CR comes off with the trailing blanks when that name is cleaned.
    bytes.replace("\n", lineEnd);
    QString error;
    const auto read = CompanyFile::readCompany(bytes, &error);
    QVERIFY2(read.has_value(), qPrintable(error));
    QCOMPARE(read->expenses.count(), 1);
    QCOMPARE(read->expenses[1]->ExpenseYear(), std::string("2024"));
    // An expense field keeps the CR inside it, while the same text in the type list comes back as
    // "Office".
    QCOMPARE(read->expenses[1]->expenseType(), std::string("Off\rice"));
    QCOMPARE(read->expenses[1]->unused1(), std::string());
    QCOMPARE(read->expenseTypes.count(), 3);
    QCOMPARE(read->expenseTypes[1], std::string("Advertising"));
    QCOMPARE(read->expenseTypes[2], std::string("Office"));
    QCOMPARE(read->expenseTypes[3], std::string("Travel"));
}

void TestCompanyFile::writerLeavesLineEndsOutOfValues()
{
    Company c = companyOf(1, 0, 0);
    // The writer leaves every CR and LF out of a value, so this note stays one line.
    c.orders[1]->setNotes("first\nsecond\r\nthird\r");
    c.expenseTypes[1] = "Car\nand Truck";
    const QByteArray bytes = CompanyFile::writeCompany(c);
    // 4 count lines, 34 order lines and 1 type name, with no products or expenses.
    QCOMPARE(linesOf(bytes).size(), 4 + 34 + 1);
    const auto read = CompanyFile::readCompany(bytes);
    QVERIFY(read.has_value());
    QCOMPARE(read->orders[1]->notes(), std::string("firstsecondthird"));
    QCOMPARE(read->orders[1]->amountPaid(), std::string("o1.amountPaid"));
    QCOMPARE(read->expenseTypes[1], std::string("Carand Truck"));

    // A value longer than the writer's chunks, with line ends all through it.
    std::string longNotes;
    // 3000 runs of 999 letters, each ended by one CR or LF. Once the line ends are left out, 3000
    // × 999 = 2,997,000 letters remain.
    for (int k = 0; k < 3000; ++k)
        longNotes += std::string(999, char('a' + k % 26)) + (k % 2 ? "\n" : "\r");
    c.orders[1]->setNotes(longNotes);
    const auto longRead = CompanyFile::readCompany(CompanyFile::writeCompany(c));
    QVERIFY(longRead.has_value());
    QCOMPARE(longRead->orders[1]->notes().size(), std::size_t(3000 * 999));
    QCOMPARE(longRead->orders[1]->notes().find_first_of("\r\n"), std::string::npos);
    // amountPaid comes after notes, so finding it in place shows the long note took exactly one
    // line.
    QCOMPARE(longRead->orders[1]->amountPaid(), std::string("o1.amountPaid"));
}

// In each row, i is the 1-based index of the record made missing, and n is the step the writer
// reports for it.
void TestCompanyFile::missingRecordGivesStepAndIndex_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("i");
    QTest::newRow("first order") << "orders" << 1 << 5 << 1;
    QTest::newRow("second order") << "orders" << 2 << 8 << 2;
    QTest::newRow("third product") << "products" << 3 << 9 << 3;
    QTest::newRow("second expense") << "expenses" << 2 << 9 << 2;
}

void TestCompanyFile::missingRecordGivesStepAndIndex()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(int, n);
    QFETCH(int, i);
    Company c = companyOf(3, 3, 3);
    // reset() leaves a null record at that index of the list.
    if (list == "orders")
        c.orders[index].reset();
    else if (list == "products")
        c.products[index].reset();
    else
        c.expenses[index].reset();
    // A working buffer, so the only thing that can stop the writer is the null record.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CompanyFile::WriteSteps steps;
    // The writer throws an exception derived from std::exception, and has filled steps by then.
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             CompanyFile::writeCompany(buffer, c.orders, c.products, c.expenses, c.expenseTypes, &steps));
    QCOMPARE(steps.n, n);
    QCOMPARE(steps.i, i);
}

void TestCompanyFile::failedWriteThrows()
{
    const Company c = companyOf(1, 1, 1);
    FailingDevice device;
    device.open(QIODevice::WriteOnly);
    CompanyFile::WriteSteps steps;
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             CompanyFile::writeCompany(device, c.orders, c.products, c.expenses, c.expenseTypes, &steps));
    // That comment on the line below holds for this one-record-each company.
    QCOMPARE(steps.n, 11); // the small company is written in one final chunk
    QCOMPARE(steps.i, 2);  // the expense types count plus one
}

void TestCompanyFile::dateKeysFollowTheDates()
{
    Company c = companyOf(3, 0, 2);
    // Year, month and day as strings. The second order is the earliest, and the third is one day
    // after the first.
    const char* dates[][3] = {{"2024", "03", "05"}, {"2023", "12", "31"}, {"2024", "03", "06"}};
    for (int k = 0; k < 3; ++k) {
        c.orders[k + 1]->setYearOrdered(dates[k][0]);
        c.orders[k + 1]->setMonthOrdered(dates[k][1]);
        c.orders[k + 1]->setDayOrdered(dates[k][2]);
    }
    c.expenses[1]->setExpenseYear("2024");
    // Month and day without a leading zero still make a date.
    c.expenses[1]->setExpenseMonth("1");
    c.expenses[1]->setExpenseDay("31");
    c.expenses[2]->setExpenseYear("2024");
    c.expenses[2]->setExpenseMonth("2");
    c.expenses[2]->setExpenseDay("1");
    // The date values are not fields of the file. They are computed from the date fields while
    // reading.
    const auto read = CompanyFile::readCompany(CompanyFile::writeCompany(c), nullptr, nullptr, 3600);
    QVERIFY(read.has_value());
    // 31 December 2023 is before 5 March 2024.
    QVERIFY(read->orders[2]->orderDateInSeconds < read->orders[1]->orderDateInSeconds);
    // 6 March minus 5 March is one day, 86,400 seconds. The next line checks the same across a
    // month end, 31 January to 1 February.
    QCOMPARE(read->orders[3]->orderDateInSeconds - read->orders[1]->orderDateInSeconds, 86400.0);
    QCOMPARE(read->expenses[2]->expenseDateInSeconds - read->expenses[1]->expenseDateInSeconds, 86400.0);
}

void TestCompanyFile::recordsOutliveTheCompanyTheyWereReadWith()
{
    // Records read from a file are shared objects: one kept elsewhere stays
    // whole after its list and every other record are gone.
    const QByteArray bytes = CompanyFile::writeCompany(companyOf(3000, 2, 5000));
    // Shared pointers kept outside the block in which the read company lives.
    OrderPtr kept;
    ExpensePtr keptExpense;
    {
        auto read = CompanyFile::readCompany(bytes);
        QVERIFY(read.has_value());
        // Index 2999 is the order with prefix "o2999.".
        kept = read->orders[2999];
        keptExpense = read->expenses[1];
        QVERIFY(read->orders[1] != read->orders[2]);
        // The order leaves the list, and at the brace the whole company goes. Only kept still
        // holds it.
        read->orders.removeAt(2999);
    }
    QCOMPARE(kept->customerFirstName(), std::string("o2999.customerFirstName"));
    QCOMPARE(keptExpense->unused13(), std::string("e1.unused13"));
}

void TestCompanyFile::recordKeptAsItsLines_data()
{
    // Which order field holds what: the rest are empty, or with "named" hold
    // their names. Most records of a file with LF line ends are kept as
    // their lines; one with a CR in it is not.
    QTest::addColumn<bool>("named");
    // The field is an index for setField, or -1 to set none. The value goes into that field of the
    // middle order.
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("every field named") << true << -1 << QByteArray();
    QTest::newRow("only the first field") << false << 0 << QByteArray("Ann");
    QTest::newRow("only the last field") << false << Order::kFieldCount - 1 << QByteArray("z");
    QTest::newRow("every field empty") << false << -1 << QByteArray();
    QTest::newRow("300 bytes in a field") << true << 20 << QByteArray(300, 'n');
    QTest::newRow("70,000 bytes in a field") << true << 20 << QByteArray(70000, 'n');
    QTest::newRow("a CR inside a field") << true << 9 << QByteArray("a\rb");
    QTest::newRow("invalid UTF-8 and a NUL") << true << 4 << QByteArray("S\xE3o\0x", 6);
}

void TestCompanyFile::recordKeptAsItsLines()
{
    QFETCH(bool, named);
    QFETCH(int, field);
    QFETCH(QByteArray, value);
    Company c;
    for (int i = 1; i <= 3; ++i)
        c.orders.append(named ? namedOrder("o" + std::to_string(i) + ".") : std::make_shared<Order>());
    // A reference into c's own record, so setField below changes the company that is written.
    Order& expected = *c.orders[2];
    // The string_view takes its length from the QByteArray, so a NUL inside the value is kept.
    if (field >= 0)
        expected.setField(field, std::string_view(value.constData(), std::size_t(value.size())));
    c.expenseTypes.append("Travel");
    QByteArray bytes = CompanyFile::writeCompany(c);
    // For "a\rb", the written line "\nab\n" is swapped for "\na\rb\n". The LFs on both sides make
    // it match a whole line.
    if (value.contains('\r')) // the writer leaves the CR out: the file holds it
        bytes.replace("\n" + QByteArray(value).replace("\r", "") + "\n", "\n" + value + "\n");
    const auto read = CompanyFile::readCompany(bytes);
    QVERIFY(read.has_value());
    Order& order = *read->orders[2];
    for (int k = 0; k < Order::kFieldCount; ++k)
        QCOMPARE(order.field(k), expected.field(k));
    // The writer leaves the CR out again, so both sides write the same bytes.
    QCOMPARE(CompanyFile::writeCompany(*read), CompanyFile::writeCompany(c));

    // A copy, and changes: a field set from another field of the same
    // record, one set to a value with a line end (left out when written).
    const Order copy = order;
    const Order before = expected;
    // The new value comes from another field of the same record.
    order.setCity(order.orderNumber());
    order.setUnused12("x\ny");
    expected.setCity(expected.orderNumber());
    expected.setUnused12("x\ny");
    for (int k = 0; k < Order::kFieldCount; ++k) {
        QCOMPARE(order.field(k), expected.field(k));
        QCOMPARE(copy.field(k), before.field(k));
    }
    // Both records now hold "x\ny", and the writer leaves the LF out of each.
    QCOMPARE(CompanyFile::writeCompany(*read), CompanyFile::writeCompany(c));
}

void TestCompanyFile::largeSectionSpansManyBuffers()
{
    // More orders than one block of records holds, their bytes over many
    // buffers (each made while the one before fills), and one note larger
    // than any buffer made ahead. Most records then go, and with them the
    // memory they were read into: the others stay whole.
    constexpr int kOrders = 600000;
    constexpr int kKept = 40000;
    constexpr int kLarge = kOrders - 100;
    // 9 << 20 is 9,437,184 bytes of 'L', all on one line.
    const QByteArray largeNote(9 << 20, 'L');
    QByteArray bytes = QByteArray::number(kOrders) + " Orders:\n";
    // Room for the whole file up front, so it is not grown again and again while it is built.
    bytes.reserve(50 << 20);
    for (int i = 1; i <= kOrders; ++i) {
        // Ten empty lines are fields 1 to 10. The number is orderNumber, the 11th field. Its LF
        // and nine more empty lines cover fields 11 to 20, so the note lands in notes, the 21st.
        bytes += QByteArray(10, '\n') + QByteArray::number(i) + QByteArray(10, '\n');
        bytes += i == kLarge ? largeNote : "note of order " + QByteArray::number(i);
        // The first LF ends the note line, and 13 empty lines fill fields 22 to 34, so amountPaid
        // is empty.
        bytes += QByteArray(14, '\n');
    }
    bytes += "0 Products:\n0 Expenses:\n0 Expense Types:\n";
    auto read = CompanyFile::readCompany(bytes);
    QVERIFY(read.has_value());
    QCOMPARE(read->orders.count(), kOrders);
    QCOMPARE(CompanyFile::writeCompany(*read), bytes);

    // The indexes 1 to 560,000: every order but the last 40,000.
    std::vector<int> first(std::size_t(kOrders - kKept));
    for (std::size_t i = 0; i < first.size(); ++i)
        first[i] = int(i) + 1;
    read->orders.removeIndexes(first);
    QCOMPARE(read->orders.count(), kKept);
    for (int i = 1; i <= kKept; ++i) {
        const Order& order = *read->orders[i];
        // After the removal, order i is the one numbered i + 560,000, so i = 39,900 is kLarge,
        // 599,900.
        const int number = i + kOrders - kKept;
        QCOMPARE(order.orderNumber(), std::to_string(number));
        if (number == kLarge)
            QCOMPARE(order.notes(), std::string_view(largeNote.constData(), std::size_t(largeNote.size())));
        else
            QCOMPARE(order.notes(), "note of order " + std::to_string(number));
        // amountPaid was written as an empty line, so it comes back empty.
        QCOMPARE(order.amountPaid(), std::string_view());
    }
}

// Runs the slots without a GUI application object. The moc include below holds the generated code
// for the Q_OBJECT class in this file.
QTEST_GUILESS_MAIN(TestCompanyFile)
#include "tst_companyfile.moc"
