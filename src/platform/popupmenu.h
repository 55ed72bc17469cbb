#pragma once
// The popup menu: a QComboBox whose refills are silent (removing all rows or
// adding the first row selects nothing and raises no change), while
// selecting a row, by program or by the user, raises change() once.

#include <QComboBox>
#include <QStringList>

namespace platform {

class PopupMenu final : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    int rowCount() const { return count(); }
    QString rowText(int row) const { return itemText(row); }
    // Adds a row at the end; the new row is not selected.
    void addRow(const QString& text);
    // Adds rows at the end in one step (a long list at once); none of them
    // is selected.
    void addRows(const QStringList& texts);
    // Removes every row without raising change().
    void removeAllRows();
    int listIndex() const { return currentIndex(); }
    // Selects a row (-1 for none); raises change() when the row changes.
    void setListIndex(int row) { setCurrentIndex(row); }
    // The text of the selected row ("" for none).
    QString text() const { return currentIndex() >= 0 ? currentText() : QString(); }
Q_SIGNALS:
    void change();
protected:
    // The selected row's text as drawn: the start of a long one only.
    void initStyleOption(QStyleOptionComboBox* option) const override;
private:
    bool silent_ = false;   // while the program changes the rows: no change()
};

} // namespace platform
