#include "platform/sdl/SpareMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

SpareMemory::SpareMemory() {
#ifdef __GLIBC__
    // A picture of a megabyte or more has pages of its own, which go back to the system the moment it is freed. In the
    // heap, such pictures left holes that smaller ones could not fill, and the peak grew by a few sheets.
    constexpr int ownPagesFrom = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom);
    // The rest waits for the next trim.
    constexpr int keptUntilTrimmed = 64 << 20;
    mallopt(M_TRIM_THRESHOLD, keptUntilTrimmed);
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
