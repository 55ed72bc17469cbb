/*
 * Tells temporary focus losses (to a popup or another window) apart, and finds a control that lost
 * its focus while its window was inactive.
 */
#include "platform/temporaryfocusloss.h"

#include <QWidget>

namespace platform {

bool isTemporaryFocusLoss(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

bool lostFocusWhileAway(const QWidget* control)
{
    const QWidget* window = control->window();
    return window->isActiveWindow() && !control->hasFocus() && window->focusWidget() != control;
}

} // namespace platform
