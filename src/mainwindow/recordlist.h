#pragma once
// What the record pages (orders, products, expenses) share of their lists
// and editors: the refill that adds one row per record (the rows take their
// texts from the records when they are shown) with the progress window for
// long lists, keeping a selection while the list has rows, scrolling,
// removing the selected records after the confirmation question, and the
// clean-and-write-back step of an edited field.

#include "platform/listbox.h"

#include "store/onebasedlist.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class MainWindow;
class QLabel;
class QWidget;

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

// Tells the list which record each row shows (row r shows element r + 1),
// so that a click acts on the record under the mouse also when the focus
// change it brings first re-places a record and refills the rows.
template <typename T>
void keyRowsByRecord(platform::ListBox* list, const OneBasedList<std::shared_ptr<T>>& records)
{
    list->setRowKeySource([&records](int row) -> platform::ListBox::RowKey { return records.at(row + 1).get(); });
}

// Element i of a record list; throws std::out_of_range for an index outside
// the list or an empty slot.
template <typename T>
T& recordAt(const OneBasedList<std::shared_ptr<T>>& records, int i)
{
    const std::shared_ptr<T>& r = records.at(i);
    if (!r)
        throw std::out_of_range("no record at index " + std::to_string(i));
    return *r;
}

// The first steps of a list's change handler: an emptied selection becomes
// the last row (the handler then runs once more, nested); with no row or
// several rows selected the editor is switched off (keeping its texts) and
// -1 comes back. Otherwise the selected row, which from now on keeps the
// texts it shows (only the editor's own cell writes change them).
int rowToLoad(platform::ListBox* list, const std::function<void()>& disableEditor);

// Switches an editor's group of controls on or off together.
void setControlsEnabled(const QList<QWidget*>& controls, bool enabled);

// Deleting the records of the selected rows, as both tabs do it: with
// records (count() > 0) the confirmation question is asked as a sheet of the
// main window; from the answer to the end the busy cursor shows (whatever
// the answer, failures included). Confirmed: remove() takes the record
// indexes of the selected rows (ascending) and removes them in one pass,
// nothing let in meanwhile; refill() rebuilds the list; the list is
// scrolled back to where it was and the row nearest the one selected before
// is selected (and scrolled into view); the find results are emptied and the
// document is marked changed. True when the user confirmed.
struct Deletion {
    std::function<int()> count;
    std::function<void(std::vector<int>)> remove;
    std::function<void()> refill;
};
bool deleteSelectedRows(MainWindow& window, platform::ListBox* list, const Deletion& deletion);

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
