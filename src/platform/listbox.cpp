#include "platform/listbox.h"

#include "platform/temporaryfocusloss.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace platform {

ListBox::ListBox(QWidget* parent) : QTableView(parent), model_(new ListRowModel(this))
{
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // No click focus: Qt would give it before the list sees the press, and
    // leaving the control that had the focus can re-order the rows under the
    // mouse. mousePressEvent takes the focus once it has noted the row.
    setFocusPolicy(Qt::TabFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setAcceptDrops(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(false);
    verticalHeader()->setMinimumSectionSize(1);
    applyRowHeight();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ListBox::onHeadingClicked);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListBox::onSelectionChanged);
}

void ListBox::setColumnCount(int columns)
{
    {
        const QScopedValueRollback<bool> silent(silent_, true);
        model_->setColumnCount(columns);
    }
    applyColumnWidths();
}

void ListBox::setColumnWidths(const QString& widths)
{
    widths_ = widths;
    applyColumnWidths();
}

void ListBox::applyColumnWidths()
{
    const QStringList parts = widths_.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QHeaderView* header = horizontalHeader();
    header->setStretchLastSection(false);
    for (int c = 0; c < model_->columns(); ++c) {
        const QString w = parts.value(c, QStringLiteral("*")).trimmed();
        bool ok = false;
        const int px = w.toInt(&ok);
        if (ok && px >= 0) {
            header->setSectionResizeMode(c, QHeaderView::Fixed);
            header->resizeSection(c, px);
        } else {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
        }
    }
}

void ListBox::setHeading(int column, const QString& text)
{
    model_->setHeading(column, text);
}

void ListBox::addRow(const QStringList& cells)
{
    const QScopedValueRollback<bool> silent(silent_, true);
    model_->appendRow({cells, 0});
}

void ListBox::insertRow(int row, const QStringList& cells)
{
    const QScopedValueRollback<bool> silent(silent_, true);
    model_->insertRow(row, {cells, 0});
}

void ListBox::removeRow(int row)
{
    const QScopedValueRollback<bool> silent(silent_, true);
    model_->removeRowAt(row);
}

void ListBox::deleteAllRows()
{
    const QScopedValueRollback<bool> silent(silent_, true);
    selectionModel()->clearSelection();
    model_->clearRows();
}

void ListBox::addRows(std::vector<ListRowModel::Row>&& rows)
{
    const QScopedValueRollback<bool> silent(silent_, true);
    model_->appendRows(std::move(rows));
}

void ListBox::addSourcedRows(int count)
{
    const QScopedValueRollback<bool> silent(silent_, true);
    model_->appendSourcedRows(count);
}

// The selected rows as sorted, merged [first, last] spans. The selection
// model keeps ranges, not rows, so this stays cheap with every row selected.
static std::vector<std::pair<int, int>> selectedSpans(const QItemSelectionModel* model)
{
    std::vector<std::pair<int, int>> spans;
    const QItemSelection selection = model->selection();
    spans.reserve(std::size_t(selection.size()));
    for (const QItemSelectionRange& r : selection)
        if (r.isValid())
            spans.push_back({r.top(), r.bottom()});
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& span : spans) {
        if (!merged.empty() && span.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, span.second);
        else
            merged.push_back(span);
    }
    return merged;
}

int ListBox::listIndex() const
{
    const auto spans = selectedSpans(selectionModel());
    return spans.empty() ? -1 : spans.front().first;
}

void ListBox::setListIndex(int row)
{
    selectByProgram([&] {
        if (row >= 0 && row < rowCount()) {
            const QModelIndex i = model_->index(row, 0);
            selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
            selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            scrollTo(i);
        } else {
            selectionModel()->clearSelection();
        }
    });
}

bool ListBox::selected(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    return selectionModel()->isRowSelected(row, {});
}

void ListBox::setSelected(int row, bool on)
{
    if (row < 0 || row >= rowCount())
        return;
    selectByProgram([&] {
        selectionModel()->select(model_->index(row, 0),
                                 (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                     | QItemSelectionModel::Rows);
    });
}

int ListBox::selCount() const
{
    int count = 0;
    for (const auto& span : selectedSpans(selectionModel()))
        count += span.second - span.first + 1;
    return count;
}

QList<int> ListBox::selectedRows() const
{
    QList<int> out;
    for (const auto& span : selectedSpans(selectionModel()))
        for (int r = span.first; r <= span.second; ++r)
            out << r;
    return out;
}

void ListBox::selectAllRows()
{
    if (rowCount() == 0)
        return;
    const QItemSelection all(model_->index(0, 0), model_->index(rowCount() - 1, model_->columns() - 1));
    selectByProgram([&] { selectionModel()->select(all, QItemSelectionModel::Select | QItemSelectionModel::Rows); });
}

void ListBox::selectRows(std::vector<int> rows)
{
    std::erase_if(rows, [this](int r) { return r < 0 || r >= rowCount(); });
    if (rows.empty())
        return;
    std::sort(rows.begin(), rows.end());
    // Runs of neighbouring rows become one range each, so that a selection
    // of many rows costs the selection model what a few ranges cost.
    QItemSelection selection;
    std::size_t first = 0;
    for (std::size_t k = 1; k <= rows.size(); ++k) {
        if (k < rows.size() && rows[k] <= rows[k - 1] + 1)
            continue;
        selection.select(model_->index(rows[first], 0), model_->index(rows[k - 1], model_->columns() - 1));
        first = k;
    }
    selectByProgram([&] {
        selectionModel()->setCurrentIndex(model_->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
        selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

void ListBox::selectByProgram(const std::function<void()>& select)
{
    {
        const QScopedValueRollback<bool> programmatic(programmatic_, true);
        changedDuringProgrammatic_ = false;
        select();
    }
    if (changedDuringProgrammatic_) {
        changedDuringProgrammatic_ = false;
        Q_EMIT change();
    }
}

void ListBox::onSelectionChanged()
{
    if (silent_)
        return;
    if (programmatic_) {
        changedDuringProgrammatic_ = true;
        return;
    }
    Q_EMIT change();
}

void ListBox::onHeadingClicked(int column)
{
    if (sortHandler_ && sortHandler_(column))
        return;
    const QScopedValueRollback<bool> silent(silent_, true);
    model_->sortByColumn(column, true);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (!focused_) {
        focused_ = true;
        Q_EMIT gotFocus();
    }
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    // A menu or another window taking the keyboard for a while is not a
    // change of focus inside this window.
    if (isTemporaryFocusLoss(event->reason()))
        return;
    if (focused_) {
        focused_ = false;
        Q_EMIT lostFocus();
    }
}

ListBox::RowKey ListBox::rowKey(int row) const
{
    if (!keySource_ || row < 0 || row >= rowCount())
        return nullptr;
    try {
        return keySource_(row);
    } catch (...) {
        return nullptr;
    }
}

int ListBox::rowShowing(RowKey key, int near) const
{
    const int rows = rowCount();
    if (!key || rows == 0)
        return -1;
    near = std::clamp(near, 0, rows - 1);
    // A record that moved by one place, or that another record's move
    // passed, is found in a step or two.
    for (int d = 0; near - d >= 0 || near + d < rows; ++d) {
        if (near - d >= 0 && rowKey(near - d) == key)
            return near - d;
        if (d > 0 && near + d < rows && rowKey(near + d) == key)
            return near + d;
    }
    return -1;
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    if (doubleClicking_) {
        // The press that the table view makes of a double-click on another
        // row than the one pressed: already aimed.
        QTableView::mousePressEvent(event);
        return;
    }
    pressShift_ = QPoint();
    pressIgnored_ = false;
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    const RowKey key = rowKey(row);
    pressKey_ = key;
    const int topBefore = row >= 0 ? visualRect(model_->index(row, 0)).top() : 0;

    if (!takeFocusForClick())
        return;

    if (!aimPressAt(key, at.y(), row, topBefore)) {
        // The record is gone: the click acts on nothing else instead.
        pressIgnored_ = true;
        event->accept();
        return;
    }
    forwardMoved(event, [this](QMouseEvent* e) { QTableView::mousePressEvent(e); });
}

bool ListBox::takeFocusForClick()
{
    if (!hasFocus()) {
        // Leaving the other control runs its handlers now, which may
        // re-place a record and refill the rows, or close the window.
        const QPointer<ListBox> alive(this);
        setFocus(Qt::MouseFocusReason);
        if (!alive)
            return false;
    }
    // The rows as they stand now, also when a refill is still to be laid out.
    executeDelayedItemsLayout();
    return true;
}

bool ListBox::aimPressAt(RowKey key, int y, int near, int top)
{
    pressShift_ = QPoint();
    if (!key || rowKey(rowAt(y)) == key)
        return true;
    const int now = rowShowing(key, near);
    if (now < 0)
        return false;
    // Scroll the record's row back to where the user saw it, as far as the
    // list scrolls, and let the press act on it.
    QScrollBar* bar = verticalScrollBar();
    const int off = visualRect(model_->index(now, 0)).top() - top;
    if (verticalScrollMode() == QAbstractItemView::ScrollPerItem)
        bar->setValue(bar->value() + int(std::lround(double(off) / std::max(1, rowHeight(now)))));
    else
        bar->setValue(bar->value() + off);
    pressShift_ = QPoint(0, visualRect(model_->index(now, 0)).top() - top);
    return true;
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    forwardMoved(event, [this](QMouseEvent* e) { QTableView::mouseMoveEvent(e); });
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    forwardMoved(event, [this](QMouseEvent* e) { QTableView::mouseReleaseEvent(e); });
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a click: Qt's view acts on the row under the
    // double-click, making a press of its own there when that is not the row
    // pressed. Aim it at the record of the first press, as that press was.
    // When something took the focus after the first click, the second one
    // takes it back as a press does, which may move the rows again.
    if (!takeFocusForClick())
        return;
    if (!pressIgnored_ && pressKey_) {
        const int y = event->position().toPoint().y();
        if (rowKey(rowAt(y + pressShift_.y())) != pressKey_) {
            // The rows moved again since the first press.
            const int row = rowAt(y);
            if (!aimPressAt(pressKey_, y, row, row >= 0 ? visualRect(model_->index(row, 0)).top() : 0))
                pressIgnored_ = true;
        }
    }
    const QScopedValueRollback<bool> doubleClicking(doubleClicking_, true);
    forwardMoved(event, [this](QMouseEvent* e) { QTableView::mouseDoubleClickEvent(e); });
}

void ListBox::forwardMoved(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handler)
{
    if (pressIgnored_) {
        event->accept();
        return;
    }
    if (pressShift_.isNull()) {
        handler(event);
        return;
    }
    QMouseEvent moved(event->type(), event->position() + pressShift_, event->scenePosition() + pressShift_,
                      event->globalPosition() + pressShift_, event->button(), event->buttons(),
                      event->modifiers(), event->pointingDevice());
    moved.setTimestamp(event->timestamp());
    handler(&moved);
    event->setAccepted(moved.isAccepted());
}

void ListBox::applyRowHeight()
{
    // The desktop's default row height: the text's height and a little air.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

bool ListBox::event(QEvent* event)
{
    // Back in its window: a control that still counts itself focused from
    // before another window took the keyboard catches up with where the
    // focus really is.
    if (event->type() == QEvent::WindowActivate && focused_ && lostFocusWhileAway(this)) {
        focused_ = false;
        Q_EMIT lostFocus();
    }
    return QTableView::event(event);
}

void ListBox::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyRowHeight();
}

} // namespace platform
