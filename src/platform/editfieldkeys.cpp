// What each key does in an edit field. Which keys those are comes from
// fieldkeys.h (the desktop's own keys).
#include "platform/editfield.h"

#include "platform/fieldclipboard.h"
#include "platform/fieldkeys.h"

#include <QKeyEvent>

namespace platform {

// Three paths: a key with no action either goes to the line edit (Return, Enter) or is typed in,
// Ctrl+Up/Down is offered and passed on, and every other action is accepted and run here, with the
// selection offered afterwards so the desktop's selection follows the field's.
void EditField::keyPressEvent(QKeyEvent* event)
{
    using fieldkeys::Action;
    const std::optional<Action> action = fieldkeys::actionFor(event);
    if (!action) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // The line edit's own: returnPressed and editingFinished, and the
            // key goes on to the window (a dialog's default button).
            QLineEdit::keyPressEvent(event);
            return;
        }
        const QString typed = fieldkeys::typedText(event);
        // Ignoring the event lets it go on to the parent widget, so a key that types nothing, or
        // any typing key in a read-only field, can still serve the window.
        if (typed.isEmpty() || !editable()) {
            event->ignore();
            return;
        }
        putText(typed, Put::Typed);
        event->accept();
        // Typing usually leaves nothing selected, but a put refused by the length limit keeps the
        // selection, so it is offered as after any other key.
        offerSelection();
        return;
    }
    if (*action == Action::OfferAndPassOn) {
        offerSelection();
        event->ignore();
        return;
    }
    // Accepted before the read-only check, so an edit key that a read-only field refuses is still
    // used up and not passed on to the window.
    event->accept();
    if (fieldkeys::changesText(*action) && !editable()) {
        offerSelection();   // a refused edit still offers what is selected
        return;
    }
    switch (*action) {
    case Action::Undo: undoStep(); break;
    case Action::Redo: redoStep(); break;
    case Action::SelectAll: selectAll(); break;
    case Action::Copy: copy(); break;
    case Action::Cut: cutSelection(); break;
    case Action::Paste: pasteFrom(QClipboard::Clipboard); break;
    case Action::PasteSelection: pasteFrom(QClipboard::Selection); break;
    case Action::Left: moveVisually(Side::Left, Unit::Character, Mark::Move); break;
    case Action::Right: moveVisually(Side::Right, Unit::Character, Mark::Move); break;
    case Action::SelectLeft: moveVisually(Side::Left, Unit::Character, Mark::Select); break;
    case Action::SelectRight: moveVisually(Side::Right, Unit::Character, Mark::Select); break;
    case Action::WordLeft: moveVisually(Side::Left, Unit::Word, Mark::Move); break;
    case Action::WordRight: moveVisually(Side::Right, Unit::Word, Mark::Move); break;
    case Action::SelectWordLeft: moveVisually(Side::Left, Unit::Word, Mark::Select); break;
    case Action::SelectWordRight: moveVisually(Side::Right, Unit::Word, Mark::Select); break;
    // The field's only line is its whole text, so Home and End go to offset 0 and to the text's
    // size.
    case Action::Home: moveTo(0, Mark::Move); break;
    case Action::End: moveTo(text_.text().size(), Mark::Move); break;
    case Action::SelectHome: moveTo(0, Mark::Select); break;
    case Action::SelectEnd: moveTo(text_.text().size(), Mark::Select); break;
    case Action::Delete: eraseCharacter(Towards::Forward); break;
    case Action::Backspace: eraseCharacter(Towards::Backward); break;
    case Action::EraseWordBack: eraseWord(Towards::Backward, Erase::SelectionOnly); break;
    case Action::EraseWordForward: eraseWord(Towards::Forward, Erase::SelectionOrNext); break;
    case Action::WordBackThenDelete: eraseWord(Towards::Backward, Erase::SelectionOrNext); break;
    case Action::EraseToEnd: eraseToEnd(); break;
    case Action::EraseLine: eraseLine(); break;
    case Action::OfferAndPassOn: break;   // handled above
    }
    offerSelection();
}

// Only a non-empty selection is put; fieldclipboard::put skips desktops without a selection, and
// when nothing is selected the desktop's selection keeps its old text.
void EditField::offerSelection() const
{
    if (text_.caret().hasSelection())
        fieldclipboard::put(text_.selectedText(), QClipboard::Selection);
}

} // namespace platform
