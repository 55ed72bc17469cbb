#pragma once
// Which keys do what in an edit field: the desktop's own keys for each
// action (QKeySequence knows which keys a desktop uses), Backspace, and the
// text a key types.

#include <QString>

#include <optional>

class QKeyEvent;

namespace platform::fieldkeys {

enum class Action {
    Undo, Redo, SelectAll, Copy, Cut, Paste, PasteSelection,
    Left, Right, SelectLeft, SelectRight,
    WordLeft, WordRight, SelectWordLeft, SelectWordRight,
    Home, End, SelectHome, SelectEnd,
    Delete, Backspace, EraseWordBack, EraseWordForward, EraseToEnd, EraseLine,
    // Backspace with Ctrl and other modifiers: the caret moves back a word
    // and Delete is made (with nothing selected then, the next character goes).
    WordBackThenDelete,
    // Up or Down with Ctrl: nothing in a one-line field, and the key goes on
    // to the window, but what is selected is offered as after any key the
    // field takes (as Qt's line edit does).
    OfferAndPassOn,
};

// What the key asks of the field, if it is one of the field's keys.
std::optional<Action> actionFor(const QKeyEvent* event);

// Whether the action changes the text (a read-only field refuses it).
bool changesText(Action action);

// The text a key types, or none.
QString typedText(const QKeyEvent* event);

// On desktops whose keys delete to the end of the line (Ctrl+K: the X
// desktops), an arrow key without Shift leaves a selection at its edge; on
// the others (Windows, and Qt without a desktop) it moves one character
// from the caret, as when nothing is selected.
bool arrowsLeaveSelectionAtItsEdge();

} // namespace platform::fieldkeys
