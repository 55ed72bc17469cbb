#pragma once
// The list box: a QTableView over a light row-store model (cell texts and
// bold flags per row), never one widget item per cell.
//
// Change events follow the desktop's list box:
// - selecting rows by program (setListIndex, setSelected) raises change()
//   once per call, inside the call, as a click would;
// - the user's clicks and keys raise change() once per change of selection;
// - adding, inserting, removing and deleting all rows raise no change(), even
//   when selected rows go away (a refill is silent).
// gotFocus()/lostFocus() follow the keyboard focus inside the window; a menu
// or another window taking the focus for a moment does not count.
//
// A click acts on what its row showed when the mouse button went down. The
// list takes the focus from a click itself (not through Qt's click focus,
// which comes before the list sees the press): it notes the record under the
// mouse, takes the focus, and when leaving the other control re-ordered or
// refilled the rows meanwhile (an edited date re-placing its record), it
// brings the row that now shows that record back under the mouse and lets
// the click act there. The second press of a double-click acts on the record
// that the first one acted on, and on nothing when the first one found its
// record gone.

#include "platform/listrowmodel.h"

#include <QStringList>
#include <QTableView>

#include <functional>
#include <vector>

namespace platform {

class ListBox final : public QTableView {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // Columns and headings.
    void setColumnCount(int columns);
    int columnCount() const { return model_->columns(); }
    // The desktop's width list: pixels, or "*" for the width that remains,
    // e.g. "62,*,65".
    void setColumnWidths(const QString& widths);
    QString columnWidths() const { return widths_; }
    void setHeading(int column, const QString& text);
    QString heading(int column) const { return model_->heading(column); }
    void setColumnAlignment(int column, Qt::Alignment alignment) { model_->setColumnAlignment(column, alignment); }
    Qt::Alignment columnAlignment(int column) const { return model_->columnAlignment(column); }

    // Rows. Row numbers count from 0.
    int rowCount() const { return model_->rows(); }
    void addRow(const QStringList& cells);
    void addRow(const QString& firstCell) { addRow(QStringList{firstCell}); }
    void insertRow(int row, const QStringList& cells);
    void removeRow(int row);
    void deleteAllRows();
    // Appends many rows at once (a refill): much faster than addRow in a loop.
    void addRows(std::vector<ListRowModel::Row>&& rows);
    // Rows whose texts come from a source (see ListRowModel::CellSource):
    // a refill of many rows makes no text at all.
    void setCellSource(ListRowModel::CellSource source) { model_->setCellSource(std::move(source)); }
    void addSourcedRows(int count);
    void keepRowTexts(int row) { model_->keepRowTexts(row); }
    QString cell(int row, int column) const { return model_->cell(row, column); }
    void setCell(int row, int column, const QString& text) { model_->setCell(row, column, text); }
    bool cellBold(int row, int column) const { return model_->cellBold(row, column); }
    void setCellBold(int row, int column, bool bold) { model_->setCellBold(row, column, bold); }
    void setRowBold(int row, bool bold) { model_->setRowBold(row, bold); }

    // Selection. listIndex() is -1 when no row is selected, else the lowest
    // selected row. setListIndex(-1) clears the selection.
    int listIndex() const;
    void setListIndex(int row);
    bool selected(int row) const;
    // Adds the row to the selection (or takes it out).
    void setSelected(int row, bool on);
    int selCount() const;
    QList<int> selectedRows() const;   // ascending
    // Adds every row to the selection in one step (one change()).
    void selectAllRows();
    // Makes rows (any order) the selection in one step (one change()), the
    // lowest the current row; the list does not scroll.
    void selectRows(std::vector<int> rows);

    // Heading clicks: the handler returns true when the list must not sort
    // (the rows are tied to records by position). Without a handler, or when
    // it returns false, the rows are sorted by the clicked column's text.
    void setSortColumnHandler(std::function<bool(int)> handler) { sortHandler_ = std::move(handler); }

    ListRowModel* rowModel() const { return model_; }

    // Which record each row shows, as an opaque key (the record's identity;
    // nullptr for none), read when asked, so that it always answers for the
    // rows as they stand. The source must not throw; a failure reads as
    // nullptr. Without a source a click acts on the row under the mouse when
    // the list has taken the focus.
    using RowKey = const void*;
    using RowKeySource = std::function<RowKey(int row)>;
    void setRowKeySource(RowKeySource source) { keySource_ = std::move(source); }
    RowKey rowKey(int row) const;
    // The row showing key, the nearest to row near first; -1 when none does.
    int rowShowing(RowKey key, int near) const;

Q_SIGNALS:
    void change();
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void applyRowHeight();
    void applyColumnWidths();
    // Runs a selection by program: one change() at the end when it changed
    // the selection, none while it runs.
    void selectByProgram(const std::function<void()>& select);
    void onSelectionChanged();
    void onHeadingClicked(int column);
    // Takes the focus for a click, as Qt's click focus would before the
    // press, and lays out the rows as they then stand; false when the list
    // went meanwhile.
    bool takeFocusForClick();
    // Makes the press at y act on the row that shows key when another row
    // stands there now: scrolls that row to where the row under y stood
    // before (its top at top), as far as the list scrolls, and notes the
    // shift that remains. The row nearest to near is taken first. False when
    // no row shows key.
    bool aimPressAt(RowKey key, int y, int near, int top);
    // Hands a mouse event to the table view's handler, moved by the press's
    // shift; an event of a press that is ignored goes nowhere.
    void forwardMoved(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handler);

    ListRowModel* model_;
    QString widths_;
    std::function<bool(int)> sortHandler_;
    // While structural edits run (also when one throws, memory running out
    // while rows are added): no change().
    bool silent_ = false;
    bool programmatic_ = false;   // while a selection by program runs
    bool changedDuringProgrammatic_ = false;
    bool focused_ = false;
    RowKeySource keySource_;
    // From a press to the next one: the record it acted on, how far that
    // record's row moved from under the mouse when the list took the focus
    // (the press, its moves, its release and a double-click that follows act
    // that much lower or higher), or that the press is ignored because its
    // record is no longer in the list.
    RowKey pressKey_ = nullptr;
    QPoint pressShift_;
    bool pressIgnored_ = false;
    // While a double-click runs in the table view: the press that the view
    // makes of it goes to the view as it is.
    bool doubleClicking_ = false;
};

} // namespace platform
