#pragma once
// The application-wide lists count from 1: element 0 exists, is never used,
// never shown and never written, and the count is the highest index.
// Access is checked: a bad index throws std::out_of_range, which the
// routines' own failure handling catches, instead of undefined behaviour.

#include "store/largememory.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <typename T>
class OneBasedList {
public:
    OneBasedList() : items_(1) {}

    // The number of entries, which is also the highest index.
    int count() const { return int(items_.size()) - 1; }
    bool isEmpty() const { return items_.size() == 1; }

    T& at(int index) { check(index); return items_[std::size_t(index)]; }
    const T& at(int index) const { check(index); return items_[std::size_t(index)]; }
    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }

    // Appends at count() + 1.
    void append(T value) { items_.push_back(std::move(value)); }
    // Inserts so that value becomes element index (1 .. count() + 1).
    void insert(int index, T value)
    {
        if (index < 1 || index > count() + 1)
            throw std::out_of_range("OneBasedList::insert: index " + std::to_string(index));
        items_.insert(items_.begin() + index, std::move(value));
    }
    // Removes element index (1 .. count()) and returns it.
    T takeAt(int index)
    {
        check(index);
        T value = std::move(items_[std::size_t(index)]);
        items_.erase(items_.begin() + index);
        return value;
    }
    void removeAt(int index) { (void)takeAt(index); }
    // Removes every listed index (1 .. count()) in one pass, whatever their order.
    void removeIndexes(std::vector<int> indexes)
    {
        std::sort(indexes.begin(), indexes.end());
        indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
        for (int i : indexes)
            check(i);
        std::size_t next = 0, out = 1;
        for (std::size_t i = 1; i < items_.size(); ++i) {
            if (next < indexes.size() && std::size_t(indexes[next]) == i) {
                ++next;
                continue;
            }
            if (out != i)
                items_[out] = std::move(items_[i]);
            ++out;
        }
        items_.resize(out);
    }
    // Back to element 0 alone.
    void clear() { items_.resize(1); items_[0] = T{}; }
    void reserve(int n) { items_.reserve(std::size_t(std::max(0, n)) + 1); }
    // Exchanges the entries with another list; both objects stay where they are.
    void swapEntries(OneBasedList& other) noexcept { items_.swap(other.items_); }

    // Range-for over the entries 1 .. count().
    auto begin() { return items_.begin() + 1; }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin() + 1; }
    auto end() const { return items_.end(); }

private:
    void check(int index) const
    {
        if (index < 1 || index > count())
            throw std::out_of_range("list index " + std::to_string(index) + " outside 1.."
                                    + std::to_string(count()));
    }
    // Large lists (a hundred thousand orders) take their array from
    // LargeMemory, which maps it in few steps.
    std::vector<T, LargeMemory::Allocator<T>> items_;
};
