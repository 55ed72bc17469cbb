// The focus signals of an edit field: gotFocus when the keyboard comes to
// it, lostFocus when it leaves for another control; a menu or another
// window taking the keyboard for a while is not leaving.
#include "platform/editfield.h"

#include "platform/temporaryfocusloss.h"

#include <QFocusEvent>

namespace platform {

void EditField::focusInEvent(QFocusEvent* event)
{
    // The line edit selects all on a tab into it; the field takes that
    // selection as a move, through adoptLineEdit.
    QLineEdit::focusInEvent(event);
    blink_.restart(drawsLongText_ && hasFocus());
    if (!focused_) {
        focused_ = true;
        Q_EMIT gotFocus();
    }
}

void EditField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    blink_.restart(false);
    if (drawsLongText_)
        update();
    if (isTemporaryFocusLoss(event->reason()))
        return;
    if (focused_) {
        focused_ = false;
        Q_EMIT lostFocus();
    }
}

bool EditField::event(QEvent* event)
{
    // Back in its window: a control that still counts itself focused from
    // before another window took the keyboard catches up with where the
    // focus really is.
    if (event->type() == QEvent::WindowActivate && focused_ && lostFocusWhileAway(this)) {
        focused_ = false;
        Q_EMIT lostFocus();
    }
    return QLineEdit::event(event);
}

} // namespace platform
