#pragma once
// Which losses of the keyboard focus the controls that report focus (the
// list box, the edit field) do not count as leaving the control.

#include <Qt>

namespace platform {

// Focus moving to a menu or to another window for a while; the widget that
// had the focus gets it back and is still the window's focused control.
bool isTemporaryFocusLoss(Qt::FocusReason reason);

} // namespace platform
