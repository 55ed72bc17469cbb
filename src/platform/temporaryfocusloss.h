#pragma once
// Which losses of the keyboard focus the controls that report focus (the
// list box, the edit field) do not count as leaving the control, and how
// such a control catches up when its window comes back.

#include <Qt>

class QWidget;

namespace platform {

// Focus moving to a menu or to another window for a while; the widget that
// had the focus gets it back and is still the window's focused control.
bool isTemporaryFocusLoss(Qt::FocusReason reason);

// A control that let its focus go for a while (a temporary loss above)
// still counts itself focused. When its window is active again and the
// window's focus lies elsewhere (another control took it meanwhile, or the
// desktop gave it back elsewhere), the control has left: true then.
bool lostFocusWhileAway(const QWidget* control);

} // namespace platform
