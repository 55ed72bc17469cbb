#pragma once
// The row store behind a list box: cell texts and bold flags per row, light
// enough for a list of a hundred thousand records (no item object per cell).

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform {

// The rows of a list box: texts per cell and a bold flag per cell.
//
// Every way of adding rows first makes room for them and only then tells
// the views. When memory runs out it throws std::bad_alloc with the rows and
// the views as they were, never half-way through an insertion, so that the
// caller can show its failure message over a list that is still whole.
class ListRowModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListRowModel(QObject* parent = nullptr);

    // Tests: a function run each time a model makes room for rows, with the
    // model and the number of rows it is to hold; it may throw
    // std::bad_alloc to stand for memory running out. nullptr: none.
    using ReserveForTesting = std::function<void(const ListRowModel& model, std::size_t rows)>;
    static void setReserveForTesting(ReserveForTesting reserve);

    struct Row {
        QStringList cells;
        quint32 boldMask = 0;   // bit c: cell c is bold
        bool sourced = false;   // no texts of its own: they come from the cell source
    };

    // Where rows without texts of their own take them from, by row and
    // column, at the moment they are shown or read. A long refill adds such
    // rows without making any text; a row gets texts of its own when a cell
    // of it is set (or keepRowTexts is called). The source must not throw;
    // a failure reads as the empty text.
    using CellSource = std::function<QString(int row, int column)>;
    void setCellSource(CellSource source) { source_ = std::move(source); }
    // Appends count rows that take their texts from the cell source.
    void appendSourcedRows(int count);
    // Gives a sourced row its texts from the source now, so that later
    // changes of what the source would show do not reach it.
    void keepRowTexts(int r);

    void setColumnCount(int columns);
    int columns() const { return columns_; }
    void setHeading(int column, const QString& text);
    QString heading(int column) const;
    // The alignment of a column's cells (default: the list's, left).
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;

    int rows() const { return int(rows_.size()); }
    const Row& row(int r) const { return rows_.at(std::size_t(r)); }
    QString cell(int r, int c) const;
    void setCell(int r, int c, const QString& text);
    bool cellBold(int r, int c) const;
    void setCellBold(int r, int c, bool bold);
    void setRowBold(int r, bool bold);

    void appendRow(Row row);
    void insertRow(int r, Row row);
    void removeRowAt(int r);
    void clearRows();
    // Appends many rows with one insertion notice.
    void appendRows(std::vector<Row>&& rows);
    // Reorders the rows by the text of one column (stable, ignoring case).
    void sortByColumn(int column, bool ascending);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Row> rows_;
    QStringList headings_;
    QList<Qt::Alignment> alignments_;
    int columns_ = 1;
    CellSource source_;
    QString sourcedCell(int r, int c) const;
    void makeRoomFor(std::size_t more);
};

} // namespace platform
