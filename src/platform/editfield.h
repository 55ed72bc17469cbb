#pragma once
// The edit field: a QLineEdit that reports getting and losing the keyboard
// focus and takes text of any length (Qt's own default cuts at 32,767),
// edited and shown at a cost that follows the bytes changed.
//
// Every edit, by key, mouse, menu, drop or input method, is made by the
// field's LineEditing, exactly as Qt's line edit makes it (the same text,
// caret, selection, clipboard and undo steps), and handed to the line edit
// as its new text in one step. The line edit keeps the text, caret and
// selection that everyone reads, and draws a text of up to
// kLaidOutWholeUpTo characters; a longer one it keeps but neither lays out
// nor draws (its echo mode is NoEcho), and the field draws the part around
// the caret itself (LongTextDisplay). So a field behaves the same at any
// length, and the undo history runs on unbroken when an edit takes the text
// past that length or back.

#include "platform/lineediting.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QLineEdit>

#include <memory>

namespace platform {

class LongTextDisplay;

class EditField final : public QLineEdit, private LineEditing::Listener {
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
    void setLengthLimit(int limit);
    int lengthLimit() const { return lengthLimit_; }

    // Texts up to this many characters are laid out and drawn by Qt's line
    // edit; longer ones by the field itself. A field shows no more than a
    // few hundred characters.
    static constexpr int kLaidOutWholeUpTo = 16 * 1024;
    // Draws texts longer than length itself (kLaidOutWholeUpTo unless set),
    // so that both ways of drawing can be compared on the same text.
    void setDrawnHereAbove(int length);
    // True while the field draws its text itself.
    bool drawsLongText() const { return drawsLongText_; }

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
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    bool isUndoAvailable() const;
    bool isRedoAvailable() const;

Q_SIGNALS:
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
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
    void timerEvent(QTimerEvent* event) override;

private:
    friend class LongTextDisplay;
    // LineEditing::Listener: the edited text and caret handed to the line edit.
    void onTextChange(bool edited) override;
    void onCaretChange() override;
    void onInputRejected(bool grew) override;
    void onEditStart() override;
    void onEditEnd() override;

    // Sets the line edit's caret and selection to the editing's.
    void applyCaret();
    // The line edit's caret or selection changed by another part of the
    // program (through QLineEdit's functions): the editing follows.
    void adoptWidgetCaret();
    // Hands the drawing of a text of this length to Qt's line edit or to
    // the field's own display.
    void fitDisplayTo(qsizetype length);
    // The text position under a point of the field, as drawn.
    int positionAt(const QPoint& point) const;
    void copyTo(QClipboard::Mode mode) const;
    void pasteFrom(QClipboard::Mode mode);

    LineEditing editing_;
    bool focused_ = false;
    int lengthLimit_ = 0;
    bool typingOneKey_ = false;   // while a printable key's press is handled
    bool drawsLongText_ = false;
    int drawnHereAbove_ = kLaidOutWholeUpTo;
    bool handingOver_ = false;    // the line edit is being given the edited text
    bool applying_ = false;       // the field itself sets the line edit's caret
    bool letGo_ = false;          // the line edit let go of a long text for an edit
    QPoint mousePressPos_;
    QBasicTimer tripleClickTimer_;
    QPoint tripleClick_;
    QString preedit_;             // the input method's text being composed
    std::unique_ptr<LongTextDisplay> longText_;
};

} // namespace platform
