#pragma once
// Mapping the pages of the loader's buffers ahead of its filling them, in
// threads of its own. Only the company file loader uses it: this header is
// kept apart from largememory.h so that the many files that hold lists do not
// see threads.

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace LargeMemory {

// Maps the pages of buffers ahead of the loader, in threads of their own,
// so that mapping fresh memory takes place while the loader reads, not
// before each page it fills. The pages are mapped as for writing, without
// being written, so the loader may fill them meanwhile. Buffers are mapped in
// the order they were added, a huge page at a time, by a few threads at once
// (where the machine is slow to hand out fresh memory, one thread falls
// behind the loader). Where the system cannot map pages ahead (no thread, a
// kernel before Linux 5.14), the loader maps them as it fills them, as
// without a Prefault.
//
// A buffer must stay mapped until the threads have ended: stop() ends them
// (after at most one more huge page each), and so does the destructor.
class Prefault {
public:
    Prefault() = default;
    Prefault(const Prefault&) = delete;
    Prefault& operator=(const Prefault&) = delete;
    ~Prefault() { stop(); }

    void add(void* memory, std::size_t bytes);
    void stop();

private:
    static constexpr std::size_t kThreads = 2;
    struct Range {
        char* memory;
        std::size_t bytes;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Range> waiting_;
    bool stopping_ = false;
    bool failed_ = false;
    std::vector<std::thread> threads_;
};

} // namespace LargeMemory
