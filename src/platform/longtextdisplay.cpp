#include "platform/longtextdisplay.h"

#include "platform/editfield.h"
#include "platform/textboundaries.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// The part drawn reaches this many characters on each side of the caret
// when it is chosen, and is chosen again when the caret comes within
// kKeepFromEdge of one of its cut ends, or when edits make it longer than
// kLongestPart: a few thousand characters, far more than a field shows, and
// always few enough to lay out at every paint.
constexpr qsizetype kReach = 2048;
constexpr qsizetype kKeepFromEdge = 512;
constexpr qsizetype kLongestPart = 3 * kReach;
// Between the contents of the line edit and its text: Qt's line edit keeps
// this much room on each side, and half as much above and below.
constexpr int kSideRoom = 2;
constexpr int kTopRoom = 1;

} // namespace

struct LongTextDisplay::Part {
    qsizetype first = -1;              // the part is text[first, last)
    qsizetype last = -1;
    qsizetype textLength = -1;         // the text's length when it was laid out
    std::unique_ptr<QTextLayout> layout;
    bool rightToLeft = false;
    QRect lineRect;                    // where the line stands in the field
    double hscroll = 0;                // pixels of the line left of lineRect's left edge
    qsizetype leftPos = -1;            // the character at the view's left edge
    double leftOffset = 0;             // and how far into it the edge lies
    bool scrolledFromStart = false;    // hscroll counts from the line's left end
};

LongTextDisplay::LongTextDisplay(EditField& field) : field_(field) {}

LongTextDisplay::~LongTextDisplay() = default;

void LongTextDisplay::reset()
{
    part_.reset();
}

void LongTextDisplay::edited(const FieldText::Change& change)
{
    if (!part_ || change.from < 0)
        return;
    Part& p = *part_;
    // The view's left edge stays where it stands in pixels: an edit at or
    // after it moves only what follows.
    const auto follow = [&change](qsizetype pos) {
        if (pos <= change.from)
            return pos;
        if (pos >= change.oldEnd)
            return pos + change.delta;
        return change.from;
    };
    if (p.first >= 0) {
        if (change.oldEnd <= p.first) {
            // Wholly before the part: the part moves with its characters.
            p.first += change.delta;
            p.last += change.delta;
        } else if (change.from <= p.last) {
            // Within the part, or across an end of it: it takes in the
            // change, and is chosen again when that makes it too long.
            p.first = std::min(p.first, change.from);
            p.last = std::max(p.last, change.oldEnd) + change.delta;
        }
    }
    p.textLength += change.delta;
    p.leftPos = p.leftPos >= 0 ? follow(p.leftPos) : -1;
    p.layout.reset();
}

const LongTextDisplay::Part& LongTextDisplay::current(bool painting)
{
    const QString& text = field_.text_.text();
    const FieldText::Caret caret = field_.text_.caret();
    if (!part_)
        part_ = std::make_unique<Part>();
    Part& p = *part_;
    const qsizetype length = text.size();

    const bool cutBefore = p.first > 0;
    const bool cutAfter = p.last < length;
    const bool valid = p.first >= 0 && p.textLength == length && p.last <= length && p.last - p.first <= kLongestPart;
    const bool caretWellInside = p.first <= caret.pos && caret.pos <= p.last
                                 && (!cutBefore || caret.pos >= p.first + kKeepFromEdge)
                                 && (!cutAfter || caret.pos <= p.last - kKeepFromEdge);
    // Between paints the part stays wherever the caret went, as the view does.
    const bool keep = valid && (caretWellInside || !painting);
    if (!keep) {
        p.first = textboundaries::offSurrogatePair(text, caret.pos - kReach);
        p.last = textboundaries::offSurrogatePair(text, caret.pos + kReach);
        p.textLength = length;
        p.layout.reset();
    }
    const bool scrolls = painting || !p.layout;
    if (!p.layout) {
        p.rightToLeft = textboundaries::readsRightToLeft(text);
        p.layout = std::make_unique<QTextLayout>(textboundaries::shown(QStringView(text).mid(p.first, p.last - p.first)),
                                                 field_.font());
        QTextOption option;
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(p.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        p.layout->setTextOption(option);
        p.layout->setCacheEnabled(true);
        p.layout->beginLayout();
        QTextLine line = p.layout->createLine();
        line.setLineWidth(std::numeric_limits<int>::max() / 256);
        line.setPosition(QPointF(0, 0));
        p.layout->endLayout();
        // The scroll goes on from where the view's left edge stood, when
        // that is in the new part; a view that stood left of it (or the
        // view of a new text, at its start) sends the caret to the right
        // edge, one that stood right of it to the left edge.
        // (Right to left, the line's left end is the text's end.)
        const bool fromLineStart = p.rightToLeft ? p.last == length : p.first == 0;
        const bool viewBefore = p.leftPos < p.first;   // before the part in the text
        const bool viewLeft = p.rightToLeft ? !viewBefore : viewBefore;
        if (fromLineStart && p.scrolledFromStart)
            ;   // the same line as before from its start: the scroll stays, in pixels, as in the line edit
        else if (p.leftPos >= p.first && p.leftPos <= p.last)
            p.hscroll = line.cursorToX(int(p.leftPos - p.first)) + p.leftOffset;
        else if (p.leftPos < 0 && fromLineStart)
            p.hscroll = 0;
        else if (p.leftPos < 0 || viewLeft)
            p.hscroll = std::numeric_limits<int>::min();
        else
            p.hscroll = std::numeric_limits<int>::max();
    }

    // Where the line stands: the line edit's contents, less its text margins
    // and its own room around the text, with the line as high as the font.
    QStyleOptionFrame option;
    field_.initStyleOption(&option);
    const QRect contents = field_.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field_)
                               .marginsRemoved(field_.textMargins());
    const QRect room = contents.adjusted(kSideRoom, kTopRoom, -kSideRoom, -kTopRoom);
    const QFontMetrics metrics(field_.font());
    const int lineHeight = metrics.height();
    int top = room.top();
    const Qt::Alignment alignment = QStyle::visualAlignment(p.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight,
                                                            field_.alignment());
    if (alignment & Qt::AlignVCenter)
        top += (room.height() - lineHeight + 1) / 2;
    else if (alignment & Qt::AlignBottom)
        top += room.height() - lineHeight;
    p.lineRect = QRect(room.left(), top, room.width(), lineHeight);

    // The scroll, by the line edit's rule: the caret stays in view, moving
    // the text as little as it can; a text that fits stands by the field's
    // alignment; a scrolled text leaves no room after its end. Like the
    // line edit, the field scrolls when it paints: a click before the next
    // paint lands on the text as it was last shown.
    const QTextLine line = p.layout->lineAt(0);
    if (!scrolls)
        return p;
    const int width = room.width();
    const int caretX = qRound(line.cursorToX(int(caret.pos - p.first)));
    const int used = qRound(line.naturalTextWidth()) + 1;
    const bool whole = p.first == 0 && p.last == length;
    if (whole && used <= width) {
        if (alignment & Qt::AlignRight)
            p.hscroll = -(width - used - 1);
        else if (alignment & Qt::AlignHCenter)
            p.hscroll = -((width - used) / 2);
        else
            p.hscroll = 0;
    } else {
        // The scrolls that show the caret run from the one that puts it at
        // the right edge to the one that puts it at the left edge.
        const double caretAtRight = caretX - width + 1;
        const double caretAtLeft = caretX;
        const bool endsLine = p.rightToLeft ? p.first == 0 : p.last == length;
        if (p.hscroll < caretAtRight || p.hscroll > caretAtLeft)
            p.hscroll = std::clamp(p.hscroll, caretAtRight, caretAtLeft);
        else if (endsLine)
            p.hscroll = std::min(p.hscroll, double(used - width + 1));
    }
    p.scrolledFromStart = p.rightToLeft ? p.last == length : p.first == 0;
    // What stands at the view's left edge, for the next part.
    const int atLeft = line.xToCursor(std::max(0.0, p.hscroll), QTextLine::CursorOnCharacter);
    p.leftPos = p.first + atLeft;
    p.leftOffset = p.hscroll - line.cursorToX(atLeft);
    return p;
}

void LongTextDisplay::paint()
{
    const Part& p = current(true);
    QPainter painter(&field_);
    QStyleOptionFrame option;
    field_.initStyleOption(&option);
    field_.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &field_);

    const QRect contents = field_.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field_)
                               .marginsRemoved(field_.textMargins());
    painter.setClipRect(contents);
    const QPalette& palette = field_.palette();
    painter.setPen(palette.color(QPalette::Text));
    const QPointF topLeft(p.lineRect.left() - p.hscroll, p.lineRect.top());

    QList<QTextLayout::FormatRange> selections;
    const FieldText::Caret caret = field_.text_.caret();
    if (caret.hasSelection()) {
        const qsizetype from = std::clamp(caret.selectionStart() - p.first, qsizetype(0), p.last - p.first);
        const qsizetype to = std::clamp(caret.selectionEnd() - p.first, qsizetype(0), p.last - p.first);
        if (to > from) {
            QTextLayout::FormatRange range;
            range.start = int(from);
            range.length = int(to - from);
            range.format.setBackground(palette.brush(QPalette::Highlight));
            range.format.setForeground(palette.brush(QPalette::HighlightedText));
            selections.append(range);
        }
    }
    p.layout->draw(&painter, topLeft, selections, contents);
    if (field_.hasFocus() && field_.caretShown_ && !field_.isReadOnly()) {
        const int caretWidth = field_.style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, &field_);
        p.layout->drawCursor(&painter, topLeft, int(caret.pos - p.first), caretWidth);
    }
}

qsizetype LongTextDisplay::positionAt(const QPoint& point)
{
    const Part& p = current(false);
    const QTextLine line = p.layout->lineAt(0);
    const double x = point.x() - p.lineRect.left() + p.hscroll;
    return p.first + line.xToCursor(x, QTextLine::CursorBetweenCharacters);
}

QRect LongTextDisplay::caretRect()
{
    const Part& p = current(false);
    const QTextLine line = p.layout->lineAt(0);
    const double x = line.cursorToX(int(field_.text_.caret().pos - p.first)) - p.hscroll + p.lineRect.left();
    return QRect(int(x), p.lineRect.top(), 1, p.lineRect.height());
}

} // namespace platform
