#include "platform/caretblink.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimerEvent>
#include <QWidget>

namespace platform {

void CaretBlink::restart(bool running)
{
    shown_ = true;
    // The desktop's flash time is a whole cycle: shown for half, hidden for half.
    const int half = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (running && half > 0)
        timer_.start(half, this);
    else
        timer_.stop();
}

void CaretBlink::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    shown_ = !shown_;
    owner_.update();
}

} // namespace platform
