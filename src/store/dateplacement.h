#pragma once
// Keeping a list of records in ascending order of a date key by moving one
// record at a time: only the record just created or just re-dated moves,
// and the list is never sorted as a whole. The rule is the one the orders
// list follows: a record stands in place when its key is not below the
// previous record's and not above the next one's (equal keys count as in
// order); one that has to move goes before the first other record, counted
// from the top, whose key is strictly greater than its own, or to the end.
//
// Generic over the list (OneBasedList<std::shared_ptr<T>> in the
// application) and the key (a callable giving a record's key).

#include <stdexcept>
#include <string>
#include <utility>

namespace store {

template <typename List, typename Key>
double dateKeyAt(const List& list, int i, const Key& key)
{
    const auto& record = list.at(i);
    if (!record)
        throw std::runtime_error("empty record slot " + std::to_string(i));
    return key(*record);
}

// True when record n (1 .. count) stands in date order among its
// neighbours. A list of fewer than two records is always in order.
template <typename List, typename Key>
bool isInDatePlace(const List& list, int n, const Key& key)
{
    const int count = list.count();
    if (count < 2)
        return true;
    const double k = dateKeyAt(list, n, key);
    if (n > 1 && dateKeyAt(list, n - 1, key) > k)
        return false;
    if (n < count && k > dateKeyAt(list, n + 1, key))
        return false;
    return true;
}

// The index at which record n lands when it moves; n itself when it is in
// place. The walk reads the list as it would stand without record n.
template <typename List, typename Key>
int datePlaceFor(const List& list, int n, const Key& key)
{
    if (isInDatePlace(list, n, key))
        return n;
    const double k = dateKeyAt(list, n, key);
    const int count = list.count();
    for (int p = 1; p < count; ++p) {
        const int i = p < n ? p : p + 1;
        if (k < dateKeyAt(list, i, key))
            return p;
    }
    return count;
}

// Moves record n to its date place and returns its new index (n when it
// stays). The place is found while the record is still in the list; taking
// it out and putting it back is one step with nothing in between that could
// let other work run, and a failure while putting it back puts it back
// where it was, so the record is never missing from the list.
template <typename List, typename Key>
int placeByDate(List& list, int n, const Key& key)
{
    const int target = datePlaceFor(list, n, key);
    if (target == n)
        return n;
    auto moving = list.takeAt(n);
    try {
        list.insert(target, moving);
    } catch (...) {
        list.insert(n, std::move(moving));
        throw;
    }
    return target;
}

// The index of this very record (compared by identity), 0 when the list
// does not hold it.
template <typename List, typename T>
int indexOfRecord(const List& list, const T* record)
{
    const int count = list.count();
    for (int i = 1; i <= count; ++i)
        if (list.at(i).get() == record)
            return i;
    return 0;
}

} // namespace store
