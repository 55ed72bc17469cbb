#include "platform/memory.h"

#include <cstdlib>   // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void reuseFreedMemory()
{
#if defined(__GLIBC__)
    // Blocks below this come from the heap, so a freed one is reused; the
    // C library's own threshold moves with what was freed last, and so
    // sent the buffers of a long field to and fro. (32 MiB is the most it
    // takes.)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

} // namespace platform
