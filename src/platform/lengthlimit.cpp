/*
 * Checks an edit against the character limit (0 means none, and an edit that inserts nothing
 * always passes), and tells of a refusal through a queued message.
 */
#include "platform/lengthlimit.h"

#include "platform/dialogs.h"

#include <QMetaObject>
#include <QString>

namespace platform {

bool LengthLimit::allows(qsizetype length, qsizetype removed, qsizetype inserted) const
{
    // Example: limit 10, length 9, removing 2 and inserting 4 leaves 11, so the edit is refused.
    return limit_ == 0 || inserted == 0 || length - removed + inserted <= limit_;
}

void LengthLimit::tellRefused(QObject* context) const
{
    const QString message =
        QStringLiteral("The text was not added: this field holds at most %1 characters.").arg(limit_);
    QMetaObject::invokeMethod(context, [message] { showMessage(message); }, Qt::QueuedConnection);
}

} // namespace platform
