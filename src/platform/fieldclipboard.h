#pragma once
// The desktop's clipboard and, on X, its selection (the text a middle click
// pastes), as the edit fields and the Edit menu use them.

#include <QClipboard>
#include <QString>

namespace platform::fieldclipboard {

// Whether the desktop has this clipboard (every desktop has the clipboard;
// only some have a selection).
bool has(QClipboard::Mode mode);
// Puts text on it, where the desktop has it.
void put(const QString& text, QClipboard::Mode mode);
// Its text, or an empty one.
QString text(QClipboard::Mode mode);
// Whether the clipboard holds text to paste (an empty text is none).
bool holdsText();

} // namespace platform::fieldclipboard
