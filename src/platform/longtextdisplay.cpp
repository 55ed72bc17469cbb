#include "platform/longtextdisplay.h"

#include "platform/editfield.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Qt's line edit keeps its text this far from the contents' left and right
// edges, and one pixel from the top or bottom when aligned there.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// Where a part of the text begins or ends near pos: after (before) a space
// close by, so that no word is shaped cut in two, and never inside a
// surrogate pair.
int cutBefore(const QString& text, int pos)
{
    for (int k = pos; k > 0 && k > pos - 64; --k) {
        if (text.at(k - 1).isSpace())
            return k;
    }
    if (pos > 0 && pos < text.size() && text.at(pos).isLowSurrogate())
        --pos;
    return pos;
}

int cutAfter(const QString& text, int pos)
{
    const int n = int(text.size());
    for (int k = pos; k < n && k < pos + 64; ++k) {
        if (text.at(k).isSpace())
            return k;
    }
    if (pos > 0 && pos < n && text.at(pos).isLowSurrogate())
        ++pos;
    return pos;
}

// Far beyond any field's width, within int on either side.
constexpr int kFar = std::numeric_limits<int>::max() / 4;

} // namespace

std::unique_ptr<QTextLayout> LongTextDisplay::layoutOf(const QString& text, int first, int last) const
{
    QString part = text.mid(first, last - first);
    // Shown as the line edit shows its text: control characters as spaces.
    for (QChar& c : part) {
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    auto layout = std::make_unique<QTextLayout>(part, field_.font());
    QTextOption option;
    option.setTextDirection(field_.editing_.layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

void LongTextDisplay::frame(View& v) const
{
    QStyleOptionFrame panel;
    field_.initStyleOption(&panel);
    v.contents = field_.style()
                     ->subElementRect(QStyle::SE_LineEditContents, &panel, &field_)
                     .marginsRemoved(field_.textMargins());
    const QRect& r = v.contents;
    const int height = field_.fontMetrics().height();
    const Qt::Alignment align = QStyle::visualAlignment(field_.editing_.layoutDirection(), field_.alignment());
    int top = r.y() + (r.height() - height + 1) / 2;
    if (align & Qt::AlignBottom)
        top = r.y() + r.height() - height - kVerticalMargin;
    else if (align & Qt::AlignTop)
        top = r.y() + kVerticalMargin;
    v.line = QRect(r.x() + kHorizontalMargin, top, r.width() - 2 * kHorizontalMargin, height);
}

std::unique_ptr<LongTextDisplay::View> LongTextDisplay::view() const
{
    auto v = std::make_unique<View>();
    frame(*v);
    const QString text = field_.text();
    const int n = int(text.size());
    const int caret = field_.cursorPosition();

    // The part drawn last, while the caret keeps well inside it; else a new
    // one with far more characters on either side of the caret than the
    // field shows.
    const int around = std::max(1024, 4 * field_.width());
    const int margin = around / 2;
    int first = first_;
    int last = n - tail_;
    const bool kept = first_ >= 0 && first <= last && first <= caret && caret <= last
                      && (first == 0 || caret - first >= margin) && (last == n || last - caret >= margin);
    if (!kept) {
        first = cutBefore(text, std::max(0, caret - around));
        last = cutAfter(text, std::min(n, caret + around));
    }
    v->first = first;
    v->last = last;
    v->layout = layoutOf(text, first, last);
    const QTextLine line = v->layout->lineAt(0);

    // Scrolled as Qt's line edit scrolls: from where the last paint stood,
    // only as far as keeps the caret in view. A new part carries that over
    // through a character it shares with the last one; a caret that went
    // far off comes into view at the edge it went out by.
    int hscroll = hscroll_;
    if (first_ < 0) {
        hscroll = 0;
    } else if (!kept) {
        const int oldFirst = std::min(first_, n);
        const int oldLast = std::max(oldFirst, std::min(n - tail_, n));
        const int shared = std::max(first, oldFirst);
        if (shared < std::min(last, oldLast)) {
            const auto old = layoutOf(text, oldFirst, oldLast);
            hscroll += qRound(line.cursorToX(shared - first)) - qRound(old->lineAt(0).cursorToX(shared - oldFirst));
        } else {
            hscroll = first >= oldLast ? -kFar : kFar;
        }
    }
    const int width = v->line.width();
    const int caretX = qRound(line.cursorToX(caret - first));
    // Qt's line edit measures the whole line; beyond the part it is far
    // longer than the field.
    const int used = last == n ? qRound(line.naturalTextWidth()) + 1 : kFar * 2;
    const Qt::Alignment align = QStyle::visualAlignment(field_.editing_.layoutDirection(), field_.alignment());
    if (first == 0 && last == n && used <= width) {
        switch (align & ~(Qt::AlignAbsolute | Qt::AlignVertical_Mask)) {
        case Qt::AlignRight:
            hscroll = used - width + 1;
            break;
        case Qt::AlignHCenter:
            hscroll = (used - width) / 2;
            break;
        default:
            hscroll = 0;
            break;
        }
    } else if (caretX - hscroll >= width) {
        hscroll = caretX - width + 1;
    } else if (caretX - hscroll < 0 && hscroll < used) {
        hscroll = caretX;
    } else if (used - hscroll < width) {
        hscroll = used - width + 1;
    } else if (first == 0) {
        hscroll = std::max(0, hscroll);
    }
    v->hscroll = hscroll;
    return v;
}

void LongTextDisplay::paint()
{
    QPainter p(&field_);
    QStyleOptionFrame panel;
    field_.initStyleOption(&panel);
    field_.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, &field_);

    const std::unique_ptr<View> v = view();
    first_ = v->first;
    tail_ = int(field_.text().size()) - v->last;
    hscroll_ = v->hscroll;
    p.setClipRect(v->contents);
    const QTextLine line = v->layout->lineAt(0);
    const QPoint topLeft =
        v->line.topLeft() - QPoint(v->hscroll, qRound(line.ascent()) - field_.fontMetrics().ascent());
    const QPalette palette = field_.palette();
    p.setPen(palette.text().color());

    QList<QTextLayout::FormatRange> selections;
    if (field_.hasSelectedText()) {
        const int from = std::max(field_.selectionStart(), v->first);
        const int to = std::min(field_.selectionEnd(), v->last);
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = from - v->first;
            range.length = to - from;
            range.format.setBackground(palette.brush(QPalette::Highlight));
            range.format.setForeground(palette.brush(QPalette::HighlightedText));
            selections << range;
        }
    }
    v->layout->draw(&p, topLeft, selections, v->contents);
    // The caret as Qt's line edit shows it (without its blink): in a
    // focused field, over a selection only where the style blinks it there.
    if (field_.hasFocus() && !field_.isReadOnly()
        && (!field_.hasSelectedText()
            || field_.style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, &field_)))
        v->layout->drawCursor(&p, topLeft, field_.cursorPosition() - v->first,
                              field_.style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, &field_));
}

int LongTextDisplay::positionAt(const QPoint& point) const
{
    const QString text = field_.text();
    const int n = int(text.size());
    std::unique_ptr<View> v;
    if (first_ < 0 || first_ > n - tail_) {
        v = view();   // not drawn yet: as it would be drawn now
    } else {
        // As Qt's line edit maps the mouse: on the text as it is now,
        // scrolled as the last paint scrolled it.
        v = std::make_unique<View>();
        frame(*v);
        v->first = first_;
        v->last = n - tail_;
        v->hscroll = hscroll_;
        v->layout = layoutOf(text, v->first, v->last);
    }
    const int x = point.x() - v->line.x() + v->hscroll;
    return v->first + v->layout->lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
}

} // namespace platform
