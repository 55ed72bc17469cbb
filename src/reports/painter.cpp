/*
 * Implements the recording painter's storage: each call is kept as a compact record, texts are
 * joined in one buffer, and fonts are stored once each in a list. These are expanded back into Ops
 * on request, and the file also holds the clamp used for every drawing coordinate.
 */
#include "reports/painter.h"

#include <algorithm>
#include <cmath>

namespace reports {

Painter::~Painter() = default;

void RecordingPainter::setFont(const QString& name, int size)
{
    // Setting the font already in force adds nothing.
    if (font_ >= 0 && fonts_[font_] == std::pair(name, size))
        return;
    const auto found = std::find(fonts_.cbegin(), fonts_.cend(), std::pair(name, size));
    // Gives the found font's index, or the index the font is about to be appended at.
    font_ = int(found - fonts_.cbegin());
    if (found == fonts_.cend())
        fonts_.append({name, size});
}

void RecordingPainter::drawText(int x, int y, const QString& text)
{
    // The start is the buffer's length before appending: after "ab", drawing "cde" records start
    // 2, length 3.
    add(Kind::Text, x, y, 0, 0, texts_.size(), text.size());
    texts_ += text;
}

void RecordingPainter::reserve(qsizetype calls, qsizetype textCharacters)
{
    calls_.reserve(std::size_t(calls));
    texts_.reserve(textCharacters);
}

RecordingPainter::Op RecordingPainter::expand(const Call& c) const
{
    // A call with no font (-1) keeps an empty font name and size 0.
    Op op{c.kind, c.page, c.x, c.y, c.width, c.height, texts_.mid(c.textStart, c.textLength), c.colour, {}, 0};
    if (c.font >= 0) {
        op.fontName = fonts_[c.font].first;
        op.fontSize = fonts_[c.font].second;
    }
    return op;
}

QList<RecordingPainter::Op> RecordingPainter::ops() const
{
    QList<Op> out;
    out.reserve(count());
    for (const Call& c : calls_)
        out.append(expand(c));
    return out;
}

QList<RecordingPainter::Op> RecordingPainter::ops(Kind kind) const
{
    QList<Op> out;
    for (const Call& c : calls_)
        if (c.kind == kind)
            out.append(expand(c));
    return out;
}

int toDrawingUnits(double value)
{
    constexpr double kLimit = 10000000.0;
    if (std::isnan(value))
        return 0;
    // Examples: 12.9 gives 12, -12.9 gives -12, and 1e12 gives 10,000,000.
    if (value > kLimit)
        return int(kLimit);
    if (value < -kLimit)
        return -int(kLimit);
    return int(std::trunc(value));
}

} // namespace reports
