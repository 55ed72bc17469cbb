#pragma once
// The edit field: a QLineEdit that reports getting and losing the keyboard
// focus and takes text of any length (Qt's own default cuts at 32,767),
// edited and shown at a cost that follows the bytes changed.
//
// The field makes every edit itself, by key, mouse, menu, drop or input
// method, on its FieldText (text, caret, selection and undo history), and
// then hands the result to the line edit in one step: the line edit keeps
// the text, caret and selection that everyone reads, and draws a text of up
// to kLaidOutWholeUpTo characters. A longer text it keeps but neither lays
// out nor draws (its echo mode is NoEcho); the field draws the part around
// the caret itself (LongTextDisplay). So a field edits the same at any
// length, and the undo history runs on unbroken when an edit takes the text
// past that length or back.
//
// The class is spread over files by concern, each named for it:
//   editfield.cpp            the hand-over to the line edit, the program's calls
//   editfieldedits.cpp       the user's edits and moves, each through FieldText
//   editfieldkeys.cpp        what each key does (the keys themselves: fieldkeys.h)
//   editfieldmouse.cpp       clicks, drags, double and triple clicks, middle-click paste
//   editfielddrops.cpp       text dragged in and dropped
//   editfieldinputmethod.cpp input methods
//   editfieldfocus.cpp       the focus signals
//   editfielddrawing.cpp     which of the two draws the text, painting, where a point falls
// with the context menu (fieldcontextmenu.h), the clipboard
// (fieldclipboard.h), the length limit and its message (lengthlimit.h) and
// the caret's blink (caretblink.h) in classes of their own.

#include "platform/caretblink.h"
#include "platform/fieldtext.h"
#include "platform/lengthlimit.h"
#include "platform/multiclick.h"

#include <QClipboard>
#include <QLineEdit>

#include <memory>

class QDropEvent;
class QStyleOptionFrame;

namespace platform {

class LongTextDisplay;

class EditField final : public QLineEdit {
    Q_OBJECT
public:
    explicit EditField(QWidget* parent = nullptr);
    ~EditField() override;
    // Selects length characters from start (the desktop's SelStart/SelLength).
    void selectRange(int start, int length) { setSelection(start, length); }
    int selStart() const;
    int selLength() const;
    // The most characters the user can type or paste (0 = no limit). Unlike
    // QLineEdit::setMaxLength, text set by the program is kept whole: a longer
    // value read from a file is shown and stored unchanged, and the user can
    // only shorten it. A paste or drop that would pass the limit is refused
    // whole, with a message saying so; a key typed at the limit is not taken.
    void setLengthLimit(int limit) { limit_.set(limit); }
    int lengthLimit() const { return limit_.value(); }

    // Texts up to this many characters are laid out and drawn by Qt's line
    // edit; longer ones by the field itself. A field shows no more than a
    // few hundred characters.
    static constexpr int kLaidOutWholeUpTo = 16 * 1024;
    // Draws texts longer than length itself (kLaidOutWholeUpTo unless set),
    // so that both ways of drawing can be compared on the same text.
    void setDrawnHereAbove(int length);
    // True while the field draws its text itself.
    bool drawsLongText() const { return drawsLongText_; }
    // How many characters were laid out to draw the text as it stands: the
    // whole text where Qt's line edit draws it, the part around the caret
    // where the field does (none before it is first drawn). What drawing
    // costs follows it.
    qsizetype charactersLaidOut() const;

    // QLineEdit's own text functions, made by the field's editing (QLineEdit's
    // would edit around it). Text set by the program is kept whole.
    void setText(const QString& text);
    void setCursorPosition(int pos);
    void setSelection(int start, int length);
    void selectAll();
    void deselect();
    void home(bool mark);
    void end(bool mark);
    void cursorForward(bool mark, int steps = 1);
    void cursorBackward(bool mark, int steps = 1);
    void cursorWordForward(bool mark);
    void cursorWordBackward(bool mark);
    void insert(const QString& text);
    void backspace();
    void del();
    void clear();
    // Undo, Redo, Cut and Paste do nothing in a read-only field.
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    bool isUndoAvailable() const;
    bool isRedoAvailable() const;

    // What an input method asks of the field; for a text the field draws
    // itself, answered from that drawing.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // How a change is told to listeners: made by the user (textEdited too),
    // or by the program.
    enum class By { User, Program };
    // Which way a move or an erasure goes: on the screen (Left, Right), or
    // in the text's order (Backward, Forward).
    enum class Side { Left, Right };
    enum class Towards { Backward, Forward };
    // How far a move goes.
    enum class Unit { Character, Word };
    // A move takes the caret alone, or stretches the selection with it.
    enum class Mark { Move, Select };
    static Mark markIf(bool mark) { return mark ? Mark::Select : Mark::Move; }

    // ---- editfield.cpp ----
    // Hands the text, caret and selection to the line edit, then tells
    // listeners what changed, as the line edit tells of its own edits.
    void publish(bool textChanged, By by);
    // The hand-over alone, quietly.
    void handOver(bool textChanged);
    // The line edit's caret, selection or text changed by someone who went
    // around the field (QLineEdit's own functions): the field takes them.
    void adoptLineEdit();
    bool editable() const { return !isReadOnly(); }
    // Whether the field takes what a drag brings (text, when editable), and
    // where it would put it: the caret goes there.
    bool takesDrag(const QDropEvent* event) const;
    void caretToDragAt(const QDropEvent* event);

    // ---- editfieldedits.cpp: the edits, each through FieldText::replace ----
    // Text put in place of the selection: typed (a key or an input method),
    // pasted (a step of its own), dropped (typed where it is dropped; the
    // caret's move there ends the step before it, and typing goes on in its
    // step), each of these three refused whole past the length limit (a
    // paste or drop with a message), or inserted by the program (kept whole).
    enum class Put { Typed, Pasted, Dropped, ByProgram };
    // (changedBefore: the caller changed the text already, to be told with
    // this change.)
    void putText(const QString& text, Put how, bool changedBefore = false);
    // Removes the selection; with none, only shows where the caret is.
    void removeSelection();
    void eraseCharacter(Towards towards);
    // The caret moves a word, the selection with it; then what is selected
    // goes, or (Erase::SelectionOrNext, as Delete does) with nothing
    // selected, the character after the caret.
    enum class Erase { SelectionOnly, SelectionOrNext };
    void eraseWord(Towards towards, Erase erase);
    void eraseToEnd();
    void eraseLine();
    // The edits that read-only fields refuse; callers check editable() first.
    void undoStep();
    void redoStep();
    void cutSelection();
    void pasteFrom(QClipboard::Mode mode);
    // Moves the caret (with Mark::Select the selection's end, the anchor
    // staying put).
    void moveTo(qsizetype pos, Mark mark);
    void moveVisually(Side side, Unit unit, Mark mark);
    void moveInText(Towards towards, Unit unit, Mark mark);

    // ---- editfieldkeys.cpp ----
    // Puts the selected text in the X selection, where the desktop has one.
    void offerSelection() const;

    // ---- editfielddrawing.cpp ----
    // Hands the drawing of a text of this length to Qt's line edit or to
    // the field's own display. When that changes hands, the line edit is
    // left holding no text (true): the caller hands it the text.
    bool fitDisplayTo(qsizetype length);
    // Lets go of the line edit's copy of a long text, so that the edit
    // changes the only copy in place.
    void letGoOfLongText();
    // The text position under a point of the field, as drawn.
    qsizetype positionAt(const QPoint& point) const;
    QStyleOptionFrame frameOption() const;

    FieldText text_;
    FieldText::Caret told_;        // the caret and selection listeners last heard of
    LengthLimit limit_;
    bool focused_ = false;         // as last told by gotFocus and lostFocus
    bool drawsLongText_ = false;
    int drawnHereAbove_ = kLaidOutWholeUpTo;
    bool applying_ = false;        // the field itself is setting the line edit
    bool selecting_ = false;       // the left button went down in the field
    MultiClick clicks_;
    CaretBlink blink_;
    std::unique_ptr<LongTextDisplay> longText_;
};

} // namespace platform
