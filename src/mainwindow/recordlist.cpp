/*
 * Helpers behind the record pages' lists and editors. refillRows empties a list and adds rows in
 * batches through addSourcedRows, and the list's cell source supplies the texts later. While it
 * does so, it moves and closes the progress window. placeOf and restorePlace save a list's
 * selected records by row key and its first visible row, then put them back after a refill. The
 * remaining functions map rows to one-based record indexes, write totals or a single failure
 * notice to a label, and clean editor texts.
 */
#include "mainwindow/recordlist.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/editfield.h"
#include "platform/listbox.h"
#include "shell/loadingwindow.h"
#include "store/globalmodule.h"

#include <QLabel>

#include <algorithm>
#include <cstdint>

namespace recordlist {

bool showsRefillProgress(int count, bool tabInFront)
{
    // Example: 1,000 records never show progress; 1,001 records show it only while the list's tab
    // is in front.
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
        // count() is read again on every pass, so records added or removed while checking or
        // repainting move the loop's bound.
        for (int i = 1; i <= count(); ++i) {
            checkRecord(i);
            ++pending;
            // The clock is read every so many rows: reading it costs more
            // than adding a row.
            if (GlobalModule::LoadingWindowIsVisible && i % progress.rowsPerClockReading == 0
                && platform::Clock::microseconds() - lastUpdate > 75000) {
                // With rowsPerClockReading 64, the clock is checked at rows 64, 128 and so on, and
                // a batch is flushed only after more than 75 ms since the last flush.
                list->addSourcedRows(pending);
                pending = 0;
                if (LoadingWindow* w = LoadingWindow::existing()) {
                    w->setValue(i);
                    // Example: with a first count of 5,000, row 2,000 shows 3,000 remaining.
                    w->setCount((progress.remainingFromFirstCount ? total : count()) - i);
                    w->repaintNow();
                }
                lastUpdate = platform::Clock::microseconds();
            }
        }
        // This adds the last partial batch; without it, the rows after the last progress update
        // would never appear.
        list->addSourcedRows(pending);
        // Zeroing pending keeps the catch from adding these rows a second time if closing the
        // progress window throws.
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
    // Out-of-range rows, including every row of an empty list, are ignored.
    if (row < 0 || row >= list->rowCount())
        return;
    list->scrollTo(list->model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

int scrollPosition(const platform::ListBox* list)
{
    const int row = list->rowAt(0);
    // rowAt(0) gives -1 when no row is at the top, as in an empty list.
    return row < 0 ? 0 : row;
}

ListPlace placeOf(const platform::ListBox* list)
{
    ListPlace place;
    place.top = scrollPosition(list);
    for (int row : list->selectedRows())
        place.selected.push_back({row, list->rowKey(row)});
    return place;
}

void restorePlace(platform::ListBox* list, const ListPlace& place)
{
    std::vector<int> rows;
    for (const auto& [row, key] : place.selected) {
        const int now = list->rowShowing(key, row);
        // A negative row means the record is no longer shown, so it is dropped.
        if (now >= 0)
            rows.push_back(now);
    }
    if (rows.empty())
        return;
    list->selectRows(std::move(rows));
    // Example: if top was 30 and the list shrank to 20 rows, the list scrolls to row 19.
    scrollRowToTop(list, std::min(place.top, list->rowCount() - 1));
}

std::vector<int> selectedRecordIndexes(const platform::ListBox* list, int count)
{
    std::vector<int> indexes;
    for (int row : list->selectedRows())
        if (row + 1 <= count)
            indexes.push_back(row + 1);
    return indexes;
}

void showTotals(QLabel* label, QString text)
{
    // Example: "a\rb\r" shows as two lines, not as two lines plus an empty one.
    if (text.endsWith(QChar(13)))
        text.chop(1);
    text.replace(QChar(13), QChar(10));
    label->setText(text);
}

QString totalsFailureText()
{
    return QStringLiteral("The totals could not be worked out.");
}

void showTotalsFailure(QLabel* label, const QString& message)
{
    // While the label already shows the failure text, a repeated failure shows no second message.
    if (label->text() == totalsFailureText())
        return;
    label->setText(totalsFailureText());
    platform::showMessage(message, totalsFailureText());
}

QString withoutLeadingWhiteSpace(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    return first == 0 ? text : text.mid(first);
}

void cleanAndWriteBack(platform::EditField* field, CaretAfter caret)
{
    const QString cleaned = GlobalModule::removeGarbageCharacters(field->text());
    if (cleaned.size() == field->text().size())
        return;   // nothing removed (the cleaning only removes)
    field->setText(cleaned);
    // With FieldText, the size is read after setText, whose nested text change may have altered
    // the field again.
    field->setCursorPosition(int(caret == CaretAfter::CleanedText ? cleaned.size() : field->text().size()));
}

} // namespace recordlist
