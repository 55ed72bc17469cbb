#include "platform/multiclick.h"

#include <QApplication>

namespace platform {

void MultiClick::doubleClicked(const QPoint& at)
{
    at_ = at;
    since_.start();
}

bool MultiClick::continuesDoubleClick(const QPoint& at) const
{
    return since_.isValid() && since_.elapsed() < QApplication::doubleClickInterval()
           && (at - at_).manhattanLength() < QApplication::startDragDistance();
}

} // namespace platform
