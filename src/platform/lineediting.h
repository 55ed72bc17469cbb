#pragma once
// The text, caret, selection and undo history of an edit field, and every
// edit on them, made as Qt's line edit makes them, at a cost that follows the
// bytes changed and not the length of the text.
//
// Qt's line edit keeps its undo history one character per entry and lays out
// its whole text at every change: on a line of ten million characters an
// undo or a long selection replaced takes seconds. LineEditing keeps the same
// history in runs (one entry for the characters one step inserts or removes)
// and finds character and word boundaries among the characters around a
// position only, so that one edit costs one pass over the text at most.
//
// What Undo and Redo take back is exactly what Qt's line edit takes back: the
// same entries (insertions, deletions by Backspace or Delete, removed
// selections, selection marks and separators) grouped by the same rules. One
// deliberate difference: a Redo that ends on a removed selection leaves Qt's
// line edit with a selection from position -1, after which typing replaces
// the wrong characters; here that Redo ends with no selection.

#include <QString>
#include <QTextLayout>

#include <vector>

namespace platform {

class LineEditing {
public:
    // Told of every change, at the points where Qt's line edit signals it.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onTextChange(bool edited) = 0;
        virtual void onCaretChange() = 0;
        // An edit refused whole by the length limit; grew: it would have
        // made the text longer than it was.
        virtual void onInputRejected(bool grew) = 0;
        // Around every edit: the text is about to be changed; the edit is
        // over (whether or not it changed the text, or failed).
        virtual void onEditStart() {}
        virtual void onEditEnd() {}
    };

    explicit LineEditing(Listener& listener) : listener_(listener) {}

    const QString& text() const { return text_; }
    int cursor() const { return cursor_; }
    bool hasSelectedText() const { return !text_.isEmpty() && selend_ > selstart_; }
    int selectionStart() const { return hasSelectedText() ? selstart_ : -1; }
    int selectionEnd() const { return hasSelectedText() ? selend_ : -1; }
    QString selectedText() const { return hasSelectedText() ? text_.mid(selstart_, selend_ - selstart_) : QString(); }
    bool allSelected() const { return !text_.isEmpty() && selstart_ == 0 && selend_ == text_.size(); }

    bool isUndoAvailable() const { return undoState_ > 0; }
    bool isRedoAvailable() const { return undoState_ < int(history_.size()); }

    // The most characters an edit may leave (0: no limit). An edit that would
    // leave more, and no fewer than before, is taken back whole; text set by
    // the program is kept whole.
    void setLengthLimit(int limit) { lengthLimit_ = limit; }

    // The direction the keys move in: the text's own (its first strong
    // character), as Qt's line edit reads it; for an empty text, that of the
    // keyboard.
    Qt::LayoutDirection layoutDirection() const;

    // Text set by the program: the history is emptied, the caret goes to pos
    // (the end when pos is -1).
    void setText(const QString& text, int pos = -1);
    // The caret and selection as another part of the program left them
    // (without an edit): the next edit starts a new undo step when the caret
    // moved.
    void adoptCaret(int cursor, int selectionStart, int selectionEnd);
    // Starts a new undo step at the next edit.
    void separate() { separator_ = true; }

    // Moves and selections.
    void moveCursor(int pos, bool mark = false);
    void setSelection(int start, int length);
    void selectAll();
    void deselect();
    void home(bool mark) { moveCursor(0, mark); }
    void end(bool mark) { moveCursor(int(text_.size()), mark); }
    // steps > 0: forward in the text; < 0: back.
    void cursorForward(bool mark, int steps);
    void cursorWordForward(bool mark);
    void cursorWordBackward(bool mark);
    void selectWordAtPos(int pos);

    // Edits.
    void insert(const QString& text);
    void backspace();
    void del();
    void deleteSelected();   // the context menu's Delete
    void clear();
    void undo();
    void redo();
    // Replaces the selection (if any) with text, as one undo step.
    void paste(const QString& text);
    // Text typed by an input method: the selection removed, replaceLength
    // characters from replaceFrom (relative to the caret) replaced, commit
    // inserted.
    void inputMethodCommit(const QString& commit, int replaceFrom, int replaceLength);

    // The next or previous character (grapheme cluster) or word boundary
    // from pos, as Qt's text layout finds it, reading the characters around
    // pos only.
    int nextPosition(int pos, QTextLayout::CursorMode mode) const;
    int previousPosition(int pos, QTextLayout::CursorMode mode) const;

private:
    enum CommandType { Separator, Insert, Remove, Delete, RemoveSelection, DeleteSelection, SetSelection };
    // One entry of the history. For the character types it stands for the
    // single-character entries of Qt's line edit that one step makes, in
    // their order, as a run of chars beginning at pos in the text as it is
    // without them; undone or redone whole, it leaves the text, caret and
    // selection as those entries one after the other leave them.
    struct Command {
        CommandType type;
        int pos;
        QString chars;
        int selStart;
        int selEnd;
    };

    // Tells the listener of an edit's start and, however it ends, its end.
    class EditScope {
    public:
        explicit EditScope(Listener& listener) : listener_(listener) { listener_.onEditStart(); }
        ~EditScope() { listener_.onEditEnd(); }
        EditScope(const EditScope&) = delete;
        EditScope& operator=(const EditScope&) = delete;
    private:
        Listener& listener_;
    };

    void addCommand(Command command);
    void internalInsert(const QString& s);
    void internalDelete(bool wasBackspace);
    void removeSelectedText();
    void internalDeselect()
    {
        selDirty_ = selDirty_ || selend_ > selstart_;
        selstart_ = selend_ = 0;
    }
    void internalUndo(int until = -1);
    void internalRedo();
    void finishChange(int validateFromState = -1, bool edited = true);
    void emitCursorPositionChanged();
    int boundary(int pos, bool forward, QTextLayout::CursorMode mode) const;

    Listener& listener_;
    QString text_;
    int cursor_ = 0;
    int selstart_ = 0;
    int selend_ = 0;
    int lastCursorPos_ = -1;
    bool separator_ = false;
    bool textDirty_ = false;
    bool selDirty_ = false;
    qsizetype sizeBefore_ = 0;   // the text's length before the edit under way
    int lengthLimit_ = 0;
    std::vector<Command> history_;
    int undoState_ = 0;
};

} // namespace platform
