// Text dragged over an edit field and dropped into it: the caret shows where
// it would go, and the drop is put there as a paste is.
#include "platform/editfield.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace platform {

bool EditField::takesDrag(const QDropEvent* event) const
{
    return editable() && event->mimeData()->hasText();
}

void EditField::caretToDragAt(const QDropEvent* event)
{
    const qsizetype at = positionAt(event->position().toPoint());
    text_.setCaret({at, at}, true);
}

void EditField::dragEnterEvent(QDragEnterEvent* event)
{
    if (!takesDrag(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dragMoveEvent(event);
}

void EditField::dragMoveEvent(QDragMoveEvent* event)
{
    if (!takesDrag(event)) {
        event->ignore();
        return;
    }
    caretToDragAt(event);
    publish(false, By::User);
    event->acceptProposedAction();
}

void EditField::dropEvent(QDropEvent* event)
{
    if (!takesDrag(event)) {
        event->ignore();
        return;
    }
    caretToDragAt(event);
    putText(event->mimeData()->text(), Put::Dropped);
    event->acceptProposedAction();
}

} // namespace platform
