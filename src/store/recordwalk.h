#pragma once
// Walking a record list in order while the processor is asked for the
// records a little way ahead.
//
// Each record is its own object somewhere in memory, its fields in a block of
// their own (store/fieldblock.h), so a walk that reads a field of every record
// waits on memory at every step. The walks below ask for the record some
// places ahead and for the field block of one half as far ahead while the
// current record is read, so that the fetches overlap. The asking changes no
// result: it only reads ahead.
//
// One distance for every walk: sixteen records ahead, the distance the
// income and expense totals were measured with.

#include "store/recordstorage.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace store {

// How many records ahead a walk asks for the fields it is about to read.
inline constexpr std::ptrdiff_t kRecordsAhead = 16;

// Asks for the record that slot holds and for its field block; nothing when
// the slot is empty.
template <typename Ptr>
inline void askForFields(const Ptr& slot)
{
    if (const auto* record = slot.get())
        __builtin_prefetch(RecordStorage::of(*record).address());
}

namespace detail {
// Runs visit(args...); false only when visit gives a bool and it is false.
template <typename Visit, typename... Args>
inline bool visitOne(Visit& visit, Args&&... args)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Visit&, Args...>>) {
        visit(std::forward<Args>(args)...);
        return true;
    } else {
        return bool(visit(std::forward<Args>(args)...));
    }
}
} // namespace detail

// Calls visit(k, first[k]) for k = 0 .. count - 1 in order; the slot may be
// empty. A visit that returns false ends the walk, and the walk then returns
// false; otherwise it returns true. For a part of a list read by one thread:
// only [first, first + count) is touched.
template <typename Ptr, typename Visit>
bool walkRecords(const Ptr* first, std::ptrdiff_t count, Visit&& visit)
{
    for (std::ptrdiff_t k = 0; k < count; ++k) {
        if (k + 2 * kRecordsAhead < count)
            __builtin_prefetch(first[k + 2 * kRecordsAhead].get());
        if (k + kRecordsAhead < count)
            askForFields(first[k + kRecordsAhead]);
        if (!detail::visitOne(visit, k, first[k]))
            return false;
    }
    return true;
}

// Calls visit(i) for i = 1 .. list.count() of a one-based list in order; the
// count is read again at every step, so visit may run pending work. visit
// reads list.at(i) itself. A visit that returns false ends the walk, and the
// walk then returns false; otherwise it returns true. askAhead false walks
// without asking ahead (for a walk that may read no field at all).
template <typename List, typename Visit>
bool walkList(const List& list, Visit&& visit, bool askAhead = true)
{
    for (int i = 1; i <= list.count(); ++i) {
        if (askAhead) {
            if (i + 2 * kRecordsAhead <= list.count())
                __builtin_prefetch(list.at(i + int(2 * kRecordsAhead)).get());
            if (i + kRecordsAhead <= list.count())
                askForFields(list.at(i + int(kRecordsAhead)));
        }
        if (!detail::visitOne(visit, i))
            return false;
    }
    return true;
}

} // namespace store
