/*
 * Where Linux offers MADV_POPULATE_WRITE, add queues a buffer and starts up to two worker threads.
 * Each worker repeatedly takes the next huge page of the oldest queued buffer under the mutex,
 * then asks the kernel, outside the lock, to populate that page for writing. The first madvise
 * failure sets failed_, which ends every worker and makes later add calls drop their buffers. stop
 * sets stopping_, wakes the workers and joins them.
 */
#include "store/prefault.h"

#include "store/largememory.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace LargeMemory {

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
} // namespace

void Prefault::add(void* memory, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (bytes == 0)
        return;
    try {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // After a failure, buffers are no longer queued, and the loader maps them as it fills
            // them.
            if (failed_)
                return;
            waiting_.push_back({static_cast<char*>(memory), bytes});
        }
        wake_.notify_all();
        // Threads start on the first add, and there are never more than kThreads of them.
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
            // A 5 MiB buffer is taken in steps of 2, 2 and 1 MiB.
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
