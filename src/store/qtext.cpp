#include "store/qtext.h"

#include <cstdint>
#include <cstring>

namespace {

// A code unit that begins a surrogate pair with the one after it.
bool pairAt(const char16_t* in, qsizetype k, qsizetype n)
{
    return QChar::isHighSurrogate(in[k]) && k + 1 < n && QChar::isLowSurrogate(in[k + 1]);
}

bool isSurrogate(char16_t c)
{
    return (c & 0xf800) == 0xd800;
}

// How many bytes the text takes as UTF-8. The first loop counts every unit
// as one byte, one more from U+0080 and one more again from U+0800, with no
// branch, so the compiler runs it many units at a time; surrogates, which it
// counted as three bytes each, are put right afterwards: a pair takes four
// bytes, not six, and a unit without its other half one ('?'), not three.
std::size_t utf8Size(const char16_t* in, qsizetype n)
{
    std::size_t size = std::size_t(n);
    std::size_t surrogates = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = in[k];
        size += std::size_t(c >= 0x80) + std::size_t(c >= 0x800);
        surrogates += std::size_t(isSurrogate(c));
    }
    for (qsizetype k = 0; surrogates > 0 && k < n; ++k) {
        if (!isSurrogate(in[k]))
            continue;
        size -= 2;
        --surrogates;
        if (pairAt(in, k, n)) {
            ++k;
            --surrogates;
        }
    }
    return size;
}

// Whether the eight units from in are all ASCII.
bool eightAscii(const char16_t* in)
{
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, in, sizeof a);
    std::memcpy(&b, in + 4, sizeof b);
    return ((a | b) & 0xff80ff80ff80ff80ull) == 0;
}

} // namespace

std::string toBytes(const QString& text)
{
    const char16_t* in = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    // Sized once, exactly, so that the bytes are written where they stay.
    std::string out(utf8Size(in, n), '\0');
    char* o = out.data();
    std::size_t w = 0;
    qsizetype k = 0;
    while (k < n) {
        // Most of a text is ASCII: eight units at a time, one byte each.
        while (k + 8 <= n && eightAscii(in + k)) {
            for (int i = 0; i < 8; ++i)
                o[w + i] = char(in[k + i]);
            w += 8;
            k += 8;
        }
        if (k == n)
            break;
        const char16_t c = in[k];
        if (c < 0x80) {
            o[w++] = char(c);
        } else if (c < 0x800) {
            o[w++] = char(0xc0 | (c >> 6));
            o[w++] = char(0x80 | (c & 0x3f));
        } else if (pairAt(in, k, n)) {
            const char32_t u = QChar::surrogateToUcs4(c, in[++k]);
            o[w++] = char(0xf0 | (u >> 18));
            o[w++] = char(0x80 | ((u >> 12) & 0x3f));
            o[w++] = char(0x80 | ((u >> 6) & 0x3f));
            o[w++] = char(0x80 | (u & 0x3f));
        } else if (isSurrogate(c)) {
            o[w++] = '?';
        } else {
            o[w++] = char(0xe0 | (c >> 12));
            o[w++] = char(0x80 | ((c >> 6) & 0x3f));
            o[w++] = char(0x80 | (c & 0x3f));
        }
        ++k;
    }
    return out;
}
