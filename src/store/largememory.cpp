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

} // namespace LargeMemory
