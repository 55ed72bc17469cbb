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
// alignment, colours, selection and caret, scrolled so that the caret stays
// in view by the same rule. Where the part is the whole text, the pixels are
// the line edit's own. Far into a longer text the line edit would put each
// character at the fraction of a pixel that the whole line before it adds
// up to; there the part's characters stand within a pixel of that.

#include "platform/fieldtext.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace platform {

class EditField;

class LongTextDisplay {
public:
    explicit LongTextDisplay(EditField& field);
    ~LongTextDisplay();

    void paint();
    // The text position under a point of the field, as drawn.
    qsizetype positionAt(const QPoint& point);
    // Where the caret is drawn, in the field's coordinates.
    QRect caretRect();
    // Forgets what was drawn (the text was handed over or taken back).
    void reset();
    // The text changed: the part drawn follows its characters.
    void edited(const FieldText::Change& change);

private:
    struct Part;
    // Brings the part up to date with the field's text and caret, and
    // returns it; when painting, the scroll too.
    const Part& current(bool painting);

    EditField& field_;
    std::unique_ptr<Part> part_;
};

} // namespace platform
