#include "platform/textboundaries.h"

#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <string_view>

namespace platform::textboundaries {

namespace {

bool shownAsSpace(char16_t u)
{
    return (u < 0x20 && u != u'\t') || u == 0x2028 || u == 0x2029;
}

// ---- words ----

enum class WordClass { Space, Separator, Word };

// The ASCII characters a word move treats as separators. Everything else
// that is not white space, the underscore and all non-ASCII punctuation
// included, belongs to words.
constexpr std::u16string_view kSeparators = u"!\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~";

constexpr std::array<WordClass, 0x80> kAsciiClasses = [] {
    std::array<WordClass, 0x80> classes{};
    classes.fill(WordClass::Word);
    for (char16_t u = 0; u <= 0x20; ++u) // control characters, tab, space
        classes[u] = WordClass::Space;
    for (char16_t u : kSeparators)
        classes[u] = WordClass::Separator;
    return classes;
}();

WordClass wordClass(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return kAsciiClasses[u];
    // The line and paragraph separators, shown as spaces, are spaces too.
    return c.isSpace() ? WordClass::Space : WordClass::Word;
}

// ---- characters ----

// A character shown as a printable ASCII character, a space or a tab. Two
// of them side by side always have a cursor position between them, whatever
// the rest of the text holds.
bool plainAscii(char16_t u)
{
    return (u >= 0x20 && u < 0x7f) || u == u'\t' || shownAsSpace(u);
}

// Letters a window may be cut between. Each begins a cluster that nothing
// before it joins (no mark, joiner or indicator does), and has a script of
// its own, which the digits, punctuation, spaces and emoji after it take on.
// So between two of them the cursor positions on either side depend on
// nothing on the other side, provided the window keeps the whole text's
// direction (and see window() for explicit embeddings). A cut next to a
// digit, a space or an emoji could change the script those take, and with
// it their clusters: after a Thai letter, even the two halves of an emoji's
// surrogate pair are two cursor positions.
bool anchorLetter(char16_t u)
{
    if (u < 0x80)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
    const bool listed = (u >= 0x00c0 && u <= 0x024f)     // Latin
                                || (u >= 0x0391 && u <= 0x03c9)  // Greek
                                || (u >= 0x0410 && u <= 0x044f)  // Cyrillic
                                || (u >= 0x05d0 && u <= 0x05ea)  // Hebrew
                                || (u >= 0x0621 && u <= 0x064a && u != 0x0640) // Arabic, not the tatweel
                                || (u >= 0x0915 && u <= 0x0939)  // Devanagari consonants
                                || (u >= 0x0e01 && u <= 0x0e2e)  // Thai consonants
                                || (u >= 0x3041 && u <= 0x3096)  // Hiragana
                                || (u >= 0x30a1 && u <= 0x30fa)  // Katakana
                                || (u >= 0x4e00 && u <= 0x9fff)  // CJK ideographs
                                || (u >= 0xac00 && u <= 0xd7a3); // Hangul syllables
    return listed && QChar::isLetter(char32_t(u));
}

// Whether a window may begin or end at pos.
bool isCut(const QChar* s, qsizetype length, qsizetype pos)
{
    return pos == 0 || pos == length || (anchorLetter(s[pos - 1].unicode()) && anchorLetter(s[pos].unicode()));
}

// Zero-width joiners and the like (bidi class BN) take their level from the
// characters around them, and a level change splits a cluster; an explicit
// embedding, override or isolate opened anywhere before a window changes
// those levels. Where the window holds such a character and the text before
// it holds such an opening, the window starts at the text's start.
bool holdsBoundaryNeutral(QStringView stretch)
{
    for (qsizetype i = 0; i < stretch.size(); ++i) {
        char32_t c = stretch[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < stretch.size() && stretch[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), stretch[++i].unicode());
        if (!(c < 0x10000 && shownAsSpace(char16_t(c))) && QChar::direction(c) == QChar::DirBN)
            return true;
    }
    return false;
}

bool holdsExplicitDirection(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069);
    });
}

struct Window {
    qsizetype from;
    qsizetype to;
};

// How far from the position a window looks for its cuts. A text with no
// two listed letters side by side over such a stretch (megabytes of emoji
// and spaces alone, say) is cut there all the same, so that an arrow key
// lays out at most about half a million characters (some milliseconds)
// and not the whole text (seconds). Only what decides a cursor position
// from that far would differ: a cluster of more than this many characters,
// or the pairing of a run of more regional indicators.
constexpr qsizetype kFarthestCut = 256 * 1024;

// The stretch of text around pos, reaching at least one character past it
// on each side (short of the text's ends), whose layout has the same cursor
// positions as the whole text's layout.
Window window(const QString& text, qsizetype pos)
{
    const QChar* s = text.constData();
    const qsizetype length = text.size();
    Window w{std::max<qsizetype>(pos - 1, 0), std::min(pos + 1, length)};
    const qsizetype farthestBack = offSurrogatePair(text, pos - kFarthestCut);
    const qsizetype farthestOn = offSurrogatePair(text, pos + kFarthestCut);
    while (w.from > farthestBack && !isCut(s, length, w.from))
        --w.from;
    while (w.to < farthestOn && !isCut(s, length, w.to))
        ++w.to;
    if (w.from > 0 && holdsBoundaryNeutral(QStringView(text).mid(w.from, w.to - w.from))
        && holdsExplicitDirection(QStringView(text).first(w.from)))
        w.from = 0;
    return w;
}

qsizetype fromLayout(const QString& text, qsizetype pos, bool forward)
{
    const Window w = window(text, pos);
    QTextLayout layout(shown(QStringView(text).mid(w.from, w.to - w.from)));
    // The whole text's direction, which its first strong letter sets and
    // which a window might not contain.
    QTextOption option;
    option.setTextDirection(readsRightToLeft(text) ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    const int local = int(pos - w.from);
    return w.from
           + (forward ? layout.nextCursorPosition(local, QTextLayout::SkipCharacters)
                      : layout.previousCursorPosition(local, QTextLayout::SkipCharacters));
}

} // namespace

QString shown(QStringView text)
{
    QString s = text.toString();
    for (QChar& c : s)
        if (shownAsSpace(c.unicode()))
            c = QLatin1Char(' ');
    return s;
}

qsizetype nextCharacter(const QString& text, qsizetype pos)
{
    const qsizetype length = text.size();
    pos = std::clamp<qsizetype>(pos, 0, length);
    if (pos == length)
        return length;
    if (plainAscii(text.at(pos).unicode()) && (pos + 1 == length || plainAscii(text.at(pos + 1).unicode())))
        return pos + 1;
    return fromLayout(text, pos, true);
}

qsizetype previousCharacter(const QString& text, qsizetype pos)
{
    pos = std::clamp<qsizetype>(pos, 0, text.size());
    if (pos == 0)
        return 0;
    if (plainAscii(text.at(pos - 1).unicode()) && (pos == 1 || plainAscii(text.at(pos - 2).unicode())))
        return pos - 1;
    return fromLayout(text, pos, false);
}

qsizetype nextWord(const QString& text, qsizetype pos)
{
    const QChar* s = text.constData();
    const qsizetype length = text.size();
    pos = std::clamp<qsizetype>(pos, 0, length);
    if (pos == length)
        return length;
    const WordClass run = wordClass(s[pos]);
    if (run != WordClass::Space)
        while (pos < length && wordClass(s[pos]) == run)
            ++pos;
    while (pos < length && wordClass(s[pos]) == WordClass::Space)
        ++pos;
    return pos;
}

qsizetype previousWord(const QString& text, qsizetype pos)
{
    const QChar* s = text.constData();
    pos = std::clamp<qsizetype>(pos, 0, text.size());
    while (pos > 0 && wordClass(s[pos - 1]) == WordClass::Space)
        --pos;
    if (pos > 0) {
        const WordClass run = wordClass(s[pos - 1]);
        while (pos > 0 && wordClass(s[pos - 1]) == run)
            --pos;
    }
    return pos;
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
