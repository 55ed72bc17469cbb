#include "platform/textboundaries.h"

#include <QTextLayout>

#include <algorithm>

namespace platform::textboundaries {

namespace {

bool shownAsSpace(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || u == 0x2028 || u == 0x2029;
}

// Characters laid out on each side of the position at first, and how far
// from the window's cut an answer must lie to be the same as over the whole
// text (the Unicode rules look only a few characters around a boundary).
constexpr qsizetype kFirstWindow = 256;
constexpr qsizetype kSafeFromCut = 32;

// Asks the layout of a window of the text for the cursor position next to
// pos, growing the window until the answer does not depend on where it was
// cut.
qsizetype boundary(const QString& text, qsizetype pos, bool forward, QTextLayout::CursorMode mode)
{
    const qsizetype length = text.size();
    pos = std::clamp<qsizetype>(pos, 0, length);
    for (qsizetype reach = kFirstWindow;; reach *= 4) {
        const qsizetype from = std::max<qsizetype>(0, pos - reach);
        const qsizetype to = std::min(length, pos + reach);
        QTextLayout layout(shown(QStringView(text).mid(from, to - from)));
        const int local = int(pos - from);
        const qsizetype found =
            from + (forward ? layout.nextCursorPosition(local, mode) : layout.previousCursorPosition(local, mode));
        const bool cutBefore = from > 0;
        const bool cutAfter = to < length;
        const bool safe = forward ? (!cutAfter || found < to - kSafeFromCut) : (!cutBefore || found > from + kSafeFromCut);
        if (safe)
            return found;
    }
}

} // namespace

QString shown(QStringView text)
{
    QString s = text.toString();
    for (QChar& c : s)
        if (shownAsSpace(c))
            c = QLatin1Char(' ');
    return s;
}

qsizetype nextCharacter(const QString& text, qsizetype pos)
{
    return boundary(text, pos, true, QTextLayout::SkipCharacters);
}

qsizetype previousCharacter(const QString& text, qsizetype pos)
{
    return boundary(text, pos, false, QTextLayout::SkipCharacters);
}

qsizetype nextWord(const QString& text, qsizetype pos)
{
    return boundary(text, pos, true, QTextLayout::SkipWords);
}

qsizetype previousWord(const QString& text, qsizetype pos)
{
    return boundary(text, pos, false, QTextLayout::SkipWords);
}

std::pair<qsizetype, qsizetype> wordAt(const QString& text, qsizetype pos)
{
    pos = std::clamp<qsizetype>(pos, 0, text.size());
    const qsizetype start = previousWord(text, std::min(pos + 1, text.size()));
    qsizetype end = nextWord(text, pos);
    while (end > pos && text.at(end - 1).isSpace())
        --end;
    return {start, end};
}

qsizetype offSurrogatePair(const QString& text, qsizetype pos)
{
    pos = std::clamp<qsizetype>(pos, 0, text.size());
    if (pos > 0 && pos < text.size() && text.at(pos).isLowSurrogate() && text.at(pos - 1).isHighSurrogate())
        --pos;
    return pos;
}

bool readsRightToLeft(const QString& text)
{
    return text.isRightToLeft();
}

} // namespace platform::textboundaries
