#pragma once
// Asking the processor for a record a few places ahead of the one being
// read. The graph reads one field (the year) of every order and expense;
// each record is its own allocation of about a kilobyte, so every read is a
// cache miss the processor cannot foresee, and the walk waits on memory.
// On the generated company of 100,000 orders and 100,000 expenses
// (bench/reports_bench.cpp) the plain walk took about 4.4 ms against a read
// floor of 18 to 26 ms, 0.18 to 0.25 of it, at or over the goal of a fifth;
// fetching eight records ahead brings it to 3.4 to 3.9 ms (0.13 to 0.19).

#include "store/onebasedlist.h"

namespace reports {

inline constexpr int kPrefetchDistance = 8;

// Asks for the fields of element i + kPrefetchDistance of list, when there is one.
template <typename List>
inline void prefetchAhead(const List& list, int i, int count)
{
    if (i + kPrefetchDistance <= count)
        __builtin_prefetch((*list.at(i + kPrefetchDistance)).storage.address());
}

} // namespace reports
