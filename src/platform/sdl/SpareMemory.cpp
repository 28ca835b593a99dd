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
