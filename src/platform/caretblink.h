#pragma once
// The blinking caret of an edit field that draws its text itself: shown and
// hidden in turn at the desktop's pace while the field has the focus, and
// shown again at once after every edit or move, as a caret is.

#include <QBasicTimer>
#include <QObject>

class QWidget;

namespace platform {

class CaretBlink final : public QObject {
public:
    explicit CaretBlink(QWidget& owner) : owner_(owner) {}
    // Shows the caret and starts the blink again from there, or stops it
    // (running false: the field lost the focus or Qt draws the text).
    void restart(bool running);
    // Whether the caret is in its shown phase.
    bool shown() const { return shown_; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QWidget& owner_;
    QBasicTimer timer_;
    bool shown_ = true;
};

} // namespace platform
