// The year-range report: its lines and spacing, the amounts, matching orders
// to products and expenses to types, the no-income text, the progress
// display over large data, the year arrows and the printed pages.

#include "reports/painter.h"
#include "reports/reportlines.h"
#include "reportstestdata.h"
#include "store/textfunctions.h"

#include <QTest>

#include <limits>

using namespace reports;
using namespace reportstest;

namespace {

// Holds one company's four one-based lists, so each test can build or change a company and then
// ask for a report over a year range.
struct Company {
    OneBasedList<OrderPtr> orders;
    OneBasedList<ProductPtr> products;
    OneBasedList<ExpensePtr> expenses;
    OneBasedList<std::string> types;
    // Hands the four lists and the range to buildReport unchanged. A null progress, the default,
    // runs the report with no progress display.
    ReportResult report(const QString& from, const QString& to, ReportProgress* progress = nullptr) const
    {
        return buildReport(orders, products, expenses, types, from, to, progress);
    }
};

// A small company over 2004 to 2006.
Company smallCompany()
{
    // Over 2005 to 2006, the orders in range add up to 10.00 + 5.50 + 2.25 + 1.00 = 18.75. The
    // expenses in range that name a listed type add up to 3.00 + 1.25 = 4.25, which leaves a
    // profit of 14.50. The 2004 order and the 2007 expense fall outside that range.
    Company c;
    c.products.append(product("Widget"));
    c.products.append(product("Gadget"));
    c.products.append(product("widget"));   // the same name as product 1
    c.orders.append(order("2005", "01", "Widget", "10.00"));
    c.orders.append(order("2005", "02", "GADGET", "5.50"));
    c.orders.append(order("2006", "03", "widget", "2.25"));
    c.orders.append(order("2004", "04", "Widget", "100.00"));   // before the range
    c.orders.append(order("2005", "05", "Nothing", "1.00"));     // names no product
    c.types.append("Rent");
    c.types.append("Supplies");
    c.expenses.append(expense("2005", "01", "Rent", "3.00"));
    c.expenses.append(expense("2006", "06", "supplies", "1.25"));
    c.expenses.append(expense("2005", "07", "Unknown", "50.00"));   // a type not in the list
    c.expenses.append(expense("2007", "01", "Rent", "9.00"));       // after the range
    return c;
}

// Builds an expected report line from its three parts. For example, line("Rent", 56, "3.00") is
// "Rent", then 56 blanks, then "3.00", which is 64 characters in all.
QString line(const QString& label, int spaces, const QString& amount)
{
    return label + QString(spaces, QLatin1Char(' ')) + amount;
}

// Records what the report asks of its progress display and answers its clock readings. shows
// counts the calls to show, maximum keeps the last maximum asked for (-1 until then), and values
// keeps every value set, in order.
class FakeProgress final : public ReportProgress {
public:
    std::int64_t now = 0;
    std::int64_t step = 0;   // added to the clock at every reading
    int shows = 0;
    int maximum = -1;
    QList<int> values;
    // Each reading moves the clock on by step before returning it, so with step 2408 the readings
    // are 2408, 4816, 7224 and so on.
    std::int64_t microseconds() override { return now += step; }
    void show(int max) override
    {
        ++shows;
        maximum = max;
    }
    void setValue(int value) override { values.append(value); }
};

} // namespace

// Each private slot is one QtTest test. A slot ending in _data fills the table of rows for the
// slot of the same name, which QTest then runs once per row.
class TestReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void assembleSpace_data();
    void assembleSpace();
    void amountText_data();
    void amountText();
    void itemLineSpacing_data();
    void itemLineSpacing();
    void smallCompanyReport();
    void everyProductAndTypeHasALine();
    void noIncomeText_data();
    void noIncomeText();
    void nameLookupFindsTheFirstEqualName_data();
    void nameLookupFindsTheFirstEqualName();
    void progressDisplay_data();
    void progressDisplay();
    void steppedYearText_data();
    void steppedYearText();
    void printedPages_data();
    void printedPages();
};

// assembleSpace(n) gives n blanks, and none at all for zero or any negative count, down to
// INT_MIN.
void TestReport::assembleSpace_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("length");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("a whole line") << 64 << 64;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("negative") << -7 << 0;
    QTest::newRow("most negative") << INT_MIN << 0;
}

void TestReport::assembleSpace()
{
    QFETCH(int, n);
    QFETCH(int, length);
    // Both the length and the content are compared, so a result of the right length made of other
    // characters still fails.
    const QString spaces = reports::assembleSpace(n);
    QCOMPARE(spaces.size(), length);
    QCOMPARE(spaces, QString(length, QLatin1Char(' ')));
}

void TestReport::amountText_data()
{
    // reportAmountText keeps two decimals in every row here. It drops the zero before the point
    // when the whole part is zero and puts in no thousands separators. Rounding carries into the
    // whole part (99.999 gives 100.00), and infinities and NaN all become one fixed text.
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 12.5 << "12.50";
    QTest::newRow("1 to 9 cents keep their zero") << 12.09 << "12.09";
    QTest::newRow("zero has no digit before the point") << 0.0 << ".00";
    QTest::newRow("a half") << 0.5 << ".50";
    QTest::newRow("negative half") << -0.5 << "-.50";
    QTest::newRow("more than six whole digits, no separators") << -1234567.891 << "-1234567.89";
    QTest::newRow("rounded up into the whole part") << 99.999 << "100.00";
    // -0.004 rounds to zero cents, and a result of zero shows no minus sign, unlike -0.5, which
    // keeps it.
    QTest::newRow("rounds to zero: no sign") << -0.004 << ".00";
    QTest::newRow("large") << 98765432109.0 << "98765432109.00";
    // A total that ran past the largest double: the words every view shows.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "too large to show";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "too large to show";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "too large to show";
}

void TestReport::amountText()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(reportAmountText(amount), text);
}

void TestReport::itemLineSpacing_data()
{
    // An item line is 64 characters wide: the label, then blanks, then the amount. The number of
    // blanks is 64 minus the label's and the amount's lengths, and there are none when those two
    // already fill 64 or more.
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");
    QTest::newRow("6 + 5 characters: 53 spaces") << "Widget" << 12.5 << line("Widget", 53, "12.50");
    // 56 + 7 ("1234.50") is 63 characters, so one blank is left; in the next row 57 + 7 fills all
    // 64.
    QTest::newRow("63 together: one space") << QString(56, 'a') << 1234.5 << line(QString(56, 'a'), 1, "1234.50");
    QTest::newRow("64 together: no space") << QString(57, 'a') << 1234.5 << line(QString(57, 'a'), 0, "1234.50");
    // 60 + 7 is 67 characters, past the 64, so the line gets no blanks and grows longer rather
    // than cutting the label.
    QTest::newRow("longer label pushes the amount right, label kept whole")
        << QString(60, 'b') << 1234.5 << QString(60, 'b') + "1234.50";
    // Length is counted in characters, not UTF-8 bytes. "Crème brûlée" is 12 characters and "1.00"
    // is 4, so 64 - 16 = 48 blanks.
    QTest::newRow("characters, not bytes") << QString::fromUtf8("Crème brûlée") << 1.0
                                           << line(QString::fromUtf8("Crème brûlée"), 48, "1.00");
    // The 24-character label and the 17-character text for an amount too large to show leave 64 -
    // 41 = 23 blanks.
    QTest::newRow("too large to show, at the column's end")
        << "Total Expenses for 2012:" << std::numeric_limits<double>::infinity()
        << line("Total Expenses for 2012:", 23, "too large to show");
}

void TestReport::itemLineSpacing()
{
    QFETCH(QString, label);
    QFETCH(double, amount);
    QFETCH(QString, expected);
    QCOMPARE(reportItemLine(label, amount), expected);
}

void TestReport::smallCompanyReport()
{
    // The report has fixed lines around one line per product and one per expense type. In order: a
    // blank, "Income:", a blank, the products, a blank, the total income, two blanks, "Expenses:",
    // a blank, the types, a blank, the total expenses, a blank and the profit.
    const ReportResult r = smallCompany().report("2005", "2006");
    const QStringList expected = {
        "",
        "Income:",
        "",
        line("Widget", 53, "12.25"),      // 10.00 + 2.25 ("widget" is product 1's name too)
        line("Gadget", 54, "5.50"),       // "GADGET" matches ignoring case
        line("widget", 55, ".00"),        // the second product of that name gets nothing
        "",
        line("Total Income for 2005 through 2006:", 24, "18.75"),   // the unmatched order counts here
        "",
        "",
        "Expenses:",
        "",
        line("Rent", 56, "3.00"),
        line("Supplies", 52, "1.25"),
        "",
        line("Total Expenses for 2005 through 2006:", 23, "4.25"),  // the unknown type counts nowhere
        "",
        line("Total Profit for 2005 through 2006:", 24, "14.50"),
    };
    QCOMPARE(r.lines, expected);
    // The single text joins the lines with a carriage return (character 13) and ends with one
    // more, so the empty first line makes the text start with a carriage return.
    QCOMPARE(r.text, expected.join(QChar(13)) + QChar(13));

    // One year: the labels name it once.
    const ReportResult one = smallCompany().report("2006", "2006");
    QCOMPARE(one.lines.at(7), line("Total Income for 2006:", 38, "2.25"));
    QCOMPARE(one.lines.last(), line("Total Profit for 2006:", 38, "1.00"));

    // A negative profit shows its sign.
    Company c = smallCompany();
    // The extra 100 of rent raises the expenses to 104.25, so the profit is 18.75 - 104.25 =
    // -85.50.
    c.expenses.append(expense("2005", "01", "Rent", "100"));
    QCOMPARE(c.report("2005", "2006").lines.last(), line("Total Profit for 2005 through 2006:", 23, "-85.50"));
}

void TestReport::everyProductAndTypeHasALine()
{
    // A product or type with nothing in the range still gets its own line showing .00. So 40
    // products and 23 types make the 13 fixed lines plus 63.
    Company c;
    for (int i = 1; i <= 40; ++i)
        c.products.append(product("P" + std::to_string(i)));
    for (int i = 1; i <= 23; ++i)
        c.types.append("T" + std::to_string(i));
    c.orders.append(order("2010", "01", "P7", "1"));
    const ReportResult r = c.report("2010", "2010");
    QCOMPARE(r.lines.size(), 13 + 40 + 23);
    // Product lines start at index 3, after the blank, "Income:" and the blank. P7, the seventh
    // product, therefore sits at index 9, and "P7" plus "1.00" leave 58 blanks.
    QCOMPARE(r.lines.at(3 + 6), line("P7", 58, "1.00"));
    QCOMPARE(r.lines.at(3), line("P1", 59, ".00"));
}

void TestReport::noIncomeText_data()
{
    // When the range holds no income and no expenses, text is one sentence naming the range and
    // lines stays empty. The one-year form is used when the two fields are equal as text, so
    // "2010" and "02010" give the through form.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("cancellingOrders");
    QTest::addColumn<QString>("text");
    QTest::newRow("equal texts") << "2010" << "2010" << false << "No reported income or expenses for 2010.";
    QTest::newRow("different texts") << "2010" << "2012" << false
                                     << "No reported income or expenses for 2010 through 2012.";
    QTest::newRow("equal values, different texts") << "2010" << "02010" << false
                                                   << "No reported income or expenses for 2010 through 02010.";
    QTest::newRow("start after end puts nothing in range") << "2006" << "2005" << false
                                                           << "No reported income or expenses for 2006 through 2005.";
    // Two empty fields are equal texts, so the one-year form is used with an empty year.
    QTest::newRow("empty fields") << "" << "" << false << "No reported income or expenses for .";
    // Orders that sum to zero in the range count as no income. Here 10 and -10 fall in 2020, and
    // the small company has no 2020 expenses, so the no-income sentence still appears.
    QTest::newRow("amounts that cancel out") << "2020" << "2020" << true
                                             << "No reported income or expenses for 2020.";
}

void TestReport::noIncomeText()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, cancellingOrders);
    QFETCH(QString, text);
    Company c = smallCompany();
    // These orders are added so that the 2020 range holds orders; the ranges of the other rows
    // hold none of the small company's records.
    if (cancellingOrders) {
        c.orders.append(order("2020", "01", "Widget", "10"));
        c.orders.append(order("2020", "02", "Gadget", "-10"));
    }
    const ReportResult r = c.report(from, to);
    QCOMPARE(r.text, text);
    QVERIFY(r.lines.isEmpty());
}

void TestReport::nameLookupFindsTheFirstEqualName_data()
{
    // Each row gives names to load and queries to look for. The expected answer for every query
    // comes from the linear scan in the test itself, so the rows need no expected column.
    QTest::addColumn<QByteArrayList>("names");
    QTest::addColumn<QByteArrayList>("queries");
    QTest::newRow("ASCII, letter case and duplicates")
        << QByteArrayList{"Widget", "Gadget", "WIDGET", "gadget", ""}
        << QByteArrayList{"widget", "GADGET", "Widget ", "", "Widge", "wIdGeT"};
    QTest::newRow("accented letters")
        << QByteArrayList{"école", "Crème", "CRÈME", "École"}
        << QByteArrayList{"ÉCOLE", "crème", "ecole", "CRÈME"};
    QTest::newRow("letters that fold to ASCII")
        << QByteArrayList{"\xE2\x84\xAAilo", "kilo", "\xC5\xBF" "ale"}   // Kelvin sign, long s
        << QByteArrayList{"KILO", "kilo", "sale", "SALE"};
    QTest::newRow("bytes that are not UTF-8")
        << QByteArrayList{"caf\xE9", "CAF\xE9", "caf\xC3\xA9", "\xFF"}
        << QByteArrayList{"Caf\xE9", "CAF\xC3\x89", "\xFF", "\xFE", "caf\xC9" ""};
}

void TestReport::nameLookupFindsTheFirstEqualName()
{
    QFETCH(QByteArrayList, names);
    QFETCH(QByteArrayList, queries);
    // These strings own the bytes, and they must outlive the lookup and the views that point into
    // them.
    std::vector<std::string> owned;
    for (const QByteArray& n : names)
        owned.emplace_back(n.constData(), std::size_t(n.size()));
    // Index 0 holds an empty view that the scan never returns as a match, so names sit at 1 and up
    // and 0 means no name matched. The lookup must agree, even for an empty query, whose match is
    // the empty name at its own index.
    std::vector<std::string_view> views(1);
    for (const std::string& s : owned)
        views.emplace_back(s);
    NameLookup lookup(views);
    for (int pass = 0; pass < 2; ++pass) {   // the second pass answers from what it found before
        for (const QByteArray& q : queries) {
            const std::string_view query(q.constData(), std::size_t(q.size()));
            int linear = 0;
            // Walks the names from 1 and stops at the first one that GlobalModule::textEquals
            // calls equal, leaving 0 when none does. For names that are equal to each other, the
            // earlier index is therefore the expected answer.
            for (int i = 1; i < int(views.size()) && !linear; ++i)
                if (GlobalModule::textEquals(views[std::size_t(i)], query))
                    linear = i;
            // On a mismatch the query's bytes are printed in hex, which shows trailing blanks and
            // bytes that are not UTF-8.
            QVERIFY2(lookup.find(query) == linear, q.toHex().constData());
        }
    }
}

void TestReport::progressDisplay_data()
{
    // The rows sit on each side of two limits, each of which shows the display: more than 10,000
    // expenses and products together, or more than 1,000 products alone.
    QTest::addColumn<int>("expenses");
    QTest::addColumn<int>("products");
    QTest::addColumn<bool>("shown");
    QTest::newRow("10,000 together: none") << 9000 << 1000 << false;
    QTest::newRow("10,001 together") << 9001 << 1000 << true;
    QTest::newRow("1,001 products") << 0 << 1001 << true;
    QTest::newRow("1,000 products: none") << 10 << 1000 << false;
}

void TestReport::progressDisplay()
{
    QFETCH(int, expenses);
    QFETCH(int, products);
    QFETCH(bool, shown);
    Company c;
    c.types.append("Rent");
    for (int i = 1; i <= products; ++i)
        c.products.append(product("P" + std::to_string(i)));
    for (int i = 1; i <= expenses; ++i)
        c.expenses.append(expense("2010", "01", "Rent", "1"));
    // One order inside the range, so the report is built in full even in the row with no expenses.
    c.orders.append(order("2010", "01", "P1", "1"));

    FakeProgress progress;
    progress.step = 2408;   // every reading is past the update interval
    const ReportResult r = c.report("2010", "2010", &progress);
    // The display is shown at most once, and when it is not shown no value is ever set.
    QCOMPARE(progress.shows, shown ? 1 : 0);
    if (!shown) {
        QVERIFY(progress.values.isEmpty());
        return;
    }
    // The maximum is expenses / 100 plus products / 10, truncated after adding. For example, 9,001
    // expenses and 1,000 products give 90.01 + 100 = 190.
    QCOMPARE(progress.maximum, int(expenses / 100.0 + products / 10.0));
    // With every clock reading past the interval, one value is set per expense and one per report
    // line, and the values never go down.
    QCOMPARE(progress.values.size(), expenses + r.lines.size());
    QVERIFY(std::is_sorted(progress.values.begin(), progress.values.end()));
    // The last value counts the expenses plus one by hundreds and the report lines by tens,
    // truncated after adding.
    QCOMPARE(progress.values.last(), int((expenses + 1) / 100.0 + r.lines.size() / 10.0));

    // A clock that barely moves updates the bar only after the interval.
    FakeProgress slow;
    slow.step = 1;
    c.report("2010", "2010", &slow);
    // Each reading now moves the clock by one microsecond. So for n expenses and report lines, the
    // bar is set fewer than n / 1000 + 2 times.
    QVERIFY(slow.values.size() < (expenses + r.lines.size()) / 1000 + 2);
}

void TestReport::steppedYearText_data()
{
    // The text is read as a number (0 when empty or not a number), and delta is added. The result
    // comes back as text unless it is longer than lengthLimit characters; a limit of 0 means no
    // limit.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("lengthLimit");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("result");
    QTest::newRow("up") << "2009" << 1 << 4 << true << "2010";
    QTest::newRow("down") << "2010" << -1 << 4 << true << "2009";
    QTest::newRow("empty up") << "" << 1 << 4 << true << "1";
    QTest::newRow("empty down") << "" << -1 << 4 << true << "-1";
    QTest::newRow("not a number") << "abc" << 1 << 4 << true << "1";
    // A fraction is not cut off: 2005.5 + 1 gives 2006.5.
    QTest::newRow("a fraction keeps it") << "2005.5" << 1 << 0 << true << "2006.5";
    // A text longer than the field holds is not written.
    QTest::newRow("up to the limit") << "9998" << 1 << 4 << true << "9999";
    QTest::newRow("up past the limit") << "9999" << 1 << 4 << false << "";
    QTest::newRow("down to the limit") << "-998" << -1 << 4 << true << "-999";
    // -999 - 1 is "-1000", five characters, one past the limit of 4.
    QTest::newRow("down past the limit") << "-999" << -1 << 4 << false << "";
    // 99.5 + 1 is "100.5", five characters, so it is not written either.
    QTest::newRow("a fraction past the limit") << "99.5" << 1 << 4 << false << "";
    QTest::newRow("no limit") << "9999" << 1 << 0 << true << "10000";
}

void TestReport::steppedYearText()
{
    QFETCH(QString, text);
    QFETCH(int, delta);
    QFETCH(int, lengthLimit);
    QFETCH(bool, written);
    QFETCH(QString, result);
    const std::optional<QString> stepped = reports::steppedYearText(text, delta, lengthLimit);
    QCOMPARE(stepped.has_value(), written);
    if (written)
        QCOMPARE(*stepped, result);
}

void TestReport::printedPages_data()
{
    // Pages hold 50 lines each and the last page takes the rest; even no lines make one page.
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("linesPerPage");
    QTest::newRow("no lines") << 0 << QList<int>{0};
    QTest::newRow("37 lines") << 37 << QList<int>{37};
    QTest::newRow("exactly 50") << 50 << QList<int>{50};
    QTest::newRow("51") << 51 << QList<int>{50, 1};
    QTest::newRow("120") << 120 << QList<int>{50, 50, 20};
}

void TestReport::printedPages()
{
    QFETCH(int, lines);
    QFETCH(QList<int>, linesPerPage);
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << QStringLiteral("line %1").arg(i);
    // The recording painter keeps each drawing call together with the page it was on, so pages and
    // positions can be checked after drawReportPages returns.
    RecordingPainter p;
    drawReportPages(p, text);
    QCOMPARE(p.pages(), int(linesPerPage.size()));
    const auto drawn = p.ops(RecordingPainter::Kind::Text);
    QCOMPARE(drawn.size(), lines);
    int i = 0;
    for (int page = 1; page <= linesPerPage.size(); ++page) {
        for (int k = 1; k <= linesPerPage[page - 1]; ++k, ++i) {
            const auto& op = drawn[i];
            QCOMPARE(op.text, text[i]);
            QCOMPARE(op.page, page);
            QCOMPARE(op.x, 72);
            // Lines are drawn at x 72, with y going down 13 per line from 72 for the first line of
            // each page. So y = 13 * k + 59, with k counted from 1 within the page.
            QCOMPARE(op.y, 13 * k + 59);
            QCOMPARE(op.fontName, QStringLiteral("Courier"));
            QCOMPARE(op.fontSize, 12);
        }
    }
    // The 37th line: 13 * 37 + 59 = 540.
    if (lines == 37)
        QCOMPARE(drawn.last().y, 540);
    // The 50th line, the last on the first page: 13 * 50 + 59 = 709.
    if (lines >= 50)
        QCOMPARE(drawn[49].y, 709);
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_reports_report.moc"
