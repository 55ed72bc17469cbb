#pragma once
// The rows of the expense type editor's list: the working copy of the type
// names, one column, edited in place and reordered by dragging. Each row
// keeps the name's bytes as the type list holds them, so a name that is not
// edited goes back into the list byte for byte, even bytes that are not
// valid UTF-8.

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace expenses {

class ExpenseTypeRowModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ExpenseTypeRowModel(QObject* parent = nullptr);

    int rows() const { return int(rows_.size()); }
    const std::vector<std::string>& names() const { return rows_; }
    // Row r's name; the empty text for a row that does not exist.
    std::string name(int r) const;
    // Writes row r's name (nothing happens for a row that does not exist).
    void setName(int r, std::string name);
    void setNames(std::vector<std::string> names);
    void appendName(std::string name);
    void removeName(int r);
    // Moves row from so that it stands before the row that is now at
    // `before` (rows() to move it to the end).
    bool moveName(int from, int before);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // An in-place edit's text. A text equal to what the row shows keeps the
    // row's bytes.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

private:
    std::vector<std::string> rows_;
};

} // namespace expenses
