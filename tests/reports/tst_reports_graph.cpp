// The monthly graph: which records count in which month, the axis top, the
// layout for the canvas sizes the Graph tab has, and what is drawn, checked
// on a recording painter.

#include "reports/graph.h"
#include "reports/painter.h"
#include "reportstestdata.h"
#include "store/textfunctions.h"

#include <QTest>

#include <QRect>
#include <QRegularExpression>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace reports;
using namespace reportstest;
using Kind = RecordingPainter::Kind;
using Op = RecordingPainter::Op;

// Needed so that these types can be held in QVariant, which QTest data columns use.
Q_DECLARE_METATYPE(MonthlySums)
Q_DECLARE_METATYPE(GraphKind)

namespace {

// Month is 0 to 11; every other month stays zero.
MonthlySums sumsWith(int month, double income, double expenses)
{
    MonthlySums s;
    s.income[std::size_t(month)] = income;
    s.expenses[std::size_t(month)] = expenses;
    return s;
}

// Texts in drawing order; layout() relies on it: entries 0 to 11 are the month names and 12 to 15
// the scale labels.
QList<Op> texts(const RecordingPainter& p)
{
    return p.ops(Kind::Text);
}

// A copy of the first text drawn with these words: ops() builds a new list
// on every call, so nothing may point into it once it is gone.
std::optional<Op> textOp(const RecordingPainter& p, const QString& text)
{
    for (const Op& op : p.ops(Kind::Text))
        if (op.text == text)
            return op;
    // Callers check the optional before reading it, since a missing text gives nullopt.
    return std::nullopt;
}

// The marks of one series that reach into month m's column, at any height:
// its bars, its dots and the line segments that run into the column. Texts
// (the month's name, the note above the plot) and the grey grid are no marks.
QList<Op> marksInColumn(const RecordingPainter& p, const GraphGeometry& g, int m, const Colour& colour)
{
    // A mark counts when it overlaps the column's open interval, so one that only touches a border
    // does not count. A line from February's centre to March's runs into both columns, which is
    // why a March dot with both segments counts as three.
    const double left = g.left + m * g.columnWidth;
    const double right = left + g.columnWidth;
    QList<Op> marks;
    for (const Op& op : p.ops()) {
        if (op.colour != colour || (op.kind != Kind::FillRect && op.kind != Kind::FillOval && op.kind != Kind::Line))
            continue;
        // A recorded line keeps its end point in width and height, so its far x is op.width;
        // rectangles and ovals end at x + width.
        const int x2 = op.kind == Kind::Line ? op.width : op.x + op.width;
        if (std::max(op.x, x2) > left && std::min(op.x, x2) < right)
            marks << op;
    }
    return marks;
}

// Produces the failure text, listing each mark's kind, position and size.
QString describe(const QList<Op>& marks)
{
    QStringList out;
    for (const Op& op : marks)
        out << QStringLiteral("%1 at %2,%3 size %4,%5")
                   .arg(int(op.kind)).arg(op.x).arg(op.y).arg(op.width).arg(op.height);
    return out.join(QStringLiteral("; "));
}

} // namespace

class TestGraph : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void series_data();
    void series();
    void sumsRunPastTheLargestDouble();
    void axisTop_data();
    void axisTop();
    void layout_data();
    void layout();
    void bars();
    void lines();
    void noSeriesAndLegend();
    void valuesBeyond32BitsDrawInsidePlot();
    void nothingDrawsOutsideTheFrame_data();
    void nothingDrawsOutsideTheFrame();
    void monthTooLargeToShowHasNoMark_data();
    void monthTooLargeToShowHasNoMark();
};

void TestGraph::series_data()
{
    QTest::addColumn<QString>("yearText");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("orderYear");
    QTest::addColumn<QString>("amount");
    // The month must be two digits, "01" to "12": "1", " 01", "13" and "00" count nowhere. Years
    // are compared as numbers, so "2012.0" matches, and the field "2012.9" selects 2012.
    QTest::addColumn<int>("countedIn");   // -1: in no month

    QTest::newRow("January") << "2012" << "01" << "2012" << "12.50" << 0;
    QTest::newRow("December") << "2012" << "12" << "2012" << "1" << 11;
    QTest::newRow("another year") << "2012" << "01" << "2011" << "5" << -1;
    QTest::newRow("year with a zero fraction") << "2012" << "03" << "2012.0" << "5" << 2;
    QTest::newRow("field with a fraction") << "2012.9" << "03" << "2012" << "5" << 2;
    QTest::newRow("one-digit month") << "2012" << "1" << "2012" << "5" << -1;
    QTest::newRow("blank before the month") << "2012" << " 01" << "2012" << "5" << -1;
    QTest::newRow("month 13") << "2012" << "13" << "2012" << "5" << -1;
    QTest::newRow("month 00") << "2012" << "00" << "2012" << "5" << -1;
    QTest::newRow("empty field selects year 0") << "" << "05" << "" << "7" << 4;
    QTest::newRow("amount without a number") << "2012" << "05" << "2012" << "abc" << 4;
}

void TestGraph::series()
{
    QFETCH(QString, yearText);
    QFETCH(QString, month);
    QFETCH(QString, orderYear);
    QFETCH(QString, amount);
    QFETCH(int, countedIn);
    OneBasedList<OrderPtr> orders;
    OneBasedList<ExpensePtr> expenses;
    orders.append(order(orderYear.toStdString(), month.toStdString(), "P", amount.toStdString()));
    // A second order of 1 in the same month, so the income expected is value + 1; the single
    // expense uses the same year and month.
    orders.append(order(orderYear.toStdString(), month.toStdString(), "P", "1"));
    expenses.append(expense(orderYear.toStdString(), month.toStdString(), "Rent", amount.toStdString()));
    const MonthlySums s = graphSeries(orders, expenses, graphYear(yearText));
    // The expected amount comes from the same textToNumber the reports use, so "abc" needs no
    // fixed value here.
    const double value = GlobalModule::textToNumber(amount);
    for (int m = 0; m < 12; ++m) {
        QCOMPARE(s.income[std::size_t(m)], m == countedIn ? value + 1 : 0.0);
        QCOMPARE(s.expenses[std::size_t(m)], m == countedIn ? value : 0.0);
    }
}

void TestGraph::sumsRunPastTheLargestDouble()
{
    // The monthly sums are added in list order, as every total is: a month
    // of 1e308, 1e308 and -1e308 has run past the largest double, one of
    // 1e308, -1e308 and 1e308 has not.
    OneBasedList<OrderPtr> orders;
    OneBasedList<ExpensePtr> expenses;
    // February's expenses: 1e308 + 1e308 overflows to infinity, and infinity - 1e308 stays
    // infinity. March's three order amounts of -1e308 reach minus infinity at the second.
    for (const char* amount : {"1e308", "1e308", "-1e308"}) {
        expenses.append(expense("2012", "02", "Rent", amount));
        orders.append(order("2012", "03", "P", "-1e308"));
    }
    // February's orders: 1e308 - 1e308 = 0, then + 1e308 = 1e308, which stays finite.
    for (const char* amount : {"1e308", "-1e308", "1e308"})
        orders.append(order("2012", "02", "P", amount));
    const MonthlySums s = graphSeries(orders, expenses, 2012);
    // Indexes are months from 0, so 1 is February and 2 is March.
    QVERIFY(s.expenses[1] == std::numeric_limits<double>::infinity());
    QVERIFY(s.income[1] == 1e308);
    QVERIFY(s.income[2] == -std::numeric_limits<double>::infinity());
    // The scale comes from the finite months alone.
    QCOMPARE(largestMonthlyValue(s), 1e308);
    // With February's income lowered to 42, the remaining months are zero or infinite, so 42 is
    // the largest finite value.
    MonthlySums small = s;
    small.income[1] = 42;
    QCOMPARE(largestMonthlyValue(small), 42.0);
}

void TestGraph::axisTop_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<qint64>("top");
    // The top is at least 10; otherwise it is the next step of the value's leading power of ten
    // lying above it, and an exact power of 100 or more moves up one step (100 gives 200, 1,000
    // gives 2,000).
    QTest::newRow("nothing") << 0.0 << qint64(10);
    QTest::newRow("10") << 10.0 << qint64(10);
    QTest::newRow("10.40 lies above 10") << 10.40 << qint64(20);
    QTest::newRow("11") << 11.0 << qint64(20);
    QTest::newRow("42") << 42.0 << qint64(50);
    QTest::newRow("95") << 95.0 << qint64(100);
    QTest::newRow("99.99") << 99.99 << qint64(100);
    QTest::newRow("exactly 100 takes the next step") << 100.0 << qint64(200);
    QTest::newRow("230") << 230.0 << qint64(300);
    QTest::newRow("exactly 1,000") << 1000.0 << qint64(2000);
    QTest::newRow("1,234") << 1234.0 << qint64(2000);
    QTest::newRow("exactly 100,000,000") << 1e8 << qint64(200000000);
    QTest::newRow("1,000,000,000") << 1e9 << qint64(2000000000);
    QTest::newRow("beyond 32 bits") << 5.5e9 << qint64(6000000000);
    // Held where the axis top's label, 15 digits, still fits left of the plot.
    QTest::newRow("held at the largest graph value") << 1e300 << qint64(100001000000000);
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << qint64(100001000000000);
    // A value that is not a number gives the smallest top, 10.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(10);
}

void TestGraph::axisTop()
{
    QFETCH(double, largest);
    QFETCH(qint64, top);
    QCOMPARE(reports::axisTop(largest), top);
    // The top always covers the largest value, up to kLargestGraphValue; NaN is skipped because
    // every comparison with it is false.
    if (!std::isnan(largest))
        QVERIFY(double(reports::axisTop(largest)) >= std::min(largest, kLargestGraphValue));
}

void TestGraph::layout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("largest");
    QTest::addColumn<int>("left");
    QTest::addColumn<QStringList>("scaleTexts");      // top, 3/4, 1/2, 1/4
    // Scale values are truncated quarters (axis top 10 gives 7.5, 5 and 2.5, shown as "7", "5" and
    // "2"). Each label's y is its grid line plus 5: plot height 476 makes the quarter 119, so 32 +
    // 119 + 5 = 156. Each x is left - 2 - 7 per character: "$2000" gives 48 - 2 - 35 = 11.
    QTest::addColumn<QList<QPoint>>("scalePoints");

    QTest::newRow("smallest window, axis top 2,000")
        << 719 << 540 << 1234.0 << 48 << QStringList{"$2000", "1500", "1000", "500"}
        << QList<QPoint>{{11, 37}, {18, 156}, {18, 275}, {25, 394}};
    QTest::newRow("empty year: axis top 10")
        << 719 << 540 << 0.0 << 36 << QStringList{"$10", "7", "5", "2"}
        << QList<QPoint>{{13, 37}, {27, 156}, {27, 275}, {27, 394}};
    QTest::newRow("axis top 50")
        << 719 << 540 << 42.0 << 36 << QStringList{"$50", "37", "25", "12"}
        << QList<QPoint>{{13, 37}, {20, 156}, {20, 275}, {20, 394}};
    QTest::newRow("axis top 2,000,000,000")
        << 719 << 540 << 1e9 << 84 << QStringList{"$2000000000", "1500000000", "1000000000", "500000000"}
        << QList<QPoint>{{5, 37}, {12, 156}, {12, 275}, {19, 394}};
    QTest::newRow("a larger window: same margins, wider columns")
        << 1000 << 700 << 1234.0 << 48 << QStringList{"$2000", "1500", "1000", "500"}
        << QList<QPoint>{{11, 37}, {18, 196}, {18, 355}, {25, 514}};
}

void TestGraph::layout()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, largest);
    QFETCH(int, left);
    QFETCH(QStringList, scaleTexts);
    QFETCH(QList<QPoint>, scalePoints);

    RecordingPainter p;
    // Only June carries the value that sets the axis top.
    drawGraph(p, width, height, sumsWith(5, largest, 0), GraphKind::Bars);
    const int plotWidth = width - 2 * left;
    // Equal margins on the left and right, and 32 above and below the plot.
    const int plotHeight = height - 64;

    // The frame, then the plot outline in grey.
    const QList<Op> rects = p.ops(Kind::Rect);
    // The frame covers the whole canvas in black; the plot outline follows it.
    QCOMPARE(rects.at(0), (Op{Kind::Rect, 1, 0, 0, width, height, {}, kBlack, {}, 0}));
    QCOMPARE(rects.at(1), (Op{Kind::Rect, 1, left, 32, plotWidth, plotHeight, {}, kGrey, {}, 0}));

    // Grid: twelve column lines from the top of the plot to its bottom, then
    // three value lines.
    const QList<Op> lines = p.ops(Kind::Line);
    QCOMPARE(lines.size(), 15);
    for (int m = 0; m < 12; ++m) {
        // Column lines are truncated: with left 48 and plot width 623, column 1 lies at int(48 +
        // 51.92) = 99.
        const int x = int(left + m * (plotWidth / 12.0));
        QCOMPARE(lines[m], (Op{Kind::Line, 1, x, 32, x, height - 32, {}, kGrey, {}, 0}));
    }
    // The three value lines lie at a quarter, a half and three quarters of the plot height; the
    // middle line's width field holds its end x.
    QCOMPARE(lines[12].y, int(32 + plotHeight * 0.25));
    QCOMPARE(lines[14].y, int(32 + plotHeight * 0.75));
    QCOMPARE(lines[13].width, left + plotWidth);

    // Month names 20 above the lower edge, in black Courier 12.
    const QList<Op> t = texts(p);
    QCOMPARE(t.at(0).text, QStringLiteral("Jan"));
    QCOMPARE(t.at(11).text, QStringLiteral("Dec"));
    for (int m = 0; m < 12; ++m) {
        QCOMPARE(t.at(m).y, height - 20);
        // For January on the smallest window: int(48 + 25.96 - 11) = 62.
        QCOMPARE(t.at(m).x, int((left + plotWidth / 24.0 - 11) + m * (plotWidth / 12.0)));
        QCOMPARE(t.at(m).fontName, QStringLiteral("Courier"));
        QCOMPARE(t.at(m).fontSize, 12);
        QCOMPARE(t.at(m).colour, kBlack);
    }
    // The scale.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(t.at(12 + i).text, scaleTexts[i]);
        QCOMPARE(QPoint(t.at(12 + i).x, t.at(12 + i).y), scalePoints[i]);
    }
}

void TestGraph::bars()
{
    MonthlySums s;
    s.income[0] = 1000;      // axis top 2,000 on 719 x 540: scale 476 / 2000
    s.expenses[0] = 500;
    s.income[11] = 1234;
    s.expenses[6] = -100;    // a negative bar reaches below the plot
    RecordingPainter p;
    drawGraph(p, 719, 540, s, GraphKind::Bars);
    const QList<Op> fills = p.ops(Kind::FillRect);
    QCOMPARE(fills.size(), 24 + 3);   // a pair per month, then the legend
    // Plot height 476 (540 - 64) over axis top 2,000.
    const double scale = 476 / 2000.0;
    // Plot width 623 (719 - 2 × 48) over twelve months.
    const double column = 623 / 12.0;
    for (int m = 0; m < 12; ++m) {
        // The column centre: the income bar sits 20 wide to its left and the expenses bar 20 wide
        // from it.
        const int x = int((48 + 623 / 24.0) + m * column);
        const double income = s.income[std::size_t(m)];
        const double expenses = s.expenses[std::size_t(m)];
        // Bars rise from the plot bottom at 508 (540 - 32): January's income of 1,000 gives height
        // int(238) and y 270.
        QCOMPARE(fills[2 * m], (Op{Kind::FillRect, 1, x - 20, int(508 - income * scale), 20, int(income * scale),
                                   {}, kBlack, QStringLiteral("Courier"), 12}));
        QCOMPARE(fills[2 * m + 1], (Op{Kind::FillRect, 1, x, int(508 - expenses * scale), 20,
                                       int(expenses * scale), {}, kRed, QStringLiteral("Courier"), 12}));
    }
    QCOMPARE(fills[0].y, 508 - 238);
    QCOMPARE(fills[0].height, 238);
    // fills[13] is July's expenses of -100: a height of int(-23.8) = -23 and y int(508 + 23.8) =
    // 531, below the plot bottom.
    QVERIFY(fills[13].y > 508);
    QVERIFY(p.ops(Kind::FillOval).isEmpty());
}

void TestGraph::lines()
{
    MonthlySums s;
    for (int m = 0; m < 12; ++m) {
        s.income[std::size_t(m)] = 10.0 * m;
        s.expenses[std::size_t(m)] = 5.0 * m;
    }
    RecordingPainter p;
    drawGraph(p, 719, 540, s, GraphKind::Lines);
    const GraphGeometry g = graphGeometry(719, 540, 200);
    // The largest value, 110 in December, gives axis top 200, which the geometry above uses.
    QCOMPARE(reports::axisTop(110), 200);
    const QList<Op> dots = p.ops(Kind::FillOval);
    QCOMPARE(dots.size(), 24);
    for (int m = 0; m < 12; ++m) {
        // Each dot is 3 × 3, offset by 1, so it is centred on the point.
        QCOMPARE(dots[2 * m], (Op{Kind::FillOval, 1, g.monthX(m) - 1, g.valueY(10.0 * m) - 1, 3, 3, {}, kBlack,
                                  QStringLiteral("Courier"), 12}));
        QCOMPARE(dots[2 * m + 1].colour, kRed);
        QCOMPARE(dots[2 * m + 1].y, g.valueY(5.0 * m) - 1);
    }
    // Eleven segments a series, after the 15 grid lines: December has none after it.
    const QList<Op> lines = p.ops(Kind::Line);
    // The 15 grid lines come first, then the segments alternate income and expenses for each pair
    // of months.
    QCOMPARE(lines.size(), 15 + 22);
    for (int m = 0; m < 11; ++m) {
        const Op& income = lines[15 + 2 * m];
        const Op& expenses = lines[15 + 2 * m + 1];
        // A line's width and height fields hold its end point, here the next month's point.
        QCOMPARE(QList<int>({income.x, income.y, income.width, income.height}),
                 QList<int>({g.monthX(m), g.valueY(10.0 * m), g.monthX(m + 1), g.valueY(10.0 * (m + 1))}));
        QCOMPARE(income.colour, kBlack);
        QCOMPARE(expenses.colour, kRed);
        QCOMPARE(expenses.height, g.valueY(5.0 * (m + 1)));
    }
}

void TestGraph::noSeriesAndLegend()
{
    RecordingPainter p;
    // With GraphKind::None no series is drawn. On an 800-wide canvas the 100-wide legend box
    // starts at 692, 8 in from the right edge and 8 from the top.
    drawGraph(p, 800, 600, MonthlySums{}, GraphKind::None);
    QVERIFY(p.ops(Kind::FillOval).isEmpty());
    const QList<Op> fills = p.ops(Kind::FillRect);
    QCOMPARE(fills.size(), 3);   // the legend alone
    QCOMPARE(fills[0], (Op{Kind::FillRect, 1, 692, 8, 100, 37, {}, kWhite, QStringLiteral("Courier"), 12}));
    QCOMPARE(fills[1], (Op{Kind::FillRect, 1, 696, 12, 12, 12, {}, kBlack, QStringLiteral("Courier"), 12}));
    QCOMPARE(fills[2], (Op{Kind::FillRect, 1, 696, 28, 12, 12, {}, kRed, QStringLiteral("Courier"), 12}));
    const QList<Op> rects = p.ops(Kind::Rect);
    // After the frame and the plot outline come the legend box's outline and the red swatch's
    // outline, both black.
    QCOMPARE(rects.at(2), (Op{Kind::Rect, 1, 692, 8, 100, 37, {}, kBlack, QStringLiteral("Courier"), 12}));
    QCOMPARE(rects.at(3), (Op{Kind::Rect, 1, 696, 28, 12, 12, {}, kBlack, QStringLiteral("Courier"), 12}));
    const std::optional<Op> income = textOp(p, QStringLiteral("Income"));
    const std::optional<Op> expenses = textOp(p, QStringLiteral("Expenses"));
    QVERIFY(income && expenses);
    QCOMPARE(QPoint(income->x, income->y), QPoint(712, 21));
    QCOMPARE(QPoint(expenses->x, expenses->y), QPoint(712, 38));
    // The legend is drawn last, over whatever lies in the corner.
    QCOMPARE(p.ops().last().text, QStringLiteral("Expenses"));
}

void TestGraph::valuesBeyond32BitsDrawInsidePlot()
{
    OneBasedList<OrderPtr> orders;
    OneBasedList<ExpensePtr> expenses;
    for (int i = 0; i < 3; ++i)
        orders.append(order("2020", "07", "P", "1500000000.00"));   // 4.5 billion in July
    const MonthlySums s = graphSeries(orders, expenses, 2020);
    QCOMPARE(s.income[6], 4.5e9);
    for (GraphKind kind : {GraphKind::Bars, GraphKind::Lines}) {
        RecordingPainter p;
        drawGraph(p, 719, 540, s, kind);
        const GraphGeometry g = graphGeometry(719, 540, reports::axisTop(4.5e9));
        QCOMPARE(g.axisTop, qint64(5000000000));
        // July is month 6 and each month's income comes first, so entry 12 is July's income bar or
        // dot.
        const Op top = kind == GraphKind::Bars ? p.ops(Kind::FillRect).at(12) : p.ops(Kind::FillOval).at(12);
        // The lower bound allows for the dot's offset of 1 above its point.
        QVERIFY2(top.y >= 32 - 1 && top.y < g.bottom, qPrintable(QString::number(top.y)));
        const std::optional<Op> topLabel = textOp(p, QStringLiteral("$5000000000"));
        QVERIFY(topLabel);
        // "$5000000000" has 11 characters: left - 2 - 77, the same rule as the scale labels.
        QCOMPARE(topLabel->x, g.left - 9 - 7 * 10);
    }
}

void TestGraph::nothingDrawsOutsideTheFrame_data()
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<double>("income");     // of March; January holds 1,000 and 500
    QTest::addColumn<double>("expenses");   // of March
    QTest::addColumn<QString>("note");      // the words above the plot, if any

    // Each row runs on the smallest window and on a larger one.
    for (const QSize canvas : {QSize(719, 540), QSize(1200, 800)}) {
        const QString size = QStringLiteral(" %1x%2").arg(canvas.width()).arg(canvas.height());
        QTest::newRow(qPrintable("ordinary" + size)) << canvas << 300.0 << 200.0 << QString();
        QTest::newRow(qPrintable("far beyond the axis" + size)) << canvas << 1e300 << 1e15 << QString();
        QTest::newRow(qPrintable("far below the axis" + size)) << canvas << -1e300 << -5000.0 << QString();
        QTest::newRow(qPrintable("just below the axis" + size)) << canvas << -1.0 << -600.0 << QString();
        QTest::newRow(qPrintable("expenses past the largest double" + size))
            << canvas << 300.0 << inf << "Mar: too large to show";
        QTest::newRow(qPrintable("income past the largest negative double" + size))
            << canvas << -inf << 200.0 << "Mar: too large to show";
        QTest::newRow(qPrintable("both not a number" + size)) << canvas << nan << nan << "Mar: too large to show";
    }
}

void TestGraph::nothingDrawsOutsideTheFrame()
{
    QFETCH(QSize, canvas);
    QFETCH(double, income);
    QFETCH(double, expenses);
    QFETCH(QString, note);
    const int width = canvas.width(), height = canvas.height();
    MonthlySums s;
    s.income[0] = 1000;
    s.expenses[0] = 500;
    s.income[2] = income;
    s.expenses[2] = expenses;
    const bool notFinite = !std::isfinite(income) || !std::isfinite(expenses);
    for (GraphKind kind : {GraphKind::Bars, GraphKind::Lines}) {
        RecordingPainter p;
        drawGraph(p, width, height, s, kind);
        auto where = [](const Op& op) {
            return QStringLiteral("%1 at %2,%3 size %4,%5 \"%6\"")
                .arg(int(op.kind)).arg(op.x).arg(op.y).arg(op.width).arg(op.height).arg(op.text);
        };
        for (const Op& op : p.ops()) {
            QRect box;
            switch (op.kind) {
            // A line's box spans its two end points, normalized for either direction.
            case Kind::Line: box = QRect(QPoint(op.x, op.y), QPoint(op.width, op.height)).normalized(); break;
            // Courier 12: 7 pixels a character, as the chart counts them,
            // and 12 above the baseline.
            case Kind::Text: box = QRect(op.x, op.y - 12, 7 * int(op.text.size()), 12); break;
            default: box = QRect(op.x, op.y, op.width, op.height).normalized(); break;
            }
            // Every box must lie inside the canvas, whatever the month's value.
            QVERIFY2(box.left() >= 0 && box.top() >= 0 && box.x() + box.width() <= width
                         && box.y() + box.height() <= height,
                     qPrintable(where(op)));
            // No text may show an infinite or not-a-number value spelled out.
            QVERIFY2(!op.text.contains(QLatin1String("inf")) && !op.text.contains(QLatin1String("nan")),
                     qPrintable(where(op)));
        }
        // The scale: whole numbers in plain digits, the top one with "$".
        static const QRegularExpression scaleLabel(QStringLiteral("^\\$?[0-9]+$"));
        // Texts 12 to 15 are the four scale labels.
        for (const Op& op : p.ops(Kind::Text).mid(12, 4))
            QVERIFY2(scaleLabel.match(op.text).hasMatch(), qPrintable(where(op)));
        const std::optional<Op> shown = textOp(p, note);
        // The note is drawn exactly when the row expects one.
        QCOMPARE(bool(shown), !note.isEmpty());
        if (shown) {
            QCOMPARE(shown->colour, kBlack);
            QVERIFY(shown->y < 32);   // above the plot
        }
        // A month that is no number adds nothing to the scale: January is
        // drawn as in a year of January and March's finite series alone.
        if (notFinite) {
            MonthlySums finite = s;
            for (double* v : {&finite.income[2], &finite.expenses[2]})
                if (!std::isfinite(*v))
                    *v = 0;
            RecordingPainter q;
            drawGraph(q, width, height, finite, kind);
            const Kind series = kind == GraphKind::Bars ? Kind::FillRect : Kind::FillOval;
            QCOMPARE(p.ops(series).at(0), q.ops(series).at(0));
            QCOMPARE(p.ops(Kind::Text).mid(12, 4), q.ops(Kind::Text).mid(12, 4));   // the scale
        }
    }
}

void TestGraph::monthTooLargeToShowHasNoMark_data()
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<GraphKind>("kind");
    QTest::addColumn<double>("income");     // of March; every other month is finite
    QTest::addColumn<double>("expenses");   // of March

    QTest::newRow("bars: income past the largest double") << GraphKind::Bars << inf << 300.0;
    QTest::newRow("bars: expenses past the largest double") << GraphKind::Bars << 300.0 << inf;
    QTest::newRow("bars: income past the largest negative double") << GraphKind::Bars << -inf << 300.0;
    QTest::newRow("bars: expenses not a number") << GraphKind::Bars << 300.0 << nan;
    QTest::newRow("lines: income past the largest double") << GraphKind::Lines << inf << 300.0;
    QTest::newRow("lines: expenses past the largest double") << GraphKind::Lines << 300.0 << inf;
    QTest::newRow("lines: expenses past the largest negative double") << GraphKind::Lines << 300.0 << -inf;
    QTest::newRow("lines: income not a number") << GraphKind::Lines << nan << 300.0;
}

// A month whose sum is not a finite number has no bar or point, at any
// height (not held at the plot's upper or lower edge), and no segment runs
// to it; the other series of that month and the months beside it are drawn
// as usual.
void TestGraph::monthTooLargeToShowHasNoMark()
{
    QFETCH(GraphKind, kind);
    QFETCH(double, income);
    QFETCH(double, expenses);
    MonthlySums s;
    for (std::size_t m = 0; m < 12; ++m) {
        s.income[m] = 100.0 * double(m + 1);   // up to 1,200: axis top 2,000
        s.expenses[m] = 50.0 * double(m + 1);
    }
    s.income[2] = income;
    s.expenses[2] = expenses;
    RecordingPainter p;
    drawGraph(p, 719, 540, s, kind);
    // The $2000 label confirms the drawing used axis top 2,000, so these geometry columns match
    // the drawn ones.
    const GraphGeometry g = graphGeometry(719, 540, 2000);
    QVERIFY(textOp(p, QStringLiteral("$2000")));

    const struct {
        double march;
        Colour colour;
    } series[] = {{income, kBlack}, {expenses, kRed}};
    for (const auto& [march, colour] : series) {
        const bool shown = std::isfinite(march);
        // A bar; or a dot with the segments from the month before and to the
        // month after.
        const qsizetype ofMarch = !shown ? 0 : kind == GraphKind::Bars ? 1 : 3;
        // For February and April: bars always have one bar. With lines, each keeps its dot and its
        // segment on the far side, plus the segment shared with March only when March is drawn, so
        // 3 or 2.
        const qsizetype beside = kind == GraphKind::Bars ? 1 : shown ? 3 : 2;
        const QList<Op> inMarch = marksInColumn(p, g, 2, colour);
        QVERIFY2(inMarch.size() == ofMarch, qPrintable(describe(inMarch)));
        for (int m : {1, 3}) {
            const QList<Op> marks = marksInColumn(p, g, m, colour);
            QVERIFY2(marks.size() == beside, qPrintable(describe(marks)));
        }
    }
}

QTEST_GUILESS_MAIN(TestGraph)
#include "tst_reports_graph.moc"
