#include "store/largememory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// AddressSanitizer sees a read or write past the end of a heap buffer, not
// of one mapped on its own: built with it, every buffer comes from the heap.
#if defined(__SANITIZE_ADDRESS__)
#define KESTRAVA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRAVA_ADDRESS_SANITIZER 1
#endif
#endif

namespace LargeMemory {

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kMappedFrom = std::size_t(1) << 20;
} // namespace

std::size_t mappedFor(std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(KESTRAVA_ADDRESS_SANITIZER)
    if (bytes >= kMappedFrom && bytes <= std::size_t(-1) - 2 * kHugePage)
        return (bytes + kHugePage - 1) / kHugePage * kHugePage;
#endif
    (void)bytes;
    return 0;
}

void* allocate(std::size_t bytes, std::size_t& mapped)
{
    mapped = 0;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (const std::size_t length = mappedFor(bytes)) {
        // Map a huge page more than needed and cut it to an aligned start.
        const std::size_t total = length + kHugePage;
        void* area = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED)
            return nullptr;
        const auto base = reinterpret_cast<std::uintptr_t>(area);
        const std::uintptr_t start = (base + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
        const std::size_t head = std::size_t(start - base);
        if (head > 0)
            munmap(area, head);
        const std::size_t tail = total - head - length;
        if (tail > 0)
            munmap(reinterpret_cast<char*>(start) + length, tail);
        madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);
        mapped = length;
        return reinterpret_cast<void*>(start);
    }
#endif
    return std::malloc(bytes == 0 ? 1 : bytes);
}

void release(void* memory, std::size_t mapped)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (mapped > 0) {
        munmap(memory, mapped);
        return;
    }
#endif
    (void)mapped;
    std::free(memory);
}

void Prefault::add(void* memory, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (bytes == 0)
        return;
    try {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (failed_)
                return;
            waiting_.push_back({static_cast<char*>(memory), bytes});
        }
        wake_.notify_all();
        while (threads_.size() < kThreads)
            threads_.emplace_back([this] { run(); });
    } catch (...) {
        // Fewer threads, or none: the loader maps what they do not.
    }
#else
    (void)memory;
    (void)bytes;
#endif
}

void Prefault::stop()
{
    if (threads_.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
    threads_.clear();
}

void Prefault::run()
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    for (;;) {
        char* step = nullptr;
        std::size_t bytes = 0;
        {
            // The next huge page of the first buffer still waiting.
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || failed_ || !waiting_.empty(); });
            if (stopping_ || failed_)
                return;
            Range& range = waiting_.front();
            step = range.memory;
            bytes = std::min(kHugePage, range.bytes);
            range.memory += bytes;
            range.bytes -= bytes;
            if (range.bytes == 0)
                waiting_.erase(waiting_.begin());
        }
        // Fails on kernels without it (before Linux 5.14): then stop.
        if (madvise(step, bytes, MADV_POPULATE_WRITE) != 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            failed_ = true;
            return;
        }
    }
#endif
}

} // namespace LargeMemory
