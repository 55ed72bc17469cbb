// The mouse in an edit field: a click puts the caret, Shift+click and a drag
// select, a double-click selects a word and a triple click everything, and
// a middle click puts the caret and, on desktops with a selection (X),
// pastes it there.
#include "platform/editfield.h"

#include "platform/fieldclipboard.h"
#include "platform/textboundaries.h"

#include <QMouseEvent>

namespace platform {

void EditField::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::MiddleButton) {
        // The caret goes where the click is (in a read-only field too), and
        // where the desktop has one, the X selection is pasted there.
        moveTo(positionAt(at), Mark::Move);
        if (editable() && fieldclipboard::has(QClipboard::Selection))
            pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    selecting_ = true;
    if (clicks_.continuesDoubleClick(at)) {
        selectAll();
        event->accept();
        return;
    }
    moveTo(positionAt(at), markIf(event->modifiers() & Qt::ShiftModifier));
    event->accept();
}

void EditField::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    moveTo(positionAt(event->position().toPoint()), Mark::Select);
    event->accept();
}

void EditField::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    selecting_ = false;
    offerSelection();
    event->accept();
}

void EditField::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    const auto [start, end] = textboundaries::wordAt(text_.text(), positionAt(at));
    text_.setCaret({end, start}, true);
    publish(false, By::User);
    clicks_.doubleClicked(at);
    event->accept();
}

} // namespace platform
