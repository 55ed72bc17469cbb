#pragma once
// What the Products and Expenses tabs share of their lists: the refill that
// adds one row per record (the rows take their texts from the records when
// they are shown) with the progress window for long lists, keeping a
// selection while the list has rows, scrolling, and removing the selected
// records after the confirmation question.

#include "platform/listbox.h"

#include <QString>

#include <functional>
#include <vector>

class MainWindow;

namespace products_expenses {

// What the progress window shows while a long list is refilled.
struct RefillProgress {
    bool show = false;        // more than 1,000 records and the list's tab in front
    QString caption;          // "... Remaining to be displayed:"
    QString title;
};

// Empties list and adds one row per record, 1 .. count() (read anew on each
// pass), each taking its texts from the list's cell source. checkRecord(i)
// throws for a record that cannot be shown. With progress.show, the
// progress window is shown and its bar moved at most every 75 ms, and it is
// closed at the end; without, an open progress window is still moved and
// closed. A failure leaves the rows added so far.
void refillRows(platform::ListBox* list, const std::function<int()>& count,
                const std::function<void(int)>& checkRecord, const RefillProgress& progress);

// Whether refilling count records with the list's tab in front shows the
// progress window.
bool showsRefillProgress(int count, bool tabInFront);

// Scrolls the list so that row is its first visible row, as far as it can.
void scrollRowToTop(platform::ListBox* list, int row);
// The first visible row (0 for an empty list), and the same set back.
int scrollPosition(const platform::ListBox* list);

// The list's selected rows as record indexes (row + 1), ascending, for the
// records 1 .. count.
std::vector<int> selectedRecordIndexes(const platform::ListBox* list, int count);

// Raises a loading flag for its lifetime: the flag is down again on every
// way out of a change handler, failures included.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
private:
    bool& flag_;
};

// Counts a nested stretch in which the program itself makes a selection
// (a popup's row) that its change handler must not take for the user's.
class ProgramSelection {
public:
    explicit ProgramSelection(int& depth) : depth_(depth) { ++depth_; }
    ~ProgramSelection() { --depth_; }
    ProgramSelection(const ProgramSelection&) = delete;
    ProgramSelection& operator=(const ProgramSelection&) = delete;
private:
    int& depth_;
};

// Lets the desktop run its pending work now and then from a long loop (a
// rename carried into many records).
std::function<void()> pacedPump();

} // namespace products_expenses
