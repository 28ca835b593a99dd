#include "platform/sdl/SpareMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

SpareMemory::SpareMemory() {
#ifdef __GLIBC__
    constexpr int largestSheet = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, largestSheet);
    mallopt(M_TRIM_THRESHOLD, 2 * largestSheet);
    // Pictures are decoded on several threads. Were each to take memory from an arena of its own, what one thread
    // frees would not serve the next load on another, and the heap would grow by as many sheets as there are threads.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void SpareMemory::giveBackNowAndThen() {
    constexpr std::chrono::seconds interval(1);
    const auto now = std::chrono::steady_clock::now();
    if (now - lastGiven < interval) return;

    lastGiven = now;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform
