#include "platform/temporaryfocusloss.h"

namespace platform {

bool isTemporaryFocusLoss(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

} // namespace platform
