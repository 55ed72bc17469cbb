#pragma once
// The list and editor steps that the record page base (RecordPage) and the
// pages use, with no page in them: the refill that adds one row per record
// (the rows take their texts from the records when they are shown) with the
// progress window for long lists, where a list stands and putting it back,
// scrolling, the selected records, the totals label, and how an editor
// field shows a stored text and cleans a typed one.

#include "platform/editfield.h"
#include "platform/listbox.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QLabel;

namespace platform {
class EditField;
} // namespace platform

namespace recordlist {

// What the progress window shows while a long list is refilled.
struct RefillProgress {
    bool show = false;        // more than 1,000 records and the list's tab in front
    QString caption;          // "... Remaining to be displayed:"
    QString title;
    // The clock is read every so many rows (reading it costs more than
    // adding a row).
    int rowsPerClockReading = 64;
    // The remaining count shown counts down from the count read at the
    // start, not from count() read anew.
    bool remainingFromFirstCount = false;
};

// Empties list and adds one row per record, 1 .. count() (read anew on each
// pass), each taking its texts from the list's cell source. checkRecord(i)
// throws for a record that cannot be shown. With progress.show, the
// progress window is shown and its bar moved at most every 75 ms (the clock
// read every progress.rowsPerClockReading rows), and it is
// closed at the end; without, an open progress window is still moved and
// closed. A failure leaves the rows added so far.
void refillRows(platform::ListBox* list, const std::function<int()>& count,
                const std::function<void(int)>& checkRecord, const RefillProgress& progress);

// Whether refilling count records with the list's tab in front shows the
// progress window.
bool showsRefillProgress(int count, bool tabInFront);

// Where a list stands: the records of its selected rows (by row key, with
// the row each was in) and its first visible row.
struct ListPlace {
    std::vector<std::pair<int, platform::ListBox::RowKey>> selected;
    int top = 0;
};
ListPlace placeOf(const platform::ListBox* list);
// Puts a refilled list back where it stood: the rows that show the same
// records selected (in one change) and the list scrolled as it was. When
// none of those records is in the list any more, the list stays as the
// refill left it.
void restorePlace(platform::ListBox* list, const ListPlace& place);

// Scrolls the list so that row is its first visible row, as far as it can.
void scrollRowToTop(platform::ListBox* list, int row);
// The first visible row (0 for an empty list), and the same set back.
int scrollPosition(const platform::ListBox* list);

// The list's selected rows as record indexes (row + 1), ascending, for the
// records 1 .. count.
std::vector<int> selectedRecordIndexes(const platform::ListBox* list, int count);

// Shows a totals text in its label. Its lines end with carriage returns; the
// label shows each of them as a line break (the last one adds no empty line).
void showTotals(QLabel* label, QString text);

// What a totals label says when its totals could not be worked out.
QString totalsFailureText();

// After a pass of a page's totals failed: the label says that the totals
// could not be worked out (stale sums are not left standing), and message
// is shown with that as its second text, once. While the label already says
// so, a pass that fails again (at every keystroke in the amount field, say)
// shows no further box; the next failure after totals were shown again does.
void showTotalsFailure(QLabel* label, const QString& message);

// How an editor field shows a stored text: without its leading white space
// (blanks, tabs and the other Unicode spaces); trailing white space stays.
// The record keeps its blanks.
QString withoutLeadingWhiteSpace(const QString& text);

// Where the caret goes when a cleaned text is written back: after the
// cleaned text, or after the text the field holds once its nested text
// change has run.
enum class CaretAfter { CleanedText, FieldText };

// Step 2 of every editor field's text change: cleans the field's text with
// the character whitelist. When anything was removed, writes the cleaned text
// back (which raises the field's text change again, nested) and puts the
// caret at the end, wherever the typing or the paste left it.
void cleanAndWriteBack(platform::EditField* field, CaretAfter caret);

} // namespace recordlist
