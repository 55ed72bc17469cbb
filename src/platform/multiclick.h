#pragma once
// Telling a triple click from a new click: after a double-click, a press
// near the same point before the desktop's double-click time has run out
// is a triple click, and so is every further press in that time. The time
// runs out as a timer of the event loop, as Qt's line edit's does: a press
// handled before the loop has seen the time pass still counts.

#include <QBasicTimer>
#include <QObject>
#include <QPoint>

namespace platform {

class MultiClick final : public QObject {
public:
    // A double-click was made at this point.
    void doubleClicked(const QPoint& at);
    // Whether a press at this point continues the double-click.
    bool continuesDoubleClick(const QPoint& at) const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer timer_;
    QPoint at_;
};

} // namespace platform
