#pragma once
// The in-place editor of item views' cells.

#include <QStyledItemDelegate>

namespace platform {

// The in-place editor of an item view's cells: an EditField, so that a cell's
// text of any length is edited whole (Qt's default editor, a line edit, cuts
// it at 32,767 characters).
class EditFieldDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
protected:
    // A cell shows the start of a long text only.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace platform
