#pragma once
// Telling a triple click from a new click: after a double-click, a press
// near the same point within the desktop's double-click time is a triple
// click, and so is every further press in that time.

#include <QElapsedTimer>
#include <QPoint>

namespace platform {

class MultiClick {
public:
    // A double-click was made at this point.
    void doubleClicked(const QPoint& at);
    // Whether a press at this point continues the double-click.
    bool continuesDoubleClick(const QPoint& at) const;

private:
    QElapsedTimer since_;
    QPoint at_;
};

} // namespace platform
