#pragma once
// Reading a large record list by several threads, each its own part.
//
// The totals that are worked out again at every keystroke (the income totals
// of the Orders tab, the expense totals of the Expenses tab) spend most of
// their time reading fields out of records, each record its own object
// somewhere in memory. readInParts lets several threads read one list into
// arrays, each thread its own contiguous part; the caller then adds up the
// arrays in list order on its own thread, so that the sums are the same, bit
// for bit, however the list was split.

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace store {

// Below this many records the list is read on the calling thread alone.
inline constexpr std::ptrdiff_t kReadInPartsFrom = 65536;

// Calls read(begin, end) for parts [begin, end) that together cover
// [0, count) once each: a list of kReadInPartsFrom records or more is split
// into up to eight parts (no more than the machine's cores), read by as many
// threads at once (the calling thread reads the first part, and any part
// whose thread could not be started).
// read must only touch what belongs to its part. Returns false when any call
// of read returned false or failed.
template <typename Read>
bool readInParts(std::ptrdiff_t count, Read&& read)
{
    // A thread that has to wait for a core costs more than it saves: a part
    // is at least half of kReadInPartsFrom records, so a list of 100,000
    // takes three threads and one of a million eight.
    const std::ptrdiff_t cores = std::clamp<std::ptrdiff_t>(std::ptrdiff_t(std::thread::hardware_concurrency()), 1, 8);
    const std::ptrdiff_t parts =
        count < kReadInPartsFrom ? 1 : std::clamp<std::ptrdiff_t>(count / (kReadInPartsFrom / 2), 1, cores);
    if (parts == 1)
        return read(std::ptrdiff_t(0), count);
    std::vector<char> partRead(std::size_t(parts), 1);
    const auto partOf = [&](std::ptrdiff_t p) { return count * p / parts; };
    const auto readPart = [&](std::ptrdiff_t p) {
        // A failure must not leave its thread: it is reported as a part not read.
        try {
            partRead[std::size_t(p)] = read(partOf(p), partOf(p + 1));
        } catch (...) {
            partRead[std::size_t(p)] = 0;
        }
    };
    std::vector<std::thread> threads;
    try {
        threads.reserve(std::size_t(parts));
        for (std::ptrdiff_t p = 1; p < parts; ++p)
            threads.emplace_back(readPart, p);
    } catch (...) {
        // Fewer threads than asked for: this thread reads what is left.
    }
    readPart(0);
    for (std::ptrdiff_t p = std::ptrdiff_t(threads.size()) + 1; p < parts; ++p)
        readPart(p);
    for (std::thread& t : threads)
        t.join();
    bool all = true;
    for (const char ok : partRead)
        all = all && ok;
    return all;
}

} // namespace store
