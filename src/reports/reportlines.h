#pragma once
// The year-range report of the Report tab: income per product, expenses per
// expense type, total income, total expenses and profit over a range of
// years, as fixed-width text lines 64 characters wide.
//
// Plain functions over the record lists, so that the Report tab, printing,
// the tests and the benchmark run the same code.

#include "store/onebasedlist.h"
#include "store/records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace reports {

// The width an item line is laid out to.
inline constexpr int kReportLineWidth = 64;

// n spaces; the empty text when n is below 1.
QString assembleSpace(int n);

// An amount as the report shows it (the report form of the one money
// formatter): a minus sign only for a negative value, the whole part without
// leading zeros or thousands separators (nothing before the point when it is
// 0), a point and two decimals: 12.5 gives "12.50", 0 gives ".00", -0.5 gives
// "-.50"; an amount that rounds to 0 shows no sign, and one that is not a
// finite number shows GlobalModule::kAmountTooLargeText.
QString reportAmountText(double amount);

// The number of characters (code points) of a text.
int characterCount(const QString& text);

// label + spaces + amount, the spaces filling the line to 64 characters
// (none when label and amount already take 64 or more).
QString reportItemLine(const QString& label, double amount);

// Finds, for a name, the first entry of a name list (from index 1) that the
// application's one text equality calls equal to it: the same answer as a
// search from index 1 upwards, in time that grows with the names looked up
// plus the list, not their product. The list must outlive the lookup and
// stay unchanged while it is used.
class NameLookup {
public:
    explicit NameLookup(std::vector<std::string_view> names);
    // The index (from 1) of the first equal name, 0 when none is equal.
    int find(std::string_view name);

private:
    std::vector<std::string_view> names_;   // element 0 unused
    // Candidates by their text key (GlobalModule::textKey), indexes ascending.
    std::unordered_map<std::string, std::vector<int>> byKey_;
    // Answers already given, by the name's exact bytes.
    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int, BytesHash, std::equal_to<>> answers_;
};

// Shown while a large report is built (the main window's progress display).
class ReportProgress {
public:
    virtual ~ReportProgress();
    // The microsecond clock.
    virtual std::int64_t microseconds() = 0;
    // Puts the display up with "Displaying Report..." and this maximum.
    virtual void show(int maximum) = 0;
    // Sets the bar's value and repaints it at once.
    virtual void setValue(int value) = 0;
};

// The bar is updated when strictly more than this many microseconds have
// passed since its last update.
inline constexpr std::int64_t kReportProgressInterval = 2407;

// Whether a report over this many expenses and products puts the progress
// display up: above 10,000 together, or above 1,000 products.
bool reportShowsProgress(int expenses, int products);

struct ReportResult {
    QStringList lines;   // the report's lines; none when there is no income and no expenses
    QString text;        // the text the Report tab shows: the lines, each ended by a CR
};

// Builds the report for the year texts of the two fields as they stand.
ReportResult buildReport(const OneBasedList<OrderPtr>& orders, const OneBasedList<ProductPtr>& products,
                         const OneBasedList<ExpensePtr>& expenses, const OneBasedList<std::string>& expenseTypes,
                         const QString& startingYearText, const QString& endingYearText,
                         ReportProgress* progress = nullptr);
// The same into out, whose lines grow as they are made: when the build
// fails (throws) part way, out.lines keeps the lines made before the
// failure. out.text is set only once every line is joined.
void buildReport(ReportResult& out, const OneBasedList<OrderPtr>& orders, const OneBasedList<ProductPtr>& products,
                 const OneBasedList<ExpensePtr>& expenses, const OneBasedList<std::string>& expenseTypes,
                 const QString& startingYearText, const QString& endingYearText, ReportProgress* progress = nullptr);

// A year field's text stepped by an arrow: the plain number text of the
// text's numeric value plus delta ("" gives "1" for +1, "2005" gives "2006").
// None when that text is longer than the field's length limit (0: no
// limit), so that an arrow never writes a year the field cannot hold: with
// 4 characters, "9999" goes no higher and "-999" no lower.
std::optional<QString> steppedYearText(const QString& text, int delta, int lengthLimit);

// Printing the report: "Courier" 12, every line at x 72, line k of a page
// (from 1) on the baseline 13 k + 59, 50 lines a page, a new page only
// before a line that needs one.
inline constexpr int kReportLinesPerPage = 50;
class Painter;
void drawReportPages(Painter& painter, const QStringList& lines);

} // namespace reports
