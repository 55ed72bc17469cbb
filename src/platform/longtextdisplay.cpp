#include "platform/longtextdisplay.h"

#include "platform/textboundaries.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// The part laid out reaches this many characters on each side of the caret
// when it is chosen, and is chosen again when the caret comes within
// kKeepFromEdge of one of its cut ends, or when edits make it longer than
// kLongestPart: a few thousand characters, far more than a field shows, and
// always few enough to lay out at every paint.
constexpr qsizetype kReach = 2048;
constexpr qsizetype kKeepFromEdge = 512;
constexpr qsizetype kLongestPart = 3 * kReach;
// The room Qt's line edit leaves between its contents rectangle and the
// text: two pixels at each side, one above and one below.
constexpr int kSideRoom = 2;
constexpr int kTopRoom = 1;

} // namespace

LongTextDisplay::LongTextDisplay(QLineEdit& field, const FieldText& text) : field_(field), text_(text) {}

LongTextDisplay::~LongTextDisplay() = default;

void LongTextDisplay::reset()
{
    chosen_ = false;
    part_ = Part{};
    view_ = View{};
}

void LongTextDisplay::edited(const FieldText::Change& change)
{
    if (!chosen_ || change.from < 0)
        return;
    // The character at the view's left edge follows the text. One in the
    // changed span goes to where the span begins, the edge standing as many
    // pixels from there as it stood before (when the span was drawn): so a
    // view over text that an Undo or a deletion took away stands where that
    // text stood, past what is left, as the line edit's view does.
    qsizetype& left = view_.leftCharacter;
    if (left > change.from) {
        if (left >= change.oldEnd) {
            left += change.delta;
        } else {
            if (part_.layout && change.from >= part_.first && left <= part_.last)
                view_.intoLeftCharacter += line().cursorToX(int(left - part_.first))
                                           - line().cursorToX(int(change.from - part_.first));
            left = change.from;
        }
    }
    if (change.oldEnd <= part_.first) {
        // Wholly before the part: the part moves with its characters.
        part_.first += change.delta;
        part_.last += change.delta;
    } else if (change.from <= part_.last) {
        // Within the part, or across an end of it: it takes in the change,
        // and is chosen again when that makes it too long.
        part_.first = std::min(part_.first, change.from);
        part_.last = std::max(part_.last, change.oldEnd) + change.delta;
    }
    part_.textLength += change.delta;
    part_.layout.reset();
}

bool LongTextDisplay::partHolds() const
{
    return chosen_ && part_.textLength == text_.text().size() && part_.last <= part_.textLength
           && part_.last - part_.first <= kLongestPart;
}

bool LongTextDisplay::caretWellInside() const
{
    const qsizetype caret = text_.caret().pos;
    const bool cutBefore = part_.first > 0;
    const bool cutAfter = part_.last < part_.textLength;
    return part_.first <= caret && caret <= part_.last && (!cutBefore || caret >= part_.first + kKeepFromEdge)
           && (!cutAfter || caret <= part_.last - kKeepFromEdge);
}

void LongTextDisplay::choosePartAroundCaret()
{
    const QString& text = text_.text();
    const qsizetype caret = text_.caret().pos;
    part_.first = textboundaries::offSurrogatePair(text, caret - kReach);
    part_.last = textboundaries::offSurrogatePair(text, caret + kReach);
    part_.textLength = text.size();
    part_.layout.reset();
    chosen_ = true;
}

LongTextDisplay::Entry LongTextDisplay::layOut()
{
    const QString& text = text_.text();
    Part& p = part_;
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

    // The line's left end is the text's start, or its end right to left.
    const bool beginsLine = p.rightToLeft ? p.last == p.textLength : p.first == 0;
    const qsizetype left = view_.leftCharacter;
    if (beginsLine && view_.countsFromLineStart)
        return Entry::Kept;
    if (left >= p.first && left <= p.last)
        return Entry::AtLeftCharacter;
    if (left < 0 && beginsLine)
        return Entry::LineStart;
    // The view stood outside the part (or there was none yet): the caret
    // comes in at the edge on the side the view stood.
    const bool viewBeforePart = left < p.first;
    const bool viewLeftOfPart = p.rightToLeft ? !viewBeforePart : viewBeforePart;
    return left < 0 || viewLeftOfPart ? Entry::CaretAtRightEdge : Entry::CaretAtLeftEdge;
}

QRect LongTextDisplay::lineRect(const QStyleOptionFrame& option) const
{
    const QRect contents = field_.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field_)
                               .marginsRemoved(field_.textMargins());
    const QRect room = contents.adjusted(kSideRoom, kTopRoom, -kSideRoom, -kTopRoom);
    const int lineHeight = QFontMetrics(field_.font()).height();
    const Qt::Alignment alignment = QStyle::visualAlignment(part_.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight,
                                                            field_.alignment());
    int top = room.top();
    if (alignment & Qt::AlignVCenter)
        top += (room.height() - lineHeight + 1) / 2;
    else if (alignment & Qt::AlignBottom)
        top += room.height() - lineHeight;
    return QRect(room.left(), top, room.width(), lineHeight);
}

void LongTextDisplay::scrollToCaret(Entry entry, const QStyleOptionFrame& option)
{
    const Part& p = part_;
    const QTextLine l = line();
    const int width = std::max(1, lineRect(option).width());
    const int caretX = qRound(l.cursorToX(int(text_.caret().pos - p.first)));
    const int used = qRound(l.naturalTextWidth()) + 1;
    // The view shows the caret anywhere from the scroll that puts it at the
    // view's right edge to the one that puts it at the left edge.
    const double caretAtRight = caretX - width + 1;
    const double caretAtLeft = caretX;
    double& scroll = view_.scroll;
    switch (entry) {
    case Entry::Kept: break;
    case Entry::AtLeftCharacter: scroll = l.cursorToX(int(view_.leftCharacter - p.first)) + view_.intoLeftCharacter; break;
    case Entry::LineStart: scroll = 0; break;
    case Entry::CaretAtRightEdge: scroll = caretAtRight; break;
    case Entry::CaretAtLeftEdge: scroll = caretAtLeft; break;
    }
    const Qt::Alignment alignment = QStyle::visualAlignment(p.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight,
                                                            field_.alignment());
    const bool whole = p.first == 0 && p.last == p.textLength;
    if (whole && used <= width) {
        // A text that fits stands where the field's alignment puts it.
        if (alignment & Qt::AlignRight)
            scroll = -(width - used - 1);
        else if (alignment & Qt::AlignHCenter)
            scroll = -((width - used) / 2);
        else
            scroll = 0;
    } else {
        // The view moves only as far as the caret needs to show: a caret
        // right of the view comes in at its right edge, one left of it at
        // its left edge. But a view that stands wholly past the line's end
        // (an Undo or a deletion took the text it showed), and one in which
        // the line ends before the right edge, moves back until the line's
        // end stands at the right edge, with no empty room after it.
        const bool endsLine = p.rightToLeft ? p.first == 0 : p.last == p.textLength;
        const bool pastTheEnd = endsLine && scroll >= used;
        if (scroll < caretAtRight)
            scroll = caretAtRight;
        else if (scroll > caretAtLeft && !pastTheEnd)
            scroll = caretAtLeft;
        else if (endsLine)
            scroll = std::min(scroll, double(used - width + 1));
    }
    // What stands at the view's left edge, for the next part laid out.
    view_.countsFromLineStart = p.rightToLeft ? p.last == p.textLength : p.first == 0;
    const int atLeft = l.xToCursor(std::max(0.0, scroll), QTextLine::CursorOnCharacter);
    view_.leftCharacter = p.first + atLeft;
    view_.intoLeftCharacter = scroll - l.cursorToX(atLeft);
}

void LongTextDisplay::readyForPointing(const QStyleOptionFrame& option)
{
    // Between paints the part and the view stay as last drawn, wherever the
    // caret went meanwhile, so that a click lands on what the user saw.
    if (!partHolds())
        choosePartAroundCaret();
    if (!part_.layout)
        scrollToCaret(layOut(), option);
}

void LongTextDisplay::paint(const QStyleOptionFrame& option, bool caretShown)
{
    if (!partHolds() || !caretWellInside())
        choosePartAroundCaret();
    scrollToCaret(part_.layout ? Entry::Kept : layOut(), option);
    const Part& p = part_;

    QPainter painter(&field_);
    field_.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &field_);
    const QRect contents = field_.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field_)
                               .marginsRemoved(field_.textMargins());
    painter.setClipRect(contents);
    const QPalette& palette = field_.palette();
    painter.setPen(palette.color(QPalette::Text));
    const QRect rect = lineRect(option);
    const QPointF topLeft(rect.left() - view_.scroll, rect.top());

    QList<QTextLayout::FormatRange> selections;
    const FieldText::Caret caret = text_.caret();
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
    if (caretShown) {
        const int caretWidth = field_.style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, &field_);
        p.layout->drawCursor(&painter, topLeft, int(caret.pos - p.first), caretWidth);
    }
}

qsizetype LongTextDisplay::positionAt(const QPoint& point, const QStyleOptionFrame& option)
{
    readyForPointing(option);
    const double x = point.x() - lineRect(option).left() + view_.scroll;
    return part_.first + line().xToCursor(x, QTextLine::CursorBetweenCharacters);
}

QRect LongTextDisplay::caretRect(const QStyleOptionFrame& option)
{
    return rectAt(option, text_.caret().pos);
}

QRect LongTextDisplay::anchorRect(const QStyleOptionFrame& option)
{
    return rectAt(option, text_.caret().anchor);
}

QRect LongTextDisplay::rectAt(const QStyleOptionFrame& option, qsizetype pos)
{
    readyForPointing(option);
    const QRect rect = lineRect(option);
    const qsizetype inPart = std::clamp(pos, part_.first, part_.last) - part_.first;
    const double x = line().cursorToX(int(inPart)) - view_.scroll + rect.left();
    return QRect(int(x), rect.top(), 1, rect.height());
}

} // namespace platform
