/*
 * Wraps QGuiApplication's clipboard so that each use first asks has(): with no clipboard object,
 * or a mode the desktop lacks, put does nothing and text returns an empty string.
 */
#include "platform/fieldclipboard.h"

#include <QGuiApplication>

namespace platform::fieldclipboard {

bool has(QClipboard::Mode mode)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    switch (mode) {
    // The main clipboard counts as present whenever a clipboard object exists.
    case QClipboard::Clipboard: return true;
    case QClipboard::Selection: return clipboard->supportsSelection();
    case QClipboard::FindBuffer: return clipboard->supportsFindBuffer();
    }
    return false;
}

void put(const QString& text, QClipboard::Mode mode)
{
    if (has(mode))
        QGuiApplication::clipboard()->setText(text, mode);
}

QString text(QClipboard::Mode mode)
{
    return has(mode) ? QGuiApplication::clipboard()->text(mode) : QString();
}

bool holdsText()
{
    return !text(QClipboard::Clipboard).isEmpty();
}

} // namespace platform::fieldclipboard
