#include "platform/common/heap.h"

#include <malloc.h>

namespace Platform {

void TuneHeap()
{
    // The threads mostly take turns, so they can share one heap. With one each, what the main thread has freed is of no
    // use to the painter's, whose heap grows by a system call for every page.
    ::mallopt(M_ARENA_MAX, 1);
    // A frame's lists and images are reused rather than given back and faulted in again, while the text of a large
    // save file goes back at once.
    constexpr int Megabyte = 1 << 20;
    ::mallopt(M_MMAP_THRESHOLD, Megabyte);
    ::mallopt(M_TRIM_THRESHOLD, 2 * Megabyte);
}

} // namespace Platform
