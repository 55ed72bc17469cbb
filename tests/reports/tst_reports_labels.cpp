// Address labels: the label texts, where each label lands on which page for
// the default layout and for other sheet shapes (damaged ones included), the
// return label count, and the two number fields of the label dialogs.

#include "reports/labels.h"
#include "reports/painter.h"

#include <QTest>

#include <climits>

using namespace reports;
using Kind = RecordingPainter::Kind;

namespace {

// page, x, y of every label drawn.
QList<QList<int>> placesOf(const RecordingPainter& p)
{
    // Takes one {page, x, y} triple from each Text operation, in the order the painter recorded
    // them, so a whole placement sequence can be checked with one QCOMPARE. Operations of other
    // kinds are ignored.
    QList<QList<int>> out;
    for (const auto& op : p.ops(Kind::Text))
        out.append({op.page, op.x, op.y});
    return out;
}

// Builds n orders whose last names run "1" to n, so every label text differs. All have the country
// "USA" and no address lines. An n of 0 gives an empty list.
std::vector<OrderPtr> orders(int n)
{
    std::vector<OrderPtr> out;
    for (int i = 1; i <= n; ++i) {
        auto o = std::make_shared<Order>();
        o->setCustomerFirstName("Customer");
        o->setCustomerLastName(std::to_string(i));
        o->setCountry("USA");
        out.push_back(o);
    }
    return out;
}

// Left edges of the default sheet's two columns.
const int kColumns[] = {72, 360};
// Tops of the default sheet's seven rows. With kColumns these give its 14 positions.
const int kRows[] = {86, 182, 277, 373, 469, 565, 660};

// The default sheet's position n (0..13) on a page.
QList<int> defaultPlace(int page, int n)
{
    // Positions run row by row: even n takes the left column, odd n the right, in row n / 2. For
    // example, n = 5 gives kColumns[1] = 360 and kRows[2] = 277. Callers keep n within 0..13.
    return {page, kColumns[n % 2], kRows[n / 2]};
}

} // namespace

// Each _data slot feeds the slot of the same name without the suffix. QTest runs that slot once
// for every row added.
class TestLabels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultSheetPositions();
    void customerLabelPlaces_data();
    void customerLabelPlaces();
    void returnLabels_data();
    void returnLabels();
    void blankPositionsAloneFillTheirSheets_data();
    void blankPositionsAloneFillTheirSheets();
    void damagedLayoutJobIsBounded_data();
    void damagedLayoutJobIsBounded();
    void returnLabelShortfall_data();
    void returnLabelShortfall();
    void customerLabelText_data();
    void customerLabelText();
    void returnLabelText();
    void startLabelField_data();
    void startLabelField();
    void sheetsField_data();
    void sheetsField();
};

// labelPlace takes a zero-based index and returns no page, so the page is fixed at 1 for the
// comparison.
void TestLabels::defaultSheetPositions()
{
    const LabelSheet sheet;
    QCOMPARE(labelsPerSheet(sheet), 14);
    for (int n = 0; n < 14; ++n) {
        const LabelPlace place = labelPlace(sheet, n);
        QCOMPARE(QList<int>({1, place.x, place.y}), defaultPlace(1, n));
    }
}

void TestLabels::customerLabelPlaces_data()
{
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("perColumn");
    QTest::addColumn<int>("startLabel");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QList<int>>>("places");

    // Expected places for 15 orders: the 14 default positions on page 1, then position 0 of page
    // 2.
    QList<QList<int>> fifteen;
    for (int n = 0; n < 14; ++n)
        fifteen.append(defaultPlace(1, n));
    fifteen.append(defaultPlace(2, 0));
    QTest::newRow("15 orders: 14 on the first sheet, the 15th at the top left of a second")
        << 2 << 7 << 1 << 15 << fifteen;
    // mid(0, 14) drops the 15th place, so exactly one page is expected.
    QTest::newRow("14 orders: one sheet, no second page") << 2 << 7 << 1 << 14 << fifteen.mid(0, 14);
    // startLabel is one-based. Start 3 leaves positions 0 and 1 blank, so the labels take
    // positions 2, 3 and 4: both sides of the second row, then the left of the third.
    QTest::newRow("start 3: the first row stays empty")
        << 2 << 7 << 3 << 3 << QList<QList<int>>{{1, 72, 182}, {1, 360, 182}, {1, 72, 277}};
    QTest::newRow("start 14: the last position, then a new sheet")
        << 2 << 7 << 14 << 2 << QList<QList<int>>{{1, 360, 660}, {2, 72, 86}};
    // Start 20 leaves 19 blank positions. Fourteen fill the first sheet and five more fall on the
    // second, so the labels land at positions 5 and 6 of page 2.
    QTest::newRow("start beyond the sheet runs on over the next sheet")
        << 2 << 7 << 20 << 2 << QList<QList<int>>{{2, 360, 277}, {2, 72, 373}};
    QTest::newRow("start 15: the first sheet goes out empty") << 2 << 7 << 15 << 1 << QList<QList<int>>{{2, 72, 86}};
    // A start of 0 is expected to behave as a start of 1.
    QTest::newRow("start 0 is the first position") << 2 << 7 << 0 << 1 << QList<QList<int>>{{1, 72, 86}};
    QTest::newRow("no order: nothing drawn") << 2 << 7 << 5 << 0 << QList<QList<int>>{};

    QList<QList<int>> oneColumn;
    for (int n = 0; n < 7; ++n)
        oneColumn.append({1, 72, kRows[n]});
    oneColumn.append({2, 72, 86});
    // With one label per row every label sits in the left column, and the eighth goes to a second
    // sheet.
    QTest::newRow("one label per row: one column of 7 rows") << 1 << 7 << 1 << 8 << oneColumn;
    // Three per row puts a third column at 648, 288 past the second, as the second is past the
    // first. Two rows give 6 positions, so the fourth label starts the second row.
    QTest::newRow("three per row") << 3 << 2 << 1 << 4
                                   << QList<QList<int>>{{1, 72, 86}, {1, 360, 86}, {1, 648, 86}, {1, 72, 182}};
    // A perRow of 0 is expected to give one position per sheet.
    QTest::newRow("0 per row (damaged): one label a sheet")
        << 0 << 7 << 1 << 3 << QList<QList<int>>{{1, 72, 86}, {2, 72, 86}, {3, 72, 86}};
    // With one position per sheet, start 3 leaves two blank positions. Pages 1 and 2 go out empty
    // and the labels land on pages 3 and 4.
    QTest::newRow("negative per column (damaged): one label a sheet, two blank sheets before start 3")
        << 2 << -7 << 3 << 2 << QList<QList<int>>{{3, 72, 86}, {4, 72, 86}};
    // The INT_MAX start is expected to be cut to a point that skips the whole first sheet. The
    // three labels then fill the first row of page 2.
    QTest::newRow("largest layout: a job's positions are capped, no overflow")
        << INT_MAX << INT_MAX << INT_MAX << 3 << QList<QList<int>>{{2, 72, 86}, {2, 360, 86}, {2, 648, 86}};
}

// Only perRow and perColumn differ from the default sheet. The test checks both the placements and
// the page count.
void TestLabels::customerLabelPlaces()
{
    QFETCH(int, perRow);
    QFETCH(int, perColumn);
    QFETCH(int, startLabel);
    QFETCH(int, count);
    QFETCH(QList<QList<int>>, places);
    LabelSheet sheet;
    sheet.perRow = perRow;
    sheet.perColumn = perColumn;
    RecordingPainter p;
    drawCustomerLabels(p, sheet, startLabel, orders(count));
    QCOMPARE(placesOf(p), places);
    // The page count must equal the last label's page, so no empty page may follow the last label.
    QCOMPARE(p.pages(), places.isEmpty() ? 1 : places.last().first());
    // No font is set: labels use the surface's own.
    for (const auto& op : p.ops())
        QVERIFY(op.fontName.isEmpty());
}

// Each row pairs a start position and a sheet count with the return labels and pages expected.
void TestLabels::returnLabels_data()
{
    QTest::addColumn<int>("startLabel");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("pages");
    // Positions 1 to 4 stay blank: 2 × 14 − 4 = 24 labels over two pages.
    QTest::newRow("two sheets from position 5: 4 blank, 24 labels") << 5 << 2 << qint64(24) << 2;
    QTest::newRow("one sheet") << 1 << 1 << qint64(14) << 1;
    // Start 20 leaves 19 blank positions: 28 − 19 = 9 labels, all on page 2.
    QTest::newRow("start on the second sheet") << 20 << 2 << qint64(9) << 2;
    // 39 blank positions: two full sheets and 11 positions of a third.
    QTest::newRow("blank positions fill the sheets asked for: nothing printed") << 40 << 2 << qint64(0) << 3;
    // A sheet count of 0 is expected to print one sheet.
    QTest::newRow("0 sheets print one") << 1 << 0 << qint64(14) << 1;
    // A sheet count above the job limit is cut to kMostSheetsPerJob full sheets.
    QTest::newRow("sheets beyond a job are capped") << 1 << INT_MAX << qint64(14 * kMostSheetsPerJob)
                                                    << int(kMostSheetsPerJob);
}

void TestLabels::returnLabels()
{
    QFETCH(int, startLabel);
    QFETCH(int, sheets);
    QFETCH(qint64, count);
    QFETCH(int, pages);
    const LabelSheet sheet;
    // The count is qint64 because positions per sheet times sheets can exceed int.
    QCOMPARE(returnLabelCount(sheet, startLabel, sheets), count);
    RecordingPainter p;
    const QString text = reports::returnLabelText("A", "B", "C", "D");
    drawRepeatedLabel(p, sheet, startLabel, count, text);
    QCOMPARE(p.pages(), pages);
    const auto drawn = p.ops(Kind::Text);
    QCOMPARE(drawn.size(), count);
    // With nothing drawn there is no first or last operation to read, so the place checks stop
    // here.
    if (count == 0)
        return;
    // The last label fills the last position of the last sheet.
    QCOMPARE(QList<int>({drawn.last().page, drawn.last().x, drawn.last().y}), defaultPlace(pages, 13));
    // Only the start-5 row checks the first label: index 4 is the left column of the third row.
    if (startLabel == 5)
        QCOMPARE(QList<int>({drawn.first().page, drawn.first().x, drawn.first().y}), defaultPlace(1, 4));
}

// A job of blank positions only still passes over every sheet they take:
// each sheet goes out, empty, and no page follows the last position.
void TestLabels::blankPositionsAloneFillTheirSheets_data()
{
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("perColumn");
    QTest::addColumn<int>("startLabel");
    QTest::addColumn<int>("pages");
    // Each row gives a layout, a start position and the pages expected when there is nothing to
    // draw.
    QTest::newRow("no blank position") << 2 << 7 << 1 << 1;
    QTest::newRow("4 blank positions") << 2 << 7 << 5 << 1;
    // Start 15 means 14 blank positions, exactly one full sheet, with no page after it.
    QTest::newRow("14: exactly one sheet") << 2 << 7 << 15 << 1;
    QTest::newRow("15: one more sheet") << 2 << 7 << 16 << 2;
    QTest::newRow("39: three sheets") << 2 << 7 << 40 << 3;
    // A 1 × 1 sheet has one position, so 5 blank positions take 5 pages.
    QTest::newRow("one label a sheet, 5 blank positions") << 1 << 1 << 6 << 5;
}

// The customer and return paths must agree on the page count for a job of blanks only. A count()
// of 0 means nothing at all was recorded.
void TestLabels::blankPositionsAloneFillTheirSheets()
{
    QFETCH(int, perRow);
    QFETCH(int, perColumn);
    QFETCH(int, startLabel);
    QFETCH(int, pages);
    LabelSheet sheet;
    sheet.perRow = perRow;
    sheet.perColumn = perColumn;
    RecordingPainter customer;
    drawCustomerLabels(customer, sheet, startLabel, {});
    QCOMPARE(customer.pages(), pages);
    QCOMPARE(customer.count(), 0);
    RecordingPainter returned;
    drawRepeatedLabel(returned, sheet, startLabel, 0, QStringLiteral("A"));
    QCOMPARE(returned.pages(), pages);
    QCOMPARE(returned.count(), 0);
}

// A damaged preferences file can hold any layout: a job still has a bounded
// number of positions, counted without overflow.
void TestLabels::damagedLayoutJobIsBounded_data()
{
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("perColumn");
    QTest::addColumn<int>("startLabel");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<qint64>("count");
    // With an INT_MAX × INT_MAX layout the count is capped at kMostLabelsPerJob even for one
    // sheet. Three sheets do not raise it.
    QTest::newRow("largest layout, one sheet") << INT_MAX << INT_MAX << 1 << 1 << qint64(kMostLabelsPerJob);
    QTest::newRow("largest layout, three sheets") << INT_MAX << INT_MAX << 1 << 3 << qint64(kMostLabelsPerJob);
    // A start of INT_MAX uses the whole capped job for blank positions, so nothing is left to
    // print.
    QTest::newRow("largest layout and start label") << INT_MAX << INT_MAX << INT_MAX << INT_MAX << qint64(0);
    // A sheet of 10^10 positions exceeds the cap. The 4 blank positions before start 5 come out of
    // the capped job, leaving kMostLabelsPerJob − 4.
    QTest::newRow("100,000 by 100,000") << 100000 << 100000 << 5 << 2 << qint64(kMostLabelsPerJob - 4);
}

void TestLabels::damagedLayoutJobIsBounded()
{
    QFETCH(int, perRow);
    QFETCH(int, perColumn);
    QFETCH(int, startLabel);
    QFETCH(int, sheets);
    QFETCH(qint64, count);
    LabelSheet sheet;
    sheet.perRow = perRow;
    sheet.perColumn = perColumn;
    QCOMPARE(returnLabelCount(sheet, startLabel, sheets), count);
    // The blank positions alone must also stay within the per-job cap.
    QVERIFY(blankPositions(sheet, startLabel) <= kMostLabelsPerJob);
}

// A job its limits cut short says how many of the sheets asked for it
// prints; a job that prints everything asked says nothing.
void TestLabels::returnLabelShortfall_data()
{
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("perColumn");
    QTest::addColumn<int>("startLabel");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QString>("notice");
    // %1 is the number of sheets printed and %2 the number asked for. A second sentence naming
    // what prints follows.
    const QString cut = QStringLiteral("Only %1 of the %2 sheets of labels asked for can be printed in one job. ");
    // A job that prints everything asked for returns an empty notice.
    QTest::newRow("one sheet") << 2 << 7 << 1 << 1 << "";
    QTest::newRow("the most sheets a job holds") << 2 << 7 << 5 << int(kMostSheetsPerJob) << "";
    // Blank positions that run past the sheets asked for do not count as a shortfall.
    QTest::newRow("blank positions beyond the sheets asked") << 2 << 7 << 40 << 2 << "";
    QTest::newRow("one sheet more than a job holds")
        << 2 << 7 << 5 << int(kMostSheetsPerJob) + 1
        << cut.arg(kMostSheetsPerJob).arg(kMostSheetsPerJob + 1) + "The first 10000 sheets will be printed.";
    // A 1000 × 1000 sheet of a million labels exceeds the job limit. Only one sheet prints, and
    // the wording turns to the singular "first sheet".
    QTest::newRow("damaged layout: a sheet of a million labels")
        << 1000 << 1000 << 1 << 3 << cut.arg(1).arg(3) + "The first sheet will be printed.";
    QTest::newRow("largest layout and sheets")
        << INT_MAX << INT_MAX << 1 << INT_MAX << cut.arg(1).arg(INT_MAX) + "The first sheet will be printed.";
}

void TestLabels::returnLabelShortfall()
{
    QFETCH(int, perRow);
    QFETCH(int, perColumn);
    QFETCH(int, startLabel);
    QFETCH(int, sheets);
    QFETCH(QString, notice);
    LabelSheet sheet;
    sheet.perRow = perRow;
    sheet.perColumn = perColumn;
    QCOMPARE(reports::returnLabelShortfall(sheet, startLabel, sheets), notice);
}

void TestLabels::customerLabelText_data()
{
    QTest::addColumn<QStringList>("fields");   // first, last, address 1, address 2, city, state, zip, country
    QTest::addColumn<QString>("text");
    // Every customer label line ends in character 13, the last line included.
    const QString cr(QChar(13));
    QTest::newRow("full address")
        << QStringList{"Ann", "Lee", "1 Elm St", "Apt 2", "Salem", "OR", "97301", "USA"}
        << "Ann Lee" + cr + "1 Elm St" + cr + "Apt 2" + cr + "Salem, OR 97301" + cr + "USA" + cr;
    // With every address part empty, the text still holds the name line and one empty line after
    // it.
    QTest::newRow("nothing but the name: name line and an empty line")
        << QStringList{"Ann", "Lee", "", "", "", "", "", ""} << "Ann Lee" + cr + cr;
    // A city with neither state nor zip is joined to the country with ", " on one line.
    QTest::newRow("city without state and zip shares the country's line")
        << QStringList{"Ann", "Lee", "1 Elm St", "", "Salem", "", "", "USA"}
        << "Ann Lee" + cr + "1 Elm St" + cr + "Salem, USA" + cr;
    // Empty names leave a name line of a single space between them. Fields of spaces only are
    // dropped, but " 1 Elm St " keeps its spaces. A zip without city or state keeps its leading
    // space, and an empty country leaves an empty last line.
    QTest::newRow("blank lines are left out, others printed as stored")
        << QStringList{"", "", "  ", " 1 Elm St ", "  ", "", "97301", ""}
        << " " + cr + " 1 Elm St " + cr + " 97301" + cr + cr;
}

// Fills an Order from the row's eight strings, in the column order noted at the fields column. The
// parts array must keep that same order.
void TestLabels::customerLabelText()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, text);
    Order o;
    const Order::Field parts[] = {Order::Field::customerFirstName, Order::Field::customerLastName,
                                  Order::Field::customerAddressLine1, Order::Field::CustomerAddressLine2,
                                  Order::Field::city, Order::Field::state, Order::Field::zip,
                                  Order::Field::country};
    for (int i = 0; i < 8; ++i)
        o.setField(parts[i], fields[i].toStdString());
    QCOMPARE(reports::customerLabelText(o), text);
}

// Return label text joins its four parts with character 13 and has no trailing separator. Empty
// parts remain as empty lines.
void TestLabels::returnLabelText()
{
    const QString cr(QChar(13));
    QCOMPARE(reports::returnLabelText("Kestrava Co", "1 Main St", "Salem", "OR 97301"),
             "Kestrava Co" + cr + "1 Main St" + cr + "Salem" + cr + "OR 97301");
    QCOMPARE(reports::returnLabelText("", "1 Main St", "", ""), cr + "1 Main St" + cr + cr);
}

// Each row gives the typed text, the positions per sheet, the value expected and whether the field
// text must be rewritten.
void TestLabels::startLabelField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("perSheet");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("rewrite");
    QTest::newRow("in range") << "7" << qint64(14) << 7 << false;
    // A number above the sheet size is clamped to perSheet, and the field is rewritten.
    QTest::newRow("above the sheet") << "20" << qint64(14) << 14 << true;
    QTest::newRow("empty") << "" << qint64(14) << 1 << true;
    QTest::newRow("zero") << "0" << qint64(14) << 1 << true;
    QTest::newRow("negative") << "-3" << qint64(14) << 1 << true;
    QTest::newRow("no number") << "abc" << qint64(14) << 1 << true;
    // 2.7 is cut to 2, and the field is rewritten to match.
    QTest::newRow("fraction") << "2.7" << qint64(14) << 2 << true;
    // "05" reads as 5 with no rewrite, so the field keeps the text as typed.
    QTest::newRow("leading zero stays as typed") << "05" << qint64(14) << 5 << false;
    // The sheet size is INT_MAX squared, the positions of an INT_MAX × INT_MAX sheet. A typed
    // number past int is clamped to INT_MAX.
    QTest::newRow("huge sheet, huge number") << "3000000000" << qint64(4611686014132420609) << INT_MAX << true;
}

void TestLabels::startLabelField()
{
    QFETCH(QString, text);
    QFETCH(qint64, perSheet);
    QFETCH(int, value);
    QFETCH(bool, rewrite);
    const FieldNumber n = startLabelFromText(text, perSheet);
    QCOMPARE(n.value, value);
    QCOMPARE(n.rewrite, rewrite);
}

void TestLabels::sheetsField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("rewrite");
    QTest::newRow("three") << "3" << 3 << false;
    QTest::newRow("empty") << "" << 1 << true;
    QTest::newRow("zero") << "0" << 1 << true;
    QTest::newRow("fraction") << "2.5" << 2 << true;
    // A million sheets is accepted as typed. The per-job limit is reported by returnLabelShortfall
    // instead.
    QTest::newRow("large counts accepted") << "1000000" << 1000000 << false;
    // "1e12" reads as a number beyond int. It is clamped to INT_MAX, and the field is rewritten.
    QTest::newRow("beyond int") << "1e12" << INT_MAX << true;
    QTest::newRow("leading zero stays") << "03" << 3 << false;
}

void TestLabels::sheetsField()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(bool, rewrite);
    const FieldNumber n = sheetCountFromText(text);
    QCOMPARE(n.value, value);
    QCOMPARE(n.rewrite, rewrite);
}

// QTEST_GUILESS_MAIN runs these tests under a QCoreApplication, with no widgets needed.
QTEST_GUILESS_MAIN(TestLabels)
#include "tst_reports_labels.moc"
