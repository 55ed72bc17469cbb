#pragma once
// How an EditField shows a text too long for Qt's line edit.
//
// Qt's line edit lays out its whole text at every change and measures it
// again at every paint: on a line of ten million characters that is a
// second or more each time, and the layout holds hundreds of megabytes. For
// such a text the field keeps the whole text in its line edit, which then
// lays out and draws none of it (its echo mode is NoEcho), and this class
// draws the part around the caret (a few thousand characters, far more than
// any field shows) as the line edit would draw it, and maps the mouse to
// positions in that part. The editing itself is the field's, the same at
// any length (LineEditing).
//
// Where the part is the whole text, it is drawn and mapped to the pixel as
// Qt's line edit draws it. Far into a longer text, Qt's line edit would put
// each character at the fraction of a pixel that the whole line before it
// adds up to, which only laying out all of it tells; there the part's
// characters stand within a pixel of that, and a click is mapped to what
// the field draws.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace platform {

class EditField;

class LongTextDisplay {
public:
    explicit LongTextDisplay(EditField& field) : field_(field) {}

    void paint();
    // The text position under a point of the field, as last drawn.
    int positionAt(const QPoint& point) const;

private:
    // The part of the text from first to last, laid out as the line edit
    // lays out its text, and where the line stands in the field.
    struct View {
        int first = 0;
        int last = 0;
        std::unique_ptr<QTextLayout> layout;
        QRect contents;             // the line edit's contents, less its text margins
        QRect line;                 // where the line stands when not scrolled
        int hscroll = 0;            // pixels of the part left of the line's left edge
    };
    std::unique_ptr<QTextLayout> layoutOf(const QString& text, int first, int last) const;
    // The part around the caret, scrolled as Qt's line edit scrolls from
    // the last paint; paint() keeps it, positionAt() reads the last one.
    std::unique_ptr<View> view() const;
    void frame(View& v) const;

    EditField& field_;
    // The part drawn last (its first character, and how many follow its
    // end, which an edit within it leaves alone), and how far it was
    // scrolled. The part stays while the caret keeps well inside it, so
    // that the view scrolls by Qt's line edit's own rule in pixels.
    int first_ = -1;
    int tail_ = 0;
    int hscroll_ = 0;
};

} // namespace platform
