#pragma once
// The text of an edit field with its caret, selection and undo history.
//
// Every change of the text is one call of replace(): characters from..to
// give way to a new string. The history is the list of those replacements,
// each with the caret as it stood before it, and an Undo or a Redo takes
// back or makes again one step: a run of replacements that belong together.
// Which replacements form one step, and where the caret is left after an
// Undo or a Redo, follow what users of Qt's line edit see. Each rule names
// the script of tst_editfield_likeqt that holds the field to it:
//
//   1. A move of the caret by the user (a key, a click, a drag, Select All,
//      or the program setting the caret) between two edits ends a step
//      ("steps: a move ends a step"). Selecting by program (setSelection)
//      and the caret changes made by Undo and Redo are not moves ("steps:
//      selecting by program is not a move"). A paste counts as a move before
//      and after itself, so a paste is always a step of its own ("steps: a
//      paste is a step of its own").
//   2. Removing a selection always starts a step, and whatever directly
//      follows it (typing, Backspace, Delete) belongs to its step: typing
//      over a selection, or a cut and the Deletes after it, is undone at
//      once ("steps: a selection removed starts one, what follows joins it").
//   3. Otherwise an edit of the same kind as the one before (typing after
//      typing, Backspace after Backspace, Delete after Delete) continues the
//      step, and another kind starts a new one ("steps: typing, Backspace
//      and Delete each their own").
//   4. Undo puts back the text and the caret and selection as they were
//      before the step (every script ends by undoing all it did).
//   5. Redo leaves the caret after the step made again, except where another
//      step follows in the history: when that one begins by removing a
//      selection, that selection is shown ("redo: the next step's selection
//      shown"), unless the move before it was one kept by rule 6 ("redo: a
//      move kept when a new edit drops what was undone, before a removed
//      selection"); when a move came before it, the caret stands where it stood
//      right after the first character of the edit that first followed that
//      move: after the first character typed, before the first one taken by
//      Backspace, at the one taken by Delete ("redo: the caret after the next
//      step's first character"); but never past the end of the text, where
//      it goes to the end as a move would ("redo: never past the end of the
//      text"; Qt's line edit leaves it past the end there, and the next key
//      then pads the text with a space).
//   6. A new edit after an Undo drops the steps that could have been made
//      again. A move recorded with the first of them stays in the history,
//      with what it remembers, so that it still ends the step before ("redo:
//      a move kept when a new edit drops what was undone").
//   7. Setting the whole text by program empties the history.
//
// After a Redo the field never keeps a selection but the one of rule 5 (Qt's
// line edit can be left with one from position -1, and the next key then
// replaces characters nobody selected).

#include <QString>

#include <optional>
#include <vector>

namespace platform {

class FieldText {
public:
    // The caret and the other end of the selection (anchor == pos: none).
    struct Caret {
        qsizetype pos = 0;
        qsizetype anchor = 0;
        bool hasSelection() const { return pos != anchor; }
        qsizetype selectionStart() const { return pos < anchor ? pos : anchor; }
        qsizetype selectionEnd() const { return pos < anchor ? anchor : pos; }
        qsizetype selectionLength() const { return selectionEnd() - selectionStart(); }
        bool operator==(const Caret&) const = default;
    };

    // What a replacement does, for grouping replacements into steps.
    enum class Kind { Typing, Backspacing, Deleting, RemovingSelection };

    const QString& text() const { return text_; }
    Caret caret() const { return caret_; }
    // The characters selected (none without a selection).
    QString selectedText() const { return text_.mid(caret_.selectionStart(), caret_.selectionLength()); }

    // The program sets the whole text: the caret goes to its end, the
    // history is emptied.
    void setText(const QString& text);

    // Puts the caret (and selection). A user's move (isMove) that changes
    // where the caret is ends the current step (rule 1).
    void setCaret(Caret caret, bool isMove);
    // Ends the current step as a move would, without moving (a paste).
    void markMove() { movePending_ = true; }

    // The one edit: characters from..to are replaced by with, recorded as
    // kind; the caret goes after the new text, without a selection.
    void replace(qsizetype from, qsizetype to, const QString& with, Kind kind);

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < records_.size(); }
    void undo();
    void redo();

    // The characters changed since the last call, as one span: the text
    // before `from` is as it was, and what stood from `oldEnd` on now
    // stands `delta` characters further. None (from < 0) when nothing
    // changed.
    struct Change {
        qsizetype from = -1;
        qsizetype oldEnd = -1;
        qsizetype delta = 0;
    };
    Change takeChange();

private:
    struct Record {
        Kind kind = Kind::Typing;
        qsizetype at = 0;
        QString removed;
        QString inserted;
        Caret before;
        bool startsStep = true;
        // A move came before this record: where the caret stood right after
        // the first character of the edit that first followed the move.
        std::optional<Caret> afterMove;
        // That move was kept from steps a new edit dropped (rule 6).
        bool moveKept = false;
    };
    static Caret firstCharacterDone(const Record& r);
    Caret caretAfter(const Record& r) const;
    static bool extends(const Record& last, Kind kind, qsizetype from, qsizetype to);

    void changed(qsizetype from, qsizetype removed, qsizetype inserted);
    // Puts with in place of the length characters from at.
    void putInText(qsizetype at, qsizetype length, const QString& with);

    QString text_;
    Caret caret_;
    Change change_;
    std::vector<Record> records_;
    std::size_t done_ = 0;          // records_[0, done_) are made
    bool movePending_ = false;      // the caret was moved since the last edit
};

} // namespace platform
