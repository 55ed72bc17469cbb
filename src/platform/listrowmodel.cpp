/*
 * Keeps the list's rows in one vector, each with its cell texts, a 32-bit bold mask and a sourced
 * flag, and serves them to table views through data and headerData, wrapping each change in the
 * model signals the views expect. Sourced rows store no texts: each cell is read from the cell
 * source when asked, until keepRowTexts copies the texts into the row, as setCell and sortByColumn
 * do first. Before rows are added, makeRoomFor reserves the vector and probes memory for the
 * views, so a shortage throws before any begin-insert signal.
 */
#include "platform/listrowmodel.h"

#include "platform/showntext.h"

#include <QFont>

#include <algorithm>
#include <memory>

namespace platform {

namespace {
// Shared by every model; when set, makeRoomFor calls it with the row count needed before anything
// is reserved.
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
    // For example, 100000 rows ask for 3200000 bytes; the block is freed when room goes out of
    // scope.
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
    // The row count the model will have once the rows are in.
    const std::size_t needed = rows_.size() + more;
    if (g_reserveForTesting)
        g_reserveForTesting(*this, needed);
    // Rows added one at a time grow the room by doubling, as push_back
    // would; a batch takes exactly what it needs.
    const bool grows = needed > rows_.capacity();
    // For example, 8 rows in a capacity of 8 plus one row reserve max(9, 16) = 16, while a batch
    // of 100 onto the same 8 reserves exactly 108; either way checkRoomForViews then runs for 108
    // or 9 rows.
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
    // A count of 0 or less becomes 1, so headings_ and cells never shrink to nothing.
    columns = std::max(1, columns);
    if (columns == columns_)
        return;
    // A reset, not column inserts or removals: the views rebuild their columns from columnCount.
    beginResetModel();
    columns_ = columns;
    headings_.resize(columns);
    // Sourced rows have no stored texts to resize; the source answers for any column.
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
    // Without a source, and when the source throws, a sourced cell reads as empty.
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
    // Before beginInsertRows, so a shortage throws while the views still see the old row count.
    makeRoomFor(std::size_t(count));
    const int first = rows();
    beginInsertRows({}, first, first + count - 1);
    Row sourced;
    sourced.sourced = true;
    // Each new row is a copy of one sourced row with no texts and no bold cells.
    rows_.resize(rows_.size() + std::size_t(count), sourced);
    endInsertRows();
}

void ListRowModel::keepRowTexts(int r)
{
    if (r < 0 || r >= rows())
        return;
    Row& row = rows_[std::size_t(r)];
    // A row that already keeps its texts stays as it is.
    if (!row.sourced)
        return;
    QStringList cells;
    cells.reserve(columns_);
    // Reads each column once from the source; the row no longer follows it afterwards.
    for (int c = 0; c < columns_; ++c)
        cells << sourcedCell(r, c);
    row.cells = std::move(cells);
    row.sourced = false;
}

void ListRowModel::setCell(int r, int c, const QString& text)
{
    if (r < 0 || r >= rows() || c < 0 || c >= columns_)
        return;
    // Gives a sourced row stored texts first, so its cells has columns_ entries to write into.
    keepRowTexts(r);
    rows_[std::size_t(r)].cells[c] = text;
    const QModelIndex i = index(r, c);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
}

bool ListRowModel::cellBold(int r, int c) const
{
    // The bold mask holds 32 bits: columns from 32 up are never bold.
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
    // All 32 bits, also those of columns beyond columns_, so a column added later is bold too.
    const quint32 wanted = bold ? 0xffffffffu : 0u;
    if (mask != wanted) {
        mask = wanted;
        Q_EMIT dataChanged(index(r, 0), index(r, columns_ - 1), {Qt::FontRole});
    }
}

void ListRowModel::appendRow(Row row)
{
    // Pads or cuts the texts to the column count before the row is stored.
    row.cells.resize(columns_);
    makeRoomFor(1);
    const int r = rows();
    beginInsertRows({}, r, r);
    rows_.push_back(std::move(row));
    endInsertRows();
}

void ListRowModel::insertRow(int r, Row row)
{
    // A row past the end is appended; a negative row goes first.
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
    // An empty list sends no reset.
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
    // Padded to the column count before the room check, so a shortage leaves the model as it was.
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
    // Every sourced row takes its texts first, so the sort compares stored texts; after a sort no
    // row follows the source.
    for (int r = 0; r < rows(); ++r)
        keepRowTexts(r);
    // Stable: rows with equal texts, compared without case, keep their order; a missing cell
    // counts as an empty text and sorts first.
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
    // Columns never set read as no alignment.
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
        // An empty alignment gives no value, so the view falls back on its default.
        if (index.column() < alignments_.size() && alignments_.at(index.column()) != Qt::Alignment())
            return int(alignments_.at(index.column()).toInt());
        return {};
    case Qt::FontRole:
        // Only the bold flag is set on a default font; other font settings come from the view.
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
    // Every cell is enabled and selectable but never editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace platform
