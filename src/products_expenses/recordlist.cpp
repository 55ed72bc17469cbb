/*
 * refillRows empties a list, checks each record in turn and adds rows in batches, moving the
 * progress window at most every 75 ms; the other functions turn list rows into 1-based record
 * indexes and read or set the scroll position.
 */
#include "products_expenses/recordlist.h"

#include "platform/clock.h"
#include "platform/eventpump.h"
#include "products_expenses/looppacing.h"
#include "shell/loadingwindow.h"
#include "store/globalmodule.h"

#include <QScrollBar>

#include <cstdint>

namespace products_expenses {

namespace {
// At i = 64, 128, ... the microseconds since the last update are compared with 75,000.
constexpr int kRowsPerClockReading = 64;
} // namespace

bool showsRefillProgress(int count, bool tabInFront)
{
    // Strictly more than 1000, so exactly 1000 records show no window.
    return count > 1000 && tabInFront;
}

void refillRows(platform::ListBox* list, const std::function<int()>& count,
                const std::function<void(int)>& checkRecord, const RefillProgress& progress)
{
    // Rows are added in batches, one per progress update; a refill makes no
    // text until a row is shown.
    int pending = 0;
    try {
        list->deleteAllRows();
        const int total = count();
        if (progress.show) {
            LoadingWindow* w = LoadingWindow::instance();
            w->showWindow();
            w->setCount(total);
            w->setMaximum(total);
            w->setCaption(progress.caption);
            w->setWindowTitle(progress.title);
            w->repaintNow();
        }
        std::int64_t lastUpdate = platform::Clock::microseconds();
        // count() is read again on each pass, so a count that changes during the refill moves the
        // bound.
        for (int i = 1; i <= count(); ++i) {
            checkRecord(i);
            ++pending;
            // The clock is read every so many rows: reading it costs more
            // than adding a row.
            if (GlobalModule::LoadingWindowIsVisible && i % kRowsPerClockReading == 0
                && platform::Clock::microseconds() - lastUpdate > 75000) {
                list->addSourcedRows(pending);
                pending = 0;
                if (LoadingWindow* w = LoadingWindow::existing()) {
                    w->setValue(i);
                    // Shows the records still to go: with 5000 records, at i = 640 it shows 4360.
                    w->setCount(count() - i);
                    w->repaintNow();
                }
                lastUpdate = platform::Clock::microseconds();
            }
        }
        list->addSourcedRows(pending);
        pending = 0;
        if (GlobalModule::LoadingWindowIsVisible)
            LoadingWindow::closeIfOpen();
    } catch (...) {
        // The rows made so far stay in the list.
        list->addSourcedRows(pending);
        throw;
    }
}

void scrollRowToTop(platform::ListBox* list, int row)
{
    // Any row of an empty list is out of range and is ignored.
    if (row < 0 || row >= list->rowCount())
        return;
    list->scrollTo(list->model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

int scrollPosition(const platform::ListBox* list)
{
    const int row = list->rowAt(0);
    // rowAt(0) is -1 when no row is at the top, as in an empty list.
    return row < 0 ? 0 : row;
}

std::vector<int> selectedRecordIndexes(const platform::ListBox* list, int count)
{
    std::vector<int> indexes;
    for (int row : list->selectedRows())
        if (row + 1 <= count)
            indexes.push_back(row + 1);
    return indexes;
}

std::function<void()> pacedPump()
{
    return onceEvery(kEntriesPerTurn, &platform::EventPump::pumpIfDue);
}

} // namespace products_expenses
