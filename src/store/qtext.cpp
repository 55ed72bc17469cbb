#include "store/qtext.h"

namespace {

// A code unit that begins a surrogate pair with the one after it.
bool pairAt(const char16_t* in, qsizetype k, qsizetype n)
{
    return QChar::isHighSurrogate(in[k]) && k + 1 < n && QChar::isLowSurrogate(in[k + 1]);
}

} // namespace

std::string toBytes(const QString& text)
{
    const char16_t* in = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    // Most texts are ASCII: one byte a character, written as they are read.
    std::string out(std::size_t(n), '\0');
    char* o = out.data();
    qsizetype k = 0;
    while (k < n && in[k] < 0x80) {
        o[k] = char(in[k]);
        ++k;
    }
    if (k == n)
        return out;
    // The rest: its size first, then its bytes.
    std::size_t size = std::size_t(k);
    for (qsizetype j = k; j < n; ++j) {
        const char16_t c = in[j];
        if (c < 0x80 || (QChar::isSurrogate(c) && !pairAt(in, j, n)))
            size += 1;
        else if (c < 0x800)
            size += 2;
        else if (QChar::isSurrogate(c))
            size += 4, ++j;
        else
            size += 3;
    }
    out.resize(size);
    o = out.data();
    std::size_t w = std::size_t(k);
    for (; k < n; ++k) {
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
        } else if (QChar::isSurrogate(c)) {
            o[w++] = '?';
        } else {
            o[w++] = char(0xe0 | (c >> 12));
            o[w++] = char(0x80 | ((c >> 6) & 0x3f));
            o[w++] = char(0x80 | (c & 0x3f));
        }
    }
    return out;
}
