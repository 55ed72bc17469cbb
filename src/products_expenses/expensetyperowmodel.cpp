/*
 * Keeps the type names as byte strings in rows_ and shows them to Qt's item views as one flat
 * column. Each change to rows_ is wrapped in the matching begin/end pair or followed by
 * dataChanged, so attached views, selections and persistent indexes stay in step. Names become
 * QString only for display and editing. setData writes bytes back only when the edited text
 * differs from what the row shows. Dragging a row ends in moveRows, which rotates a range of the
 * vector.
 */
#include "products_expenses/expensetyperowmodel.h"

#include "store/qtext.h"

#include <algorithm>
#include <iterator>

namespace expenses {

ExpenseTypeRowModel::ExpenseTypeRowModel(QObject* parent) : QAbstractListModel(parent) {}

std::string ExpenseTypeRowModel::name(int r) const
{
    // An out-of-range row gives an empty string instead of throwing, so callers may pass -1 for
    // "no selection".
    return r >= 0 && r < rows() ? rows_[std::size_t(r)] : std::string();
}

void ExpenseTypeRowModel::setName(int r, std::string name)
{
    if (r < 0 || r >= rows())
        return;
    rows_[std::size_t(r)] = std::move(name);
    const QModelIndex i = index(r);
    // Both roles are signalled because data() serves the same text for each.
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void ExpenseTypeRowModel::setNames(std::vector<std::string> names)
{
    // A full reset, not insert or remove signals, because the whole list is replaced; views drop
    // their selection and persistent indexes into the old rows.
    beginResetModel();
    rows_ = std::move(names);
    endResetModel();
}

void ExpenseTypeRowModel::appendName(std::string name)
{
    // The new row's index is the old count, so it is inserted at the end.
    const int r = rows();
    beginInsertRows({}, r, r);
    rows_.push_back(std::move(name));
    endInsertRows();
}

void ExpenseTypeRowModel::removeName(int r)
{
    if (r < 0 || r >= rows())
        return;
    beginRemoveRows({}, r, r);
    rows_.erase(rows_.begin() + r);
    endRemoveRows();
}

bool ExpenseTypeRowModel::moveName(int from, int before)
{
    // Goes through moveRows so the same checks apply; a move onto itself returns false and changes
    // nothing.
    return moveRows({}, from, 1, {}, before);
}

int ExpenseTypeRowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows();
}

QVariant ExpenseTypeRowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return toQString(rows_[std::size_t(index.row())]);
    return {};
}

bool ExpenseTypeRowModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rows() || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    std::string& row = rows_[std::size_t(index.row())];
    // An unchanged text keeps the row's stored bytes, even bytes that would not survive a round
    // trip through QString. It still returns true so the view accepts the edit.
    if (text == toQString(row))
        return true;
    row = toBytes(text);
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExpenseTypeRowModel::flags(const QModelIndex& index) const
{
    // Rows are dropped between other rows, never onto one. A row is edited
    // in place by the view's cell editor: the type list installs the
    // platform's edit-field delegate (platform::EditFieldDelegate), whose
    // field keeps a name of any length whole. A view that showed these rows
    // with Qt's default cell editor would cut a name at 32,767 characters.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // ItemNeverHasChildren matches the flat list that rowCount keeps by returning 0 for any valid
    // parent.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
           | Qt::ItemNeverHasChildren;
}

Qt::DropActions ExpenseTypeRowModel::supportedDropActions() const
{
    // Only a move is offered: dragging reorders rows and never copies one.
    return Qt::MoveAction;
}

bool ExpenseTypeRowModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                   const QModelIndex& destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count < 1 || sourceRow < 0
        || sourceRow + count > rows() || destinationChild < 0 || destinationChild > rows())
        return false;
    // Moving rows onto themselves changes nothing.
    if (destinationChild >= sourceRow && destinationChild <= sourceRow + count)
        return false;
    if (!beginMoveRows({}, sourceRow, sourceRow + count - 1, {}, destinationChild))
        return false;
    const auto first = rows_.begin() + sourceRow;
    const auto last = first + count;
    // rotate's range depends on the direction. With A B C D, moving row 3 before 1 rotates [1,4)
    // to give A D B C. Moving row 0 before 3 rotates [0,3) to give B C A D, so A stands before D,
    // the row that was at 3.
    if (destinationChild < sourceRow)
        std::rotate(rows_.begin() + destinationChild, first, last);
    else
        std::rotate(first, last, rows_.begin() + destinationChild);
    endMoveRows();
    return true;
}

} // namespace expenses
