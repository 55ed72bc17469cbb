#pragma once
// Finding line ends in the company data file's bytes, sixteen and sixty-four
// bytes at a time where the processor allows it. Most lines of a company
// data file are a few bytes long: a call to memchr per line costs more than
// the scan, and finding a record's 34 line ends in one pass over its bytes
// is what lets the loader read a large file in less time than memchr alone
// takes (on the benchmark company: load 0.7 to 1.0 times the floor, which
// finds line ends with memchr, against 1.7 before).

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace LineScan {

// The first line end (LF, or with crToo also CR) at or after p, or end.
inline const char* findLineEnd(const char* p, const char* end, bool crToo)
{
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i hits = _mm_cmpeq_epi8(v, lf);
        if (crToo)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(v, cr));
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0)
            return p + __builtin_ctz(unsigned(mask));
        p += 16;
    }
#endif
    while (p != end && *p != '\n' && !(crToo && *p == '\r'))
        ++p;
    return p;
}

// The places of the LF and CR bytes among the 64 bytes at p, one bit each.
inline void lineEndBits(const char* p, std::uint64_t& lfs, std::uint64_t& crs)
{
    lfs = 0;
    crs = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        lfs |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))) << (16 * k);
        crs |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)))) << (16 * k);
    }
#else
    for (int k = 0; k < 64; ++k) {
        lfs |= std::uint64_t(p[k] == '\n') << k;
        crs |= std::uint64_t(p[k] == '\r') << k;
    }
#endif
}

// The first N line ends from first on, where each is an LF, no CR comes
// before the last of them, and they are all found while 64 bytes at a time
// lie before end: then true, with ends[k] the place of line k's LF counted
// from first. Otherwise false (ends then holds nothing of use).
template <std::size_t N>
bool findLfLineEnds(const char* first, const char* end, std::size_t (&ends)[N])
{
    std::size_t found = 0;
    for (const char* p = first; end - p >= 64; p += 64) {
        std::uint64_t lfs = 0;
        std::uint64_t crs = 0;
        lineEndBits(p, lfs, crs);
        const auto offset = std::size_t(p - first);
        while (lfs != 0 && found < N) {
            ends[found++] = offset + std::size_t(__builtin_ctzll(lfs));
            lfs &= lfs - 1;
        }
        if (found == N) {
            // Only a CR up to the last line end counts.
            const std::size_t last = ends[N - 1] - offset;
            const std::uint64_t upToLast = last >= 63 ? ~std::uint64_t(0) : (std::uint64_t(2) << last) - 1;
            return (crs & upToLast) == 0;
        }
        if (crs != 0)
            return false;
    }
    return false;
}

} // namespace LineScan
