/*
 * Gives item-view cells an EditField as their in-place editor, loaded through the field's setText
 * so that a long cell value stays whole, and passes the text a cell draws through shownText.
 */
#include "platform/editfielddelegate.h"

#include "platform/editfield.h"
#include "platform/showntext.h"

#include <QStyle>

namespace platform {

QWidget* EditFieldDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // An invalid index gets no editor at all.
    if (!index.isValid())
        return nullptr;
    auto* editor = new EditField(parent);
    // As Qt's own cell editor: framed where the style draws a frame there.
    editor->setFrame(editor->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, editor));
    return editor;
}

void EditFieldDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Any other editor widget is loaded by the base delegate.
    if (auto* field = qobject_cast<EditField*>(editor))
        field->setText(index.data(Qt::EditRole).toString());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void EditFieldDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The base fills option->text first, so only the drawn text changes, never the model's value.
    option->text = shownText(option->text);
}

} // namespace platform
