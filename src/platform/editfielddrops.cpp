// Text dragged over an edit field and dropped into it: the caret shows where
// it would go, and the drop is put there as a paste is.
#include "platform/editfield.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace platform {

void EditField::dragEnterEvent(QDragEnterEvent* event)
{
    if (editable() && event->mimeData()->hasText()) {
        event->acceptProposedAction();
        dragMoveEvent(event);
        return;
    }
    event->ignore();
}

void EditField::dragMoveEvent(QDragMoveEvent* event)
{
    if (!editable() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    const qsizetype at = positionAt(event->position().toPoint());
    text_.setCaret({at, at}, true);
    publish(false, By::User);
    event->acceptProposedAction();
}

void EditField::dropEvent(QDropEvent* event)
{
    if (!editable() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    const qsizetype at = positionAt(event->position().toPoint());
    text_.setCaret({at, at}, true);
    putText(event->mimeData()->text(), Put::Dropped);
    event->acceptProposedAction();
}

} // namespace platform
