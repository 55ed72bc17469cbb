#include "platform/listbox.h"

#include <QFocusEvent>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

bool isTemporaryFocusLoss(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

QString shownText(QString text)
{
    constexpr qsizetype kShown = 4096;
    if (text.size() > kShown)
        text.truncate(text.at(kShown - 1).isHighSurrogate() ? kShown - 1 : kShown);
    return text;
}

// ---- ListRowModel ----

namespace {
ListRowModel::ReserveForTesting g_reserveForTesting;

// What a table view keeps for each row, at most, counted generously: its
// row header holds an entry of 8 bytes per row in a list that Qt grows to up
// to twice what it needs.
constexpr std::size_t kViewBytesPerRow = 32;

// Makes sure that the views can grow with the rows. Qt grows its views'
// bookkeeping as it hears of new rows and crashes where memory runs out
// there (seen in QHeaderView::sectionsInserted), so the room is asked for
// here first and given back at once: a shortage throws std::bad_alloc here,
// before any view hears of the rows.
void checkRoomForViews(std::size_t rows)
{
    const std::unique_ptr<char[]> room(new char[rows * kViewBytesPerRow]);
    // One write, so that the compiler keeps the request.
    static_cast<volatile char*>(room.get())[0] = 0;
}
} // namespace

void ListRowModel::setReserveForTesting(ReserveForTesting reserve)
{
    g_reserveForTesting = std::move(reserve);
}

void ListRowModel::makeRoomFor(std::size_t more)
{
    const std::size_t needed = rows_.size() + more;
    if (g_reserveForTesting)
        g_reserveForTesting(*this, needed);
    // Rows added one at a time grow the room by doubling, as push_back
    // would; a batch takes exactly what it needs.
    const bool grows = needed > rows_.capacity();
    if (grows)
        rows_.reserve(more == 1 ? std::max(needed, 2 * rows_.capacity()) : needed);
    // The views' room: for a batch every time, for single rows when the
    // room grows (about as often as the views grow theirs).
    if (more > 1 || grows)
        checkRoomForViews(needed);
}

ListRowModel::ListRowModel(QObject* parent) : QAbstractTableModel(parent)
{
    headings_ = QStringList(1);
}

void ListRowModel::setColumnCount(int columns)
{
    columns = std::max(1, columns);
    if (columns == columns_)
        return;
    beginResetModel();
    columns_ = columns;
    headings_.resize(columns);
    for (Row& r : rows_)
        if (!r.sourced)
            r.cells.resize(columns);
    endResetModel();
}

void ListRowModel::setHeading(int column, const QString& text)
{
    if (column < 0 || column >= columns_)
        return;
    headings_[column] = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

QString ListRowModel::heading(int column) const
{
    return column >= 0 && column < headings_.size() ? headings_.at(column) : QString();
}

QString ListRowModel::sourcedCell(int r, int c) const
{
    if (!source_)
        return {};
    try {
        return source_(r, c);
    } catch (...) {
        return {};
    }
}

QString ListRowModel::cell(int r, int c) const
{
    if (r < 0 || r >= rows() || c < 0 || c >= columns_)
        return {};
    const Row& row = rows_[std::size_t(r)];
    return row.sourced ? sourcedCell(r, c) : row.cells.value(c);
}

void ListRowModel::appendSourcedRows(int count)
{
    if (count <= 0)
        return;
    makeRoomFor(std::size_t(count));
    const int first = rows();
    beginInsertRows({}, first, first + count - 1);
    Row sourced;
    sourced.sourced = true;
    rows_.resize(rows_.size() + std::size_t(count), sourced);
    endInsertRows();
}

void ListRowModel::keepRowTexts(int r)
{
    if (r < 0 || r >= rows())
        return;
    Row& row = rows_[std::size_t(r)];
    if (!row.sourced)
        return;
    QStringList cells;
    cells.reserve(columns_);
    for (int c = 0; c < columns_; ++c)
        cells << sourcedCell(r, c);
    row.cells = std::move(cells);
    row.sourced = false;
}

void ListRowModel::setCell(int r, int c, const QString& text)
{
    if (r < 0 || r >= rows() || c < 0 || c >= columns_)
        return;
    keepRowTexts(r);
    rows_[std::size_t(r)].cells[c] = text;
    const QModelIndex i = index(r, c);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
}

bool ListRowModel::cellBold(int r, int c) const
{
    if (r < 0 || r >= rows() || c < 0 || c >= 32)
        return false;
    return rows_[std::size_t(r)].boldMask & (1u << c);
}

void ListRowModel::setCellBold(int r, int c, bool bold)
{
    if (r < 0 || r >= rows() || c < 0 || c >= 32)
        return;
    quint32& mask = rows_[std::size_t(r)].boldMask;
    const quint32 before = mask;
    mask = bold ? (mask | (1u << c)) : (mask & ~(1u << c));
    if (mask != before) {
        const QModelIndex i = index(r, c);
        Q_EMIT dataChanged(i, i, {Qt::FontRole});
    }
}

void ListRowModel::setRowBold(int r, bool bold)
{
    if (r < 0 || r >= rows())
        return;
    quint32& mask = rows_[std::size_t(r)].boldMask;
    const quint32 wanted = bold ? 0xffffffffu : 0u;
    if (mask != wanted) {
        mask = wanted;
        Q_EMIT dataChanged(index(r, 0), index(r, columns_ - 1), {Qt::FontRole});
    }
}

void ListRowModel::appendRow(Row row)
{
    row.cells.resize(columns_);
    makeRoomFor(1);
    const int r = rows();
    beginInsertRows({}, r, r);
    rows_.push_back(std::move(row));
    endInsertRows();
}

void ListRowModel::insertRow(int r, Row row)
{
    r = std::clamp(r, 0, rows());
    row.cells.resize(columns_);
    makeRoomFor(1);
    beginInsertRows({}, r, r);
    rows_.insert(rows_.begin() + r, std::move(row));
    endInsertRows();
}

void ListRowModel::removeRowAt(int r)
{
    if (r < 0 || r >= rows())
        return;
    beginRemoveRows({}, r, r);
    rows_.erase(rows_.begin() + r);
    endRemoveRows();
}

void ListRowModel::clearRows()
{
    if (rows_.empty())
        return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void ListRowModel::appendRows(std::vector<Row>&& more)
{
    if (more.empty())
        return;
    for (Row& r : more)
        r.cells.resize(columns_);
    makeRoomFor(more.size());
    const int first = rows();
    beginInsertRows({}, first, first + int(more.size()) - 1);
    for (Row& r : more)
        rows_.push_back(std::move(r));
    endInsertRows();
}

void ListRowModel::sortByColumn(int column, bool ascending)
{
    if (column < 0 || column >= columns_ || rows_.size() < 2)
        return;
    Q_EMIT layoutAboutToBeChanged();
    for (int r = 0; r < rows(); ++r)
        keepRowTexts(r);
    std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
        const int cmp = a.cells.value(column).compare(b.cells.value(column), Qt::CaseInsensitive);
        return ascending ? cmp < 0 : cmp > 0;
    });
    Q_EMIT layoutChanged();
}

void ListRowModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0)
        return;
    while (alignments_.size() <= column)
        alignments_.append(Qt::Alignment());
    alignments_[column] = alignment;
    if (!rows_.empty())
        Q_EMIT dataChanged(index(0, column), index(rows() - 1, column), {Qt::TextAlignmentRole});
}

Qt::Alignment ListRowModel::columnAlignment(int column) const
{
    return alignments_.value(column);
}

int ListRowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows();
}

int ListRowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant ListRowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows())
        return {};
    const Row& r = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return shownText(r.sourced ? sourcedCell(index.row(), index.column()) : r.cells.value(index.column()));
    case Qt::TextAlignmentRole:
        if (index.column() < alignments_.size() && alignments_.at(index.column()) != Qt::Alignment())
            return int(alignments_.at(index.column()).toInt());
        return {};
    case Qt::FontRole:
        if (index.column() < 32 && (r.boldMask & (1u << index.column()))) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant ListRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return heading(section);
    return {};
}

Qt::ItemFlags ListRowModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// ---- ListBox ----

namespace {
// Structural edits raise no change(); the count goes back down on every
// path, also when an edit throws (memory running out while rows are added).
struct SilentEdit {
    explicit SilentEdit(int& count) : count_(count) { ++count_; }
    ~SilentEdit() { --count_; }
    SilentEdit(const SilentEdit&) = delete;
    SilentEdit& operator=(const SilentEdit&) = delete;
    int& count_;
};
} // namespace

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
        const SilentEdit silent(silent_);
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
    const SilentEdit silent(silent_);
    model_->appendRow({cells, 0});
}

void ListBox::insertRow(int row, const QStringList& cells)
{
    const SilentEdit silent(silent_);
    model_->insertRow(row, {cells, 0});
}

void ListBox::removeRow(int row)
{
    const SilentEdit silent(silent_);
    model_->removeRowAt(row);
}

void ListBox::deleteAllRows()
{
    const SilentEdit silent(silent_);
    selectionModel()->clearSelection();
    model_->clearRows();
}

void ListBox::addRows(std::vector<ListRowModel::Row>&& rows)
{
    const SilentEdit silent(silent_);
    model_->appendRows(std::move(rows));
}

void ListBox::addSourcedRows(int count)
{
    const SilentEdit silent(silent_);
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
    ++programmatic_;
    changedDuringProgrammatic_ = false;
    select();
    --programmatic_;
    if (changedDuringProgrammatic_) {
        changedDuringProgrammatic_ = false;
        Q_EMIT change();
    }
}

void ListBox::onSelectionChanged()
{
    if (silent_ > 0)
        return;
    if (programmatic_ > 0) {
        changedDuringProgrammatic_ = true;
        return;
    }
    Q_EMIT change();
}

void ListBox::onHeadingClicked(int column)
{
    if (sortHandler_ && sortHandler_(column))
        return;
    const SilentEdit silent(silent_);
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

void ListBox::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyRowHeight();
}

} // namespace platform
