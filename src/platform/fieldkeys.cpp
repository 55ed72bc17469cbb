/*
 * Maps key events to field actions by walking a table of Qt standard keys, then handling Backspace
 * and Ctrl+Up/Down by hand. The edit field's keyPressEvent calls actionFor first, changesText to
 * refuse edits in a read-only field, and typedText for keys with no action. The table's order
 * matters because a desktop may bind one key to several standard keys.
 */
#include "platform/fieldkeys.h"

#include "platform/fieldclipboard.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <iterator>

namespace platform::fieldkeys {

namespace {

// One row of the table: a standard key, whose actual keys the desktop decides, and the action it
// asks for.
struct Binding {
    QKeySequence::StandardKey key;
    Action action;
};

// Looked up in this order: the first standard key the event matches wins.
constexpr Binding kBindings[] = {
    {QKeySequence::Undo, Action::Undo},
    {QKeySequence::Redo, Action::Redo},
    {QKeySequence::SelectAll, Action::SelectAll},
    {QKeySequence::Copy, Action::Copy},
    {QKeySequence::Cut, Action::Cut},
    {QKeySequence::Paste, Action::Paste},
    {QKeySequence::MoveToPreviousChar, Action::Left},
    {QKeySequence::MoveToNextChar, Action::Right},
    {QKeySequence::SelectPreviousChar, Action::SelectLeft},
    {QKeySequence::SelectNextChar, Action::SelectRight},
    {QKeySequence::MoveToPreviousWord, Action::WordLeft},
    {QKeySequence::MoveToNextWord, Action::WordRight},
    {QKeySequence::SelectPreviousWord, Action::SelectWordLeft},
    {QKeySequence::SelectNextWord, Action::SelectWordRight},
    {QKeySequence::MoveToStartOfLine, Action::Home},
    {QKeySequence::MoveToEndOfLine, Action::End},
    {QKeySequence::MoveToStartOfBlock, Action::Home},
    {QKeySequence::MoveToEndOfBlock, Action::End},
    {QKeySequence::SelectStartOfLine, Action::SelectHome},
    {QKeySequence::SelectEndOfLine, Action::SelectEnd},
    {QKeySequence::SelectStartOfBlock, Action::SelectHome},
    {QKeySequence::SelectEndOfBlock, Action::SelectEnd},
    {QKeySequence::Delete, Action::Delete},
    {QKeySequence::DeleteStartOfWord, Action::EraseWordBack},
    {QKeySequence::DeleteEndOfWord, Action::EraseWordForward},
    {QKeySequence::DeleteEndOfLine, Action::EraseToEnd},
    {QKeySequence::DeleteCompleteLine, Action::EraseLine},
};

} // namespace

std::optional<Action> actionFor(const QKeyEvent* event)
{
    // QKeyEvent::matches compares against every key sequence the platform binds to that standard
    // key, so one row covers all of a desktop's variants.
    const auto binding = std::find_if(std::begin(kBindings), std::end(kBindings),
                                      [event](const Binding& b) { return event->matches(b.key); });
    // On a desktop without a selection the same keys stay a plain Paste of the clipboard.
    if (binding != std::end(kBindings)) {
        // Where the desktop has a selection (X), Ctrl+Shift+Insert, one of
        // its paste keys, pastes that selection.
        if (binding->action == Action::Paste && event->key() == Qt::Key_Insert
            && (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) == (Qt::ControlModifier | Qt::ShiftModifier)
            && fieldclipboard::has(QClipboard::Selection))
            return Action::PasteSelection;
        return binding->action;
    }
    // Backspace with any other modifiers than the desktop binds: with Ctrl
    // it erases back a word, without it one character.
    if (event->key() == Qt::Key_Backspace)
        return event->modifiers() & Qt::ControlModifier ? Action::WordBackThenDelete : Action::Backspace;
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && (event->modifiers() & Qt::ControlModifier))
        return Action::OfferAndPassOn;
    // Any other key (letters, Tab and the like) has no action here; the caller decides whether it
    // types text.
    return std::nullopt;
}

// Only actions that can alter the text return true; moves, selecting, copying and OfferAndPassOn
// never do, so they still work in a read-only field.
bool changesText(Action action)
{
    switch (action) {
    case Action::Undo: case Action::Redo: case Action::Cut: case Action::Paste: case Action::PasteSelection:
    case Action::Delete: case Action::Backspace: case Action::EraseWordBack: case Action::EraseWordForward:
    case Action::EraseToEnd: case Action::EraseLine: case Action::WordBackThenDelete:
        return true;
    case Action::SelectAll: case Action::Copy: case Action::OfferAndPassOn:
    case Action::Left: case Action::Right: case Action::SelectLeft: case Action::SelectRight:
    case Action::WordLeft: case Action::WordRight: case Action::SelectWordLeft: case Action::SelectWordRight:
    case Action::Home: case Action::End: case Action::SelectHome: case Action::SelectEnd:
        return false;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

QString typedText(const QKeyEvent* event)
{
    // A key with Ctrl (without Alt, which with Ctrl is AltGr) types nothing,
    // nor does one whose first character is a control character (Tab,
    // Delete, a Ctrl letter).
    const QString text = event->text();
    if (text.isEmpty())
        return {};
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Ctrl held together with Alt passes through here, and the control-character check below still
    // applies to it.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
        return {};
    // Read as UCS-4 so that a character outside the Basic Multilingual Plane is judged whole
    // rather than by its first surrogate; only the first character decides.
    const char32_t first = text.toUcs4().value(0);
    if (QChar::category(first) == QChar::Other_Control)
        return {};
    return text;
}

// keyBindings returns the platform's key list for DeleteEndOfLine; any non-empty list counts,
// whatever keys it holds.
bool arrowsLeaveSelectionAtItsEdge()
{
    return !QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty();
}

} // namespace platform::fieldkeys
