#pragma once
// How an EditField shows a text too long for Qt's line edit to lay out.
//
// Qt's line edit lays out its whole text at every change and measures it
// again at every paint: on a line of ten million characters that is a
// second or more each time. For such a text the field keeps the whole text
// in its line edit, which then lays out and draws none of it (its echo mode
// is NoEcho), and this class draws a part of the text around the caret, a
// few thousand characters, far more than any field shows, and maps the
// mouse to positions in it.
//
// The part is drawn as the line edit draws a text: the same frame, margins,
// alignment, colours, selection and caret, and the view over it moves as
// the line edit's does (see scrollToCaret). Where the part is the whole
// text, the pixels are the line edit's own. Far into a longer text the line
// edit would put each character at the fraction of a pixel that the whole
// line before it adds up to; there the part's characters stand within a
// pixel of that.

#include "platform/fieldtext.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <memory>

class QLineEdit;
class QStyleOptionFrame;

namespace platform {

class LongTextDisplay {
public:
    // Draws text (its caret and selection too) in field.
    LongTextDisplay(QLineEdit& field, const FieldText& text);
    ~LongTextDisplay();

    // Draws the field; caretShown: the caret is in the shown phase of its
    // blink (and the field has the focus).
    void paint(const QStyleOptionFrame& option, bool caretShown);
    // The text position under a point of the field, as last drawn.
    qsizetype positionAt(const QPoint& point, const QStyleOptionFrame& option);
    // Where the caret is drawn, in the field's coordinates.
    QRect caretRect(const QStyleOptionFrame& option);
    // Where a caret at the selection's other end would be drawn (at the
    // edge of the characters laid out when that end lies beyond them).
    QRect anchorRect(const QStyleOptionFrame& option);
    // Forgets what was drawn (the text was handed over or taken back).
    void reset();
    // The text changed: the part drawn follows its characters.
    void edited(const FieldText::Change& change);
    // How many characters are laid out (0 when none are).
    qsizetype charactersLaidOut() const { return part_.layout ? part_.last - part_.first : 0; }

private:
    // The characters laid out, text[first, last), and their line.
    struct Part {
        qsizetype first = 0;
        qsizetype last = 0;
        qsizetype textLength = 0;       // the text's length when they were chosen
        bool rightToLeft = false;
        std::unique_ptr<QTextLayout> layout;   // none: to be laid out again
    };
    // Where the view stands when a part is laid out anew.
    enum class Entry {
        Kept,              // the scroll stays, in pixels (the same line from its start)
        AtLeftCharacter,   // the character that stood at the view's left edge stays there
        LineStart,         // at the line's start (a new text that begins there)
        CaretAtRightEdge,  // the view stood before the part: the caret comes in at the right
        CaretAtLeftEdge,   // the view stood after it: the caret comes in at the left
    };
    // The view over the line: how many pixels of the laid-out line lie left
    // of the view's left edge, and what stood there, so that a part laid
    // out anew puts the view back over the same characters.
    struct View {
        double scroll = 0;
        qsizetype leftCharacter = -1;   // none yet
        double intoLeftCharacter = 0;   // pixels of it left of the edge
        bool countsFromLineStart = false;
    };

    // The part is up to date for the text's length and not too long.
    bool partHolds() const;
    // The caret is in the part, clear of its cut ends.
    bool caretWellInside() const;
    void choosePartAroundCaret();
    // Lays out the part and says where the view enters it.
    Entry layOut();
    // Moves the view so that the caret shows, as the line edit moves its own.
    void scrollToCaret(Entry entry, const QStyleOptionFrame& option);
    // The line's rectangle in the field: its contents, less the text
    // margins and the room the line edit keeps around a text.
    QRect lineRect(const QStyleOptionFrame& option) const;
    // Where a caret at pos would be drawn.
    QRect rectAt(const QStyleOptionFrame& option, qsizetype pos);
    QTextLine line() const { return part_.layout->lineAt(0); }
    // The part ready to be pointed at (the mouse, the input method): as last
    // drawn while that still holds, laid out and scrolled anew otherwise.
    void readyForPointing(const QStyleOptionFrame& option);

    QLineEdit& field_;
    const FieldText& text_;
    Part part_;
    View view_;
    bool chosen_ = false;   // a part was chosen since the last reset
};

} // namespace platform
