/*
 * Turns the label preferences into a sheet layout. It works out how many positions a label job
 * passes over and fills within its limits, and draws the labels through one shared routine.
 * blankPositions and jobLabelsPerSheet feed the counts, the shortfall message and drawRun alike,
 * so the pages a job begins agree with what the user is told. A label's text is built as bytes and
 * converted once per label. The dialogs' number fields are read by startLabelFromText and
 * sheetCountFromText.
 */
#include "reports/labels.h"

#include "reports/painter.h"
#include "store/globalmodule.h"
#include "store/qtext.h"
#include "store/textfunctions.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace reports {

LabelSheet currentLabelSheet()
{
    using namespace GlobalModule;
    // Braced in LabelSheet's field order: per row, per column, first x, first y, spacing x,
    // spacing y.
    return {numberOfLabelsPerRow,         numberOfLabelsPerColumn,        horizontalPositionOfFirstLabel,
            verticalPositionOfFirstLabel, horizontalSpecingBetweenlabels, verticalSpacingBetweenLabels};
}

std::int64_t labelsPerSheet(const LabelSheet& sheet)
{
    // Multiplied in 64 bits so that two large ints cannot overflow; for example 2 x 7 gives 14,
    // while 0 x 7 or -3 x 7 gives 1.
    const std::int64_t n = std::int64_t(sheet.perRow) * std::int64_t(sheet.perColumn);
    return n < 1 ? 1 : n;
}

namespace {

std::int64_t perRow(const LabelSheet& sheet)
{
    // Held to at least 1 so that the modulo and division in labelPlace never divide by zero.
    return std::max<std::int64_t>(1, sheet.perRow);
}

} // namespace

LabelPlace labelPlace(const LabelSheet& sheet, std::int64_t n)
{
    // Example on the default sheet: n = 5 gives column 1, row 2, so x = 1.0*72 + 1*4.0*72 = 360
    // and y = 1.2*72 + 2*1.33*72 = 277.92, truncated to 277.
    const std::int64_t column = n % perRow(sheet);
    const std::int64_t row = n / perRow(sheet);
    return {toDrawingUnits(double(sheet.firstX) * 72 + double(column) * double(sheet.spacingX) * 72),
            toDrawingUnits(double(sheet.firstY) * 72 + double(row) * double(sheet.spacingY) * 72)};
}

namespace {

// Labels per sheet for the arithmetic of a job: at most kMostLabelsPerJob.
std::int64_t jobLabelsPerSheet(const LabelSheet& sheet)
{
    // labelsPerSheet is already at least 1, so this lies in 1..kMostLabelsPerJob and is safe as a
    // divisor.
    return std::min(labelsPerSheet(sheet), kMostLabelsPerJob);
}

} // namespace

std::int64_t blankPositions(const LabelSheet& sheet, std::int64_t startLabel)
{
    // At most 1,000,000 times 10,000, which fits in 64 bits. Example: 14 per sheet gives most =
    // 140,000, and a start label of 20 gives 19 blanks.
    const std::int64_t most = std::min(kMostLabelsPerJob, jobLabelsPerSheet(sheet) * kMostSheetsPerJob);
    return std::clamp<std::int64_t>(startLabel - 1, 0, most);
}

std::int64_t returnLabelCount(const LabelSheet& sheet, std::int64_t startLabel, std::int64_t sheets)
{
    // Example: 14 per sheet, 3 sheets and start label 5 give 42 positions, 4 blanks and 38 labels.
    const std::int64_t positions = std::min(
        kMostLabelsPerJob, jobLabelsPerSheet(sheet) * std::clamp<std::int64_t>(sheets, 1, kMostSheetsPerJob));
    // The blanks can outnumber the positions, for example start label 30 with 1 sheet of 14; the 0
    // floor covers that case.
    return std::max<std::int64_t>(0, positions - blankPositions(sheet, startLabel));
}

QString returnLabelShortfall(const LabelSheet& sheet, std::int64_t startLabel, std::int64_t sheets)
{
    const std::int64_t asked = std::max<std::int64_t>(1, sheets);
    // The labels asked for, counted without the job's limits (a damaged
    // layout's labels per sheet times the sheets can pass 64 bits).
    const long double wanted = static_cast<long double>(labelsPerSheet(sheet)) * asked
                               - static_cast<long double>(std::max<std::int64_t>(0, startLabel - 1));
    const std::int64_t printed = returnLabelCount(sheet, startLabel, sheets);
    // Compared as long double so that a wanted count past 64 bits still compares correctly;
    // nothing cut gives the empty text.
    if (wanted <= static_cast<long double>(printed))
        return {};
    const std::int64_t perSheet = jobLabelsPerSheet(sheet);
    // Ceiling over every position taken, blank ones included. Example: 14 per sheet, start 1,
    // 20,000 sheets asked gives 140,000 printed and 10,000 sheets: "Only 10000 of the 20000
    // sheets…".
    const std::int64_t printedSheets = (blankPositions(sheet, startLabel) + printed + perSheet - 1) / perSheet;
    const QString first = printedSheets == 1 ? QStringLiteral("The first sheet will be printed.")
                                             : QStringLiteral("The first %1 sheets will be printed.").arg(printedSheets);
    return QStringLiteral("Only %1 of the %2 sheets of labels asked for can be printed in one job. ")
               .arg(printedSheets)
               .arg(asked)
           + first;
}

namespace {

// An empty view also counts as blank, because all_of over no characters is true.
bool isBlank(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
}

// Passes over the blank positions, then draws count labels; text(i) gives
// label i. A new page begins only before a position that needs one, blank
// or not: the sheets the blank positions take go out empty, also when no
// label follows them, and no page follows the last position.
template <typename TextOf>
void drawRun(Painter& painter, const LabelSheet& sheet, std::int64_t startLabel, std::int64_t count,
             TextOf&& text)
{
    const std::int64_t perSheet = jobLabelsPerSheet(sheet);
    const std::int64_t blanks = blankPositions(sheet, startLabel);
    std::int64_t n = 0;   // positions taken on the current sheet
    if (blanks > 0) {
        // One new page per full sheet of blanks before the last blank's sheet. Example: 14 per
        // sheet and 30 blanks give 2 pages and n = 2. With 28 blanks there is 1 page and n = 14,
        // so the first label itself starts the next page.
        for (std::int64_t s = (blanks - 1) / perSheet; s > 0; --s)
            painter.newPage();
        // n ends in 1..perSheet, counting the blanks on the sheet now begun.
        n = (blanks - 1) % perSheet + 1;
    }
    for (std::int64_t i = 0; i < count; ++i) {
        // The page is begun only when a label needs it, so no empty page trails the last label.
        if (n == perSheet) {
            painter.newPage();
            n = 0;
        }
        const LabelPlace place = labelPlace(sheet, n);
        painter.drawText(place.x, place.y, text(i));
        ++n;
    }
}

} // namespace

namespace {

// Appends a customer's address label to out, as UTF-8 bytes.
void appendCustomerLabel(std::string& out, const Order& o)
{
    // CR is the painter's line break.
    const char cr = 13;
    out += o.customerFirstName();
    out += ' ';
    out += o.customerLastName();
    out += cr;
    if (!isBlank(o.customerAddressLine1())) {
        out += o.customerAddressLine1();
        out += cr;
    }
    if (!isBlank(o.CustomerAddressLine2())) {
        out += o.CustomerAddressLine2();
        out += cr;
    }
    // The city is followed by ", " with no CR, so it shares its line with the state and zip.
    if (!isBlank(o.city())) {
        out += o.city();
        out += ", ";
    }
    // Both fields are written when either one has text; a blank state gives " 12345".
    if (!isBlank(o.state()) || !isBlank(o.zip())) {
        out += o.state();
        out += ' ';
        out += o.zip();
        out += cr;
    }
    // The country is written even when blank, so the label always ends with a CR.
    out += o.country();
    out += cr;
}

} // namespace

QString customerLabelText(const Order& o)
{
    std::string bytes;
    appendCustomerLabel(bytes, o);
    return toQString(bytes);
}

QString returnLabelText(const std::string& line1, const std::string& line2, const std::string& line3,
                        const std::string& line4)
{
    // Unlike customer labels, no CR follows the last line.
    const QChar cr(13);
    return toQString(line1) + cr + toQString(line2) + cr + toQString(line3) + cr + toQString(line4);
}

void drawCustomerLabels(Painter& painter, const LabelSheet& sheet, std::int64_t startLabel,
                        const std::vector<OrderPtr>& orders)
{
    // Cleared and refilled for each label rather than made anew.
    std::string bytes;   // one buffer for every label's bytes
    // drawRun calls this once for each index from 0 to count - 1, in order.
    drawRun(painter, sheet, startLabel, std::int64_t(orders.size()), [&](std::int64_t i) {
        bytes.clear();
        appendCustomerLabel(bytes, *orders[std::size_t(i)]);
        return toQString(bytes);
    });
}

void drawRepeatedLabel(Painter& painter, const LabelSheet& sheet, std::int64_t startLabel, std::int64_t count,
                       const QString& text)
{
    drawRun(painter, sheet, startLabel, count, [&](std::int64_t) -> const QString& { return text; });
}

namespace {

// The one double-to-integer conversion: the fraction dropped, held within
// the range of int.
int wholeNumber(double v)
{
    // Truncated first: 3.9 gives 3 and -2.5 gives -2. NaN fails the next test and returns 0, -inf
    // gives INT_MIN and +inf gives INT_MAX.
    v = std::trunc(v);
    if (!(v > double(INT_MIN)))
        return std::isnan(v) ? 0 : INT_MIN;
    if (v >= double(INT_MAX))
        return INT_MAX;
    return int(v);
}

} // namespace

FieldNumber startLabelFromText(const QString& text, std::int64_t perSheet)
{
    const double typed = GlobalModule::textToNumber(text);
    // Example with 14 per sheet: 20.7 gives 14 with a rewrite, 2.5 gives 2 with a rewrite, and 3
    // gives 3 without one. NaN becomes 1.0 here, because std::max returns its first argument when
    // the comparison fails.
    const double held = std::min(std::max(1.0, typed), double(std::max<std::int64_t>(1, perSheet)));
    FieldNumber out;
    out.value = wholeNumber(held);
    // True whenever the value was held or its fraction dropped, so the field shows the number
    // actually used.
    out.rewrite = typed != double(out.value);
    return out;
}

FieldNumber sheetCountFromText(const QString& text)
{
    const double typed = GlobalModule::textToNumber(text);
    FieldNumber out;
    // Only the lower bound applies here; 0 gives 1 with a rewrite, and huge values stop at
    // INT_MAX.
    out.value = wholeNumber(std::max(1.0, typed));
    out.rewrite = typed != double(out.value);
    return out;
}

} // namespace reports
