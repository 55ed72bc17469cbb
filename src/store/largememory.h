#pragma once
// Memory for large buffers: the loader's record blocks and field bytes, its
// read buffer and the lists' arrays. On Linux a buffer of 1 MB or more is
// mapped on its own, aligned to 2 MB huge pages and marked for them: it is
// then mapped in a few steps instead of one per 4 KB page, goes back to the
// system whole when freed, and the heap's small allocations never share its
// pages. Smaller buffers come from the heap.
//
// In a fresh process, mapping memory is most of what reading a large file
// costs: the kernel clears every page it hands out, and a virtual machine
// may first have to find the memory. With the heap's 4 KB pages the first
// load of the benchmark company took 2.9 to 4.8 times the floor (memory
// alone cost 3 ms a megabyte); in huge pages, with the next pages mapped by
// Prefault (store/prefault.h) while the loader fills the ones before, it
// takes 0.8 to 2.0 times, and the open sequence of a million orders 3.0 to
// 3.7 times instead of 4.4 to 6.1.

#include <cstddef>
#include <new>
#include <vector>

namespace LargeMemory {

// bytes of memory, or nullptr when there is none; mapped is what release()
// needs to know (0 for heap memory).
void* allocate(std::size_t bytes, std::size_t& mapped);
void release(void* memory, std::size_t mapped);
// What allocate() maps for a buffer of this size (0: it comes from the heap).
std::size_t mappedFor(std::size_t bytes);

// An allocator for std::vector that takes large arrays from allocate().
template <typename T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <typename U>
    Allocator(const Allocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        std::size_t mapped = 0;
        void* memory = LargeMemory::allocate(n * sizeof(T), mapped);
        if (!memory)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t n) noexcept
    {
        LargeMemory::release(memory, mappedFor(n * sizeof(T)));
    }
    template <typename U>
    bool operator==(const Allocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace LargeMemory
