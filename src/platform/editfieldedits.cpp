// The user's edits and moves in an edit field. Each edit is made on the
// field's FieldText through replace(), then handed to the line edit and told
// to listeners (publish).
#include "platform/editfield.h"

#include "platform/fieldclipboard.h"
#include "platform/fieldkeys.h"
#include "platform/textboundaries.h"

#include <algorithm>

namespace platform {

void EditField::putText(const QString& typed, Put how, bool changedBefore)
{
    const FieldText::Caret caret = text_.caret();
    const qsizetype selected = caret.selectionLength();
    // The length limit holds for the user; the program's text is kept whole.
    if (how != Put::ByProgram && !limit_.allows(text_.text().size(), selected, typed.size())) {
        if (how == Put::Pasted || how == Put::Dropped)
            limit_.tellRefused(this);
        if (changedBefore)
            publish(true, By::User);
        return;
    }
    if (how == Put::Pasted)
        text_.markMove();
    letGoOfLongText();
    if (selected > 0)
        text_.replace(caret.selectionStart(), caret.selectionEnd(), QString(), FieldText::Kind::RemovingSelection);
    if (!typed.isEmpty()) {
        const qsizetype at = text_.caret().pos;
        text_.replace(at, at, typed, FieldText::Kind::Typing);
    }
    if (how == Put::Pasted)
        text_.markMove();
    // (Qt's line edit tells of the program's insert as of an edit too.)
    publish(changedBefore || selected > 0 || !typed.isEmpty(), By::User);
}

void EditField::removeSelection()
{
    const FieldText::Caret caret = text_.caret();
    if (!caret.hasSelection()) {
        publish(false, By::User);   // a caret moved before it stays where it went
        return;
    }
    letGoOfLongText();
    text_.replace(caret.selectionStart(), caret.selectionEnd(), QString(), FieldText::Kind::RemovingSelection);
    publish(true, By::User);
}

void EditField::eraseCharacter(Towards towards)
{
    if (text_.caret().hasSelection()) {
        removeSelection();
        return;
    }
    const bool forward = towards == Towards::Forward;
    const QString& text = text_.text();
    const qsizetype pos = text_.caret().pos;
    if (forward ? pos >= text.size() : pos == 0) {
        publish(false, By::User);
        return;
    }
    // Delete takes the whole character that follows, marks and all;
    // Backspace one character as stored: a letter's last combining mark, or
    // a whole surrogate pair.
    qsizetype from = pos;
    qsizetype to = pos;
    if (forward)
        to = std::max(textboundaries::nextCharacter(text, pos), pos + 1);
    else
        from = textboundaries::offSurrogatePair(text, pos - 1);
    letGoOfLongText();
    text_.replace(from, to, QString(), forward ? FieldText::Kind::Deleting : FieldText::Kind::Backspacing);
    publish(true, By::User);
}

void EditField::eraseWord(Towards towards, Erase erase)
{
    // Qt's line edit erases a word so: Ctrl+Delete (and Backspace with Ctrl
    // and other modifiers) goes on as Delete, which with nothing selected
    // after the move (it ended on the selection's other end, or at an end of
    // the text) takes the next character; Ctrl+Backspace takes nothing then.
    const FieldText::Caret caret = text_.caret();
    const qsizetype to = towards == Towards::Forward ? textboundaries::nextWord(text_.text(), caret.pos)
                                                     : textboundaries::previousWord(text_.text(), caret.pos);
    text_.setCaret({to, caret.hasSelection() ? caret.anchor : caret.pos}, true);
    if (erase == Erase::SelectionOrNext)
        eraseCharacter(Towards::Forward);
    else
        removeSelection();
}

void EditField::eraseToEnd()
{
    // From the caret to the end, whatever was selected, and onto the
    // clipboard.
    const qsizetype pos = text_.caret().pos;
    text_.setCaret({text_.text().size(), pos}, true);
    copy();
    removeSelection();
}

void EditField::eraseLine()
{
    // The whole text, onto the clipboard.
    text_.setCaret({text_.text().size(), 0}, true);
    copy();
    removeSelection();
}

void EditField::undoStep()
{
    if (!text_.canUndo())
        return;
    letGoOfLongText();
    text_.undo();
    publish(true, By::User);
}

void EditField::redoStep()
{
    if (!text_.canRedo())
        return;
    letGoOfLongText();
    text_.redo();
    publish(true, By::User);
}

void EditField::copy() const
{
    if (text_.caret().hasSelection())
        fieldclipboard::put(text_.selectedText(), QClipboard::Clipboard);
}

void EditField::cutSelection()
{
    if (!text_.caret().hasSelection())
        return;
    copy();
    removeSelection();
}

void EditField::pasteFrom(QClipboard::Mode mode)
{
    if (!fieldclipboard::has(mode))
        return;
    const QString pasted = fieldclipboard::text(mode);
    if (pasted.isEmpty() && !text_.caret().hasSelection())
        return;
    putText(pasted, Put::Pasted);
}

void EditField::moveTo(qsizetype pos, Mark mark)
{
    const FieldText::Caret caret = text_.caret();
    text_.setCaret({pos, mark == Mark::Select ? caret.anchor : pos}, true);
    publish(false, By::User);
}

void EditField::moveInText(Towards towards, Unit unit, Mark mark)
{
    const QString& text = text_.text();
    const qsizetype pos = text_.caret().pos;
    const bool forward = towards == Towards::Forward;
    qsizetype to;
    if (unit == Unit::Word)
        to = forward ? textboundaries::nextWord(text, pos) : textboundaries::previousWord(text, pos);
    else
        to = forward ? textboundaries::nextCharacter(text, pos) : textboundaries::previousCharacter(text, pos);
    moveTo(to, mark);
}

void EditField::moveVisually(Side side, Unit unit, Mark mark)
{
    const FieldText::Caret caret = text_.caret();
    if (mark == Mark::Move && unit == Unit::Character && caret.hasSelection()
        && fieldkeys::arrowsLeaveSelectionAtItsEdge()) {
        // Leaving a selection goes to its end in the text's order with
        // Right and to its start with Left, whichever way the text reads.
        moveTo(side == Side::Right ? caret.selectionEnd() : caret.selectionStart(), Mark::Move);
        return;
    }
    // In a text that reads right to left, Right goes back in the text.
    const bool rightToLeft = textboundaries::readsRightToLeft(text_.text());
    moveInText((side == Side::Right) != rightToLeft ? Towards::Forward : Towards::Backward, unit, mark);
}

} // namespace platform
