// The context menu of an edit field: Qt's own line-edit menu, for its
// captions, shortcuts and icons, with each item doing the field's edit
// instead of the line edit's and enabled from the field's state.
#include "platform/editfield.h"

#include "platform/fieldclipboard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <functional>

namespace platform {

void EditField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    const FieldText::Caret caret = text_.caret();
    const bool edits = editable();
    const bool selection = caret.hasSelection();
    const bool allSelected = caret.selectionLength() == text_.text().size();
    struct Item {
        const char* caption;   // as Qt's menu has it, less its shortcut
        std::function<void()> run;
        bool enabled;
    };
    const Item items[] = {
        {"&Undo", [this] { undoStep(); }, edits && text_.canUndo()},
        {"&Redo", [this] { redoStep(); }, edits && text_.canRedo()},
        {"Cu&t", [this] { cutSelection(); }, edits && selection},
        {"&Copy", [this] { copy(); }, selection},
        {"&Paste", [this] { pasteFrom(QClipboard::Clipboard); }, edits && fieldclipboard::holdsText()},
        {"Delete", [this] { removeSelection(); }, edits && selection},
        {"Select All", [this] { selectAll(); }, !text_.text().isEmpty() && !allSelected},
    };
    for (QAction* action : menu->actions()) {
        const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
        for (const Item& item : items) {
            if (caption != QLineEdit::tr(item.caption))
                continue;
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            action->setEnabled(item.enabled);
            connect(action, &QAction::triggered, this, item.run);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace platform
