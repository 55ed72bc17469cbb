#include "platform/lineediting.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>

namespace platform {

Qt::LayoutDirection LineEditing::layoutDirection() const
{
    if (text_.isEmpty())
        return QGuiApplication::inputMethod()->inputDirection();
    return text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void LineEditing::setText(const QString& text, int pos)
{
    internalDeselect();
    const QString old = text_;
    text_ = text;
    history_.clear();
    undoState_ = 0;
    const int n = int(text_.size());
    cursor_ = (pos < 0 || pos > n) ? n : pos;
    textDirty_ = old != text_;
    finishChange(-1, false);
}

void LineEditing::adoptCaret(int cursor, int selectionStart, int selectionEnd)
{
    if (cursor != cursor_)
        separator_ = true;
    cursor_ = cursor;
    if (selectionStart >= 0 && selectionEnd > selectionStart) {
        selstart_ = selectionStart;
        selend_ = selectionEnd;
    } else {
        selstart_ = selend_ = 0;
    }
    lastCursorPos_ = cursor_;
}

void LineEditing::moveCursor(int pos, bool mark)
{
    if (pos != cursor_)
        separator_ = true;
    if (mark) {
        int anchor;
        if (selend_ > selstart_ && cursor_ == selstart_)
            anchor = selend_;
        else if (selend_ > selstart_ && cursor_ == selend_)
            anchor = selstart_;
        else
            anchor = cursor_;
        selstart_ = std::min(anchor, pos);
        selend_ = std::max(anchor, pos);
    } else {
        internalDeselect();
    }
    cursor_ = pos;
    if (mark || selDirty_) {
        selDirty_ = false;
        listener_.onCaretChange();
    }
    emitCursorPositionChanged();
}

void LineEditing::setSelection(int start, int length)
{
    const int n = int(text_.size());
    if (start < 0 || start > n)
        return;
    if (length > 0) {
        if (start == selstart_ && start + length == selend_ && cursor_ == selend_)
            return;
        selstart_ = start;
        selend_ = std::min(start + length, n);
        cursor_ = selend_;
    } else if (length < 0) {
        if (start == selend_ && start + length == selstart_ && cursor_ == selstart_)
            return;
        selstart_ = std::max(start + length, 0);
        selend_ = start;
        cursor_ = selstart_;
    } else if (selstart_ != selend_) {
        selstart_ = selend_ = 0;
        cursor_ = start;
    } else {
        cursor_ = start;
        emitCursorPositionChanged();
        return;
    }
    listener_.onCaretChange();
    emitCursorPositionChanged();
}

void LineEditing::selectAll()
{
    selstart_ = selend_ = cursor_ = 0;
    moveCursor(int(text_.size()), true);
}

void LineEditing::deselect()
{
    internalDeselect();
    finishChange();
}

void LineEditing::cursorForward(bool mark, int steps)
{
    int c = cursor_;
    if (steps > 0) {
        while (steps--)
            c = nextPosition(c, QTextLayout::SkipCharacters);
    } else if (steps < 0) {
        while (steps++)
            c = previousPosition(c, QTextLayout::SkipCharacters);
    }
    moveCursor(c, mark);
}

void LineEditing::cursorWordForward(bool mark)
{
    moveCursor(nextPosition(cursor_, QTextLayout::SkipWords), mark);
}

void LineEditing::cursorWordBackward(bool mark)
{
    moveCursor(previousPosition(cursor_, QTextLayout::SkipWords), mark);
}

void LineEditing::selectWordAtPos(int pos)
{
    int next = pos + 1;
    if (next > text_.size())
        --next;
    const int c = previousPosition(next, QTextLayout::SkipWords);
    moveCursor(c, false);
    int end = nextPosition(c, QTextLayout::SkipWords);
    while (end > pos && text_.at(end - 1).isSpace())
        --end;
    moveCursor(end, true);
}

void LineEditing::insert(const QString& text)
{
    const EditScope edit(listener_);
    const int priorState = undoState_;
    sizeBefore_ = text_.size();
    removeSelectedText();
    internalInsert(text);
    finishChange(priorState);
}

void LineEditing::backspace()
{
    const EditScope edit(listener_);
    const int priorState = undoState_;
    sizeBefore_ = text_.size();
    if (hasSelectedText()) {
        removeSelectedText();
    } else if (cursor_) {
        --cursor_;
        const QChar uc = text_.at(cursor_);
        // Both halves of a surrogate pair go at once.
        if (cursor_ > 0 && uc.isLowSurrogate() && text_.at(cursor_ - 1).isHighSurrogate()) {
            internalDelete(true);
            --cursor_;
        }
        internalDelete(true);
    }
    finishChange(priorState);
}

void LineEditing::del()
{
    const EditScope edit(listener_);
    const int priorState = undoState_;
    sizeBefore_ = text_.size();
    if (hasSelectedText()) {
        removeSelectedText();
    } else {
        // The whole character cluster after the caret, in one step.
        int n = nextPosition(cursor_, QTextLayout::SkipCharacters) - cursor_;
        while (n-- > 0)
            internalDelete(false);
    }
    finishChange(priorState);
}

void LineEditing::deleteSelected()
{
    if (!hasSelectedText())
        return;
    const EditScope edit(listener_);
    const int priorState = undoState_;
    sizeBefore_ = text_.size();
    removeSelectedText();
    separate();
    finishChange(priorState);
}

void LineEditing::clear()
{
    const EditScope edit(listener_);
    const int priorState = undoState_;
    sizeBefore_ = text_.size();
    selstart_ = 0;
    selend_ = int(text_.size());
    removeSelectedText();
    separate();
    finishChange(priorState, false);
}

void LineEditing::undo()
{
    const EditScope edit(listener_);
    internalUndo();
    finishChange(-1, true);
}

void LineEditing::redo()
{
    const EditScope edit(listener_);
    internalRedo();
    finishChange();
}

void LineEditing::paste(const QString& text)
{
    if (!text.isEmpty() || hasSelectedText()) {
        const EditScope edit(listener_);
        separate();
        insert(text);
        separate();
    }
}

void LineEditing::inputMethodCommit(const QString& commit, int replaceFrom, int replaceLength)
{
    const EditScope edit(listener_);
    const int priorState = undoState_;
    sizeBefore_ = text_.size();
    removeSelectedText();
    int c = cursor_;
    if (replaceFrom <= 0)
        c += int(commit.size()) - std::min(-replaceFrom, replaceLength);
    cursor_ = std::max(0, cursor_ + replaceFrom);
    if (replaceLength) {
        selstart_ = cursor_;
        selend_ = selstart_ + replaceLength;
        removeSelectedText();
    }
    if (!commit.isEmpty())
        internalInsert(commit);
    else
        cursor_ = std::clamp(c, 0, int(text_.size()));
    finishChange(priorState);
}

void LineEditing::addCommand(Command command)
{
    history_.erase(history_.begin() + undoState_, history_.end());
    if (separator_ && undoState_ && history_[undoState_ - 1].type != Separator)
        history_.push_back({Separator, cursor_, QString(), selstart_, selend_});
    separator_ = false;
    history_.push_back(std::move(command));
    undoState_ = int(history_.size());
}

void LineEditing::internalInsert(const QString& s)
{
    if (hasSelectedText())
        addCommand({SetSelection, cursor_, QString(), selstart_, selend_});
    text_.insert(cursor_, s);
    if (!s.isEmpty()) {
        // Qt's line edit moves the caret past the first character before it
        // records the step, so a separator recorded with it holds that caret.
        ++cursor_;
        addCommand({Insert, cursor_ - 1, s, -1, -1});
        cursor_ += int(s.size()) - 1;
    }
    textDirty_ = true;
}

void LineEditing::internalDelete(bool wasBackspace)
{
    if (cursor_ >= text_.size())
        return;
    if (hasSelectedText())
        addCommand({SetSelection, cursor_, QString(), selstart_, selend_});
    addCommand({wasBackspace ? Remove : Delete, cursor_, QString(text_.at(cursor_)), -1, -1});
    text_.remove(cursor_, 1);
    textDirty_ = true;
}

void LineEditing::removeSelectedText()
{
    if (!(selstart_ < selend_ && selend_ <= text_.size()))
        return;
    separate();
    addCommand({SetSelection, cursor_, QString(), selstart_, selend_});
    if (selstart_ <= cursor_ && cursor_ < selend_) {
        // The caret inside the selection: taken in two runs, so that an undo
        // puts the caret back where it was (the first run's entries carry
        // the selection mark -1..1, as Qt's line edit records them).
        addCommand({DeleteSelection, selstart_, text_.mid(selstart_, cursor_ + 1 - selstart_), -1, 1});
        if (selend_ - 1 > cursor_)
            addCommand({DeleteSelection, selstart_, text_.mid(cursor_ + 1, selend_ - cursor_ - 1), -1, -1});
    } else {
        addCommand({RemoveSelection, selstart_, text_.mid(selstart_, selend_ - selstart_), -1, -1});
    }
    text_.remove(selstart_, selend_ - selstart_);
    if (cursor_ > selstart_)
        cursor_ -= std::min(cursor_, selend_) - selstart_;
    internalDeselect();
    textDirty_ = true;
}

// Undo and Redo walk the history as Qt's line edit walks its entries, and
// stop where it stops: between entries of different kinds, at separators.
// A run is never split: within one the kind does not change.
void LineEditing::internalUndo(int until)
{
    if (!isUndoAvailable())
        return;
    internalDeselect();
    while (undoState_ && undoState_ > until) {
        const Command& cmd = history_[--undoState_];
        const int k = int(cmd.chars.size());
        switch (cmd.type) {
        case Insert:
            text_.remove(cmd.pos, k);
            cursor_ = cmd.pos;
            break;
        case SetSelection:
            selstart_ = cmd.selStart;
            selend_ = cmd.selEnd;
            cursor_ = cmd.pos;
            break;
        case Remove:
        case RemoveSelection:
            text_.insert(cmd.pos, cmd.chars);
            cursor_ = cmd.pos + k;
            break;
        case Delete:
            text_.insert(cmd.pos, cmd.chars);
            cursor_ = cmd.pos;
            break;
        case DeleteSelection:
            text_.insert(cmd.pos, cmd.chars);
            cursor_ = cmd.pos + k - 1;
            break;
        case Separator:
            continue;
        }
        if (until < 0 && undoState_) {
            const Command& next = history_[undoState_ - 1];
            if (next.type != cmd.type && next.type < RemoveSelection
                && (cmd.type < RemoveSelection || next.type == Separator))
                break;
        }
    }
    textDirty_ = true;
    emitCursorPositionChanged();
}

void LineEditing::internalRedo()
{
    if (!isRedoAvailable())
        return;
    internalDeselect();
    while (undoState_ < int(history_.size())) {
        const Command& cmd = history_[undoState_++];
        switch (cmd.type) {
        case Insert:
            text_.insert(cmd.pos, cmd.chars);
            cursor_ = cmd.pos + int(cmd.chars.size());
            break;
        case SetSelection:
        case Separator:
            selstart_ = cmd.selStart;
            selend_ = cmd.selEnd;
            cursor_ = cmd.pos;
            break;
        case Remove:
        case Delete:
        case RemoveSelection:
        case DeleteSelection:
            text_.remove(cmd.pos, cmd.chars.size());
            selstart_ = cmd.selStart;
            selend_ = cmd.selEnd;
            cursor_ = cmd.pos;
            break;
        }
        if (undoState_ < int(history_.size())) {
            const Command& next = history_[undoState_];
            if (next.type != cmd.type && cmd.type < RemoveSelection && next.type != Separator
                && (next.type < RemoveSelection || cmd.type == Separator))
                break;
        }
    }
    // Qt's line edit keeps the removal entries' marks (-1..1) as the
    // selection here; no selection is what the user sees and means.
    if (selstart_ < 0)
        selstart_ = selend_ = 0;
    // A separator holds the caret as it was just after the step's first
    // character, which in the text before that step can lie past its end.
    // Qt's line edit keeps it there, and its next key pads the text with a
    // space; here the caret goes to the end, as a move there would take it.
    const int n = int(text_.size());
    if (cursor_ > n || selend_ > n) {
        cursor_ = std::min(cursor_, n);
        selstart_ = std::min(selstart_, n);
        selend_ = std::min(selend_, n);
        separator_ = true;
    }
    textDirty_ = true;
    emitCursorPositionChanged();
}

void LineEditing::finishChange(int validateFromState, bool edited)
{
    if (textDirty_) {
        const qsizetype n = text_.size();
        if (validateFromState >= 0 && lengthLimit_ > 0 && n > lengthLimit_ && n >= sizeBefore_) {
            const bool grew = n > sizeBefore_;
            internalUndo(validateFromState);
            history_.erase(history_.begin() + undoState_, history_.end());
            textDirty_ = false;
            listener_.onInputRejected(grew);
        }
        if (textDirty_) {
            textDirty_ = false;
            listener_.onTextChange(edited);
        }
    }
    if (selDirty_) {
        selDirty_ = false;
        listener_.onCaretChange();
    }
    emitCursorPositionChanged();
}

void LineEditing::emitCursorPositionChanged()
{
    // While an edit is under way the text it changed has not been told yet:
    // the caret follows with it.
    if (textDirty_)
        return;
    if (cursor_ != lastCursorPos_) {
        lastCursorPos_ = cursor_;
        listener_.onCaretChange();
    }
}

int LineEditing::nextPosition(int pos, QTextLayout::CursorMode mode) const
{
    return boundary(pos, true, mode);
}

int LineEditing::previousPosition(int pos, QTextLayout::CursorMode mode) const
{
    return boundary(pos, false, mode);
}

namespace {

// How Qt's text layout classes a character for word moves, in the text as
// the line edit shows it (control characters shown as spaces): white space,
// or one of its word separators.
bool shownAsSpace(char16_t c)
{
    return c < 0x20 || c == 0x2028 || c == 0x2029 || QChar::isSpace(c);
}

bool wordSeparator(char16_t c)
{
    switch (c) {
    case u'.': case u',': case u'?': case u'!': case u'@': case u'#': case u'$': case u':': case u';':
    case u'-': case u'<': case u'>': case u'[': case u']': case u'(': case u')': case u'{': case u'}':
    case u'=': case u'/': case u'+': case u'%': case u'&': case u'^': case u'*': case u'\'': case u'"':
    case u'`': case u'~': case u'|': case u'\\':
        return true;
    default:
        return false;
    }
}

} // namespace

int LineEditing::boundary(int pos, bool forward, QTextLayout::CursorMode mode) const
{
    const int n = int(text_.size());
    if (forward ? (pos < 0 || pos >= n) : (pos <= 0 || pos > n))
        return pos;
    if (mode == QTextLayout::SkipWords) {
        // Qt's text layout's own word moves, read straight from the text:
        // they look at each character alone, so a move over a word of
        // millions of characters costs one pass over them.
        const char16_t* t = reinterpret_cast<const char16_t*>(text_.utf16());
        if (forward) {
            if (wordSeparator(t[pos])) {
                while (++pos < n && wordSeparator(t[pos])) {
                }
            } else {
                while (pos < n && !shownAsSpace(t[pos]) && !wordSeparator(t[pos]))
                    ++pos;
            }
            while (pos < n && shownAsSpace(t[pos]))
                ++pos;
        } else {
            while (pos > 0 && shownAsSpace(t[pos - 1]))
                --pos;
            if (pos > 0 && wordSeparator(t[pos - 1])) {
                while (--pos > 0 && wordSeparator(t[pos - 1])) {
                }
            } else {
                while (pos > 0 && !shownAsSpace(t[pos - 1]) && !wordSeparator(t[pos - 1]))
                    --pos;
            }
        }
        return pos;
    }
    // Character clusters: the boundaries among the characters around pos,
    // as Qt's line edit finds them in the text it shows (control characters
    // shown as spaces).
    // Where none lies between pos and the edge of those characters, the next
    // one is further off (in a long word): twice as many are read.
    for (int around = 1024;; around *= 2) {
        int first = std::max(0, pos - around);
        int last = std::min(n, pos + around);
        // No surrogate pair is split.
        if (first > 0 && text_.at(first).isLowSurrogate())
            --first;
        if (last < n && text_.at(last).isLowSurrogate())
            ++last;
        QString part = text_.mid(first, last - first);
        for (QChar& c : part) {
            if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator)
                c = QLatin1Char(' ');
        }
        const QTextLayout layout(part);
        const int length = int(part.size());
        const int next = forward ? layout.nextCursorPosition(pos - first, mode)
                                 : layout.previousCursorPosition(pos - first, mode);
        const bool atCutEdge = forward ? next == length && last < n : next == 0 && first > 0;
        if (!atCutEdge)
            return first + next;
    }
}

} // namespace platform
