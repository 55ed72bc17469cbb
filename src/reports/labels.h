#pragma once
// Address labels on sheets of adhesive labels: the label texts, where each
// label goes on its sheet, and drawing a run of labels from a start position,
// page by page; and the two numbers the label dialogs ask for.
//
// Placement follows the sheet's real shape: position n of a sheet (from 0)
// is in column n mod labels-per-row and row n div labels-per-row. All
// counting is 64-bit; a damaged layout (0 or fewer labels per row, column
// or sheet) prints one label per sheet, one per row.

#include "store/records.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace reports {

class Painter;

// The label sheet layout of the preferences; distances in inches.
struct LabelSheet {
    int perRow = 2;
    int perColumn = 7;
    float firstX = 1.0f;     // x of the left column
    float firstY = 1.2f;     // baseline of the first row
    float spacingX = 4.0f;   // from one column to the next
    float spacingY = 1.33f;  // from one row to the next
};

// The layout as the preferences hold it now.
LabelSheet currentLabelSheet();

// Labels per row times rows per sheet; 1 when that is 0 or less.
std::int64_t labelsPerSheet(const LabelSheet& sheet);

// Where the label at position n of its sheet (from 0) is drawn, in whole
// points: the baseline of its first line starts at (x, y).
struct LabelPlace {
    int x = 0;
    int y = 0;
    friend bool operator==(const LabelPlace&, const LabelPlace&) = default;
};
LabelPlace labelPlace(const LabelSheet& sheet, std::int64_t n);

// The most positions one print job places, blank positions included: far
// more than any printer run, so that a damaged label layout or a stale start
// label can never make a job that does not end.
inline constexpr std::int64_t kMostLabelsPerJob = 1000000;

// The most sheets of return labels one print job makes: a job runs to its
// end before the application takes input again, so a typed count (up to
// 2,147,483,647) cannot hold it for days. A job asked for more is told
// before printing what will be printed (returnLabelShortfall).
inline constexpr std::int64_t kMostSheetsPerJob = 10000;

// The blank positions before the first label: the start label minus 1 (none
// for a start label of 1 or less). A start label beyond the sheet (the layout
// was made smaller after it was set) runs on over further sheets; the count
// is held to kMostLabelsPerJob and to kMostSheetsPerJob sheets.
std::int64_t blankPositions(const LabelSheet& sheet, std::int64_t startLabel);

// How many return labels fill `sheets` sheets (held between 1 and
// kMostSheetsPerJob, and to kMostLabelsPerJob positions) after the blank
// positions; 0 when the blank positions fill them already.
std::int64_t returnLabelCount(const LabelSheet& sheet, std::int64_t startLabel, std::int64_t sheets);

// The word the user gets before a return label job that prints fewer labels
// than were asked for (the job's limits above cut it short): how many of the
// sheets asked for will be printed. Empty when the job prints them all.
QString returnLabelShortfall(const LabelSheet& sheet, std::int64_t startLabel, std::int64_t sheets);

// A customer's address label: the name line, the address lines that are not
// blank, city, state and zip as one line, and the country; every line ended
// by a CR (character 13).
QString customerLabelText(const Order& order);
// The return address label: the four lines joined by CRs (none after the
// last); empty lines keep their place.
QString returnLabelText(const std::string& line1, const std::string& line2, const std::string& line3,
                        const std::string& line4);

// Draws one label per order after the blank positions, starting a new page
// before a position that begins a new sheet (blank positions count like
// printed ones, so the sheets they take go out empty, also when no label
// follows them).
void drawCustomerLabels(Painter& painter, const LabelSheet& sheet, std::int64_t startLabel,
                        const std::vector<OrderPtr>& orders);
// Draws `count` copies of one label text the same way.
void drawRepeatedLabel(Painter& painter, const LabelSheet& sheet, std::int64_t startLabel, std::int64_t count,
                       const QString& text);

// ---- The label dialogs' number fields ----
struct FieldNumber {
    int value = 1;         // the number stored
    bool rewrite = false;  // the field's numeric value differs from it: show the number instead
};
// The start label typed: the text's value held between 1 and the labels per
// sheet, fraction dropped.
FieldNumber startLabelFromText(const QString& text, std::int64_t perSheet);
// The number of sheets typed: the text's value, at least 1, fraction dropped.
FieldNumber sheetCountFromText(const QString& text);

} // namespace reports
