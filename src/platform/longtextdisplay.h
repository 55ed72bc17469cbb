#pragma once
// How an EditField shows a text too long for Qt's line edit.
//
// Qt's line edit lays out its whole text at every change and measures it
// again at every paint: on a line of ten million characters that is a
// second or more each time, and the layout holds hundreds of megabytes. For
// such a text the field keeps the whole text in its line edit, which then
// lays out and draws none of it (its echo mode is NoEcho), and this class
// draws the part around the caret (a few thousand characters, far more than
// any field shows), maps the mouse to positions in that part, and does what
// the line edit cannot do without its layout: moving by characters and
// words, Delete, the word under a double click, and Undo, Cut and Copy,
// which the line edit refuses (or, for Undo, replaces by emptying the
// field) in that echo mode. Everything else (typing, Backspace, Home and
// End, pasting, selecting all, the undo history) stays the line edit's own,
// on the whole text.

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <memory>

class QContextMenuEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

namespace platform {

class EditField;

class LongTextDisplay {
public:
    explicit LongTextDisplay(EditField& field) : field_(field) {}

    void paint();
    // A key the line edit cannot handle without its layout; true when it
    // was handled here (the event is then accepted).
    bool keyPress(QKeyEvent* event);
    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    void mouseDoubleClick(QMouseEvent* event);
    void contextMenu(QContextMenuEvent* event);
    void dragMove(QDragMoveEvent* event);
    void drop(QDropEvent* event);

    // The text position under a point of the field, as last drawn.
    int positionAt(const QPoint& point) const;

private:
    // The part of the text around the caret, laid out as the line edit lays
    // out its text, and where it is drawn.
    struct View {
        int start = 0;              // the text position of the part's first character
        QString part;
        std::unique_ptr<QTextLayout> layout;
        QRect contents;             // the line edit's contents, less its text margins
        QRect line;                 // where the line stands when not scrolled
        int hscroll = 0;            // pixels of the part left of the line's left edge
        int leftChar = 0;           // the text position at the left edge, and how far
        int leftOffset = 0;         // past its start the edge lies, in pixels
    };
    std::unique_ptr<View> view() const;
    // The next character or word boundary after (or before) pos.
    int nextPosition(int pos, bool forward, QTextLayout::CursorMode mode) const;
    void moveCaret(int to, bool select);
    int selectionAnchor() const;

    EditField& field_;
    // What was at the field's left edge at the last paint, so that the view
    // scrolls as Qt's line edit scrolls: only as far as keeps the caret shown.
    int leftChar_ = 0;
    int leftOffset_ = 0;
    int dragAnchor_ = -1;
    QElapsedTimer tripleClick_;
    QPoint tripleClickPoint_;
};

} // namespace platform
