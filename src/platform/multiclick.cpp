/*
 * Remembers where a double-click landed and runs a timer for the desktop's double-click interval;
 * a press close to that point while the timer runs continues the click.
 */
#include "platform/multiclick.h"

#include <QApplication>
#include <QTimerEvent>

namespace platform {

void MultiClick::doubleClicked(const QPoint& at)
{
    at_ = at;
    timer_.start(QApplication::doubleClickInterval(), this);
}

bool MultiClick::continuesDoubleClick(const QPoint& at) const
{
    return timer_.isActive() && (at - at_).manhattanLength() < QApplication::startDragDistance();
}

void MultiClick::timerEvent(QTimerEvent* event)
{
    // QBasicTimer repeats, so its first tick stops it and ends the window.
    if (event->timerId() == timer_.timerId())
        timer_.stop();
    else
        QObject::timerEvent(event);
}

} // namespace platform
