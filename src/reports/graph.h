#pragma once
// The Graph tab's chart: one year's income and expenses month by month, as
// a pair of bars per month or as two lines, with a grid, the month names,
// the value scale and a legend.
//
// Plain functions over the record lists and a Painter, so that the Graph
// tab, the tests and the benchmark run the same code.

#include "store/onebasedlist.h"
#include "store/records.h"

#include <QString>

#include <array>
#include <cstdint>

namespace reports {

class Painter;

// The year's income and expenses per month, January (0) to December (11):
// each the sum of its records' amounts, added in list order as every total
// is. A sum that runs past the largest double is not a finite number; the
// chart draws no bar or point for it and names its month above the plot as
// too large to show, in the words every view uses for such a total.
struct MonthlySums {
    std::array<double, 12> income{};
    std::array<double, 12> expenses{};
};
// The largest value the scale reaches. The axis top's label stands 7 pixels
// a character left of a margin of 6 a character and 24, so it stays inside
// the frame up to 15 digits: the axis top over this value has 15. A finite
// value beyond the axis top is drawn at the plot's upper edge.
inline constexpr double kLargestGraphValue = 1e14;

// The year a year field's text selects: its numeric value, fraction dropped.
int graphYear(const QString& yearText);

// Sums the orders and expenses whose year text has the numeric value year,
// each into the month its month text names; only the exact texts "01" to
// "12" name a month.
MonthlySums graphSeries(const OneBasedList<OrderPtr>& orders, const OneBasedList<ExpensePtr>& expenses, int year);

// The largest finite monthly value, income or expenses; 0 when none is
// above 0.
double largestMonthlyValue(const MonthlySums& sums);

// The value at the plot's upper edge, always at or above the largest value:
// 10 for a largest value of 10 or less; otherwise the largest value taken
// down to a multiple of its step (the power of ten at or below it, at most
// 1,000,000,000) plus one step. 11 gives 20, 10.40 gives 20, 100 gives 200,
// 1,234 gives 2,000.
std::int64_t axisTop(double largest);

// The chart's layout on a canvas of width x height.
struct GraphGeometry {
    int width = 0;
    int height = 0;
    std::int64_t axisTop = 10;
    int labelWidth = 0;      // 6 x the digits of the axis top
    int left = 0;            // left (and right) margin: label width + 24
    int plotWidth = 0;       // width - 2 x left
    int plotHeight = 0;      // height - 64
    int bottom = 0;          // 32 + plot height
    double columnWidth = 0;  // plot width / 12
    double halfColumn = 0;   // plot width / 24
    double scale = 0;        // plot height / axis top, pixels per unit of money

    // The middle of month m's column.
    int monthX(int m) const;
    // The y of a value: the plot's lower edge minus value x scale.
    int valueY(double value) const;
    // A finite value held where it can be drawn inside the frame: at most
    // the axis top (the plot's upper edge), at least the value 30 pixels
    // below the plot's lower edge (2 above the frame's). Values between are
    // unchanged.
    double drawnValue(double value) const;
};
GraphGeometry graphGeometry(int width, int height, std::int64_t axisTop);

enum class GraphKind { Bars, Lines, None };

// Draws the whole chart for a canvas of width x height.
void drawGraph(Painter& painter, int width, int height, const MonthlySums& sums, GraphKind kind);

} // namespace reports
