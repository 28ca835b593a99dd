#pragma once

#include <chrono>

namespace platform {

/// Has the allocator give large pictures pages of their own, and keep the rest of what is freed for a moment and no
/// longer, so that the heap does not stay as large as the heaviest day made it.
class SpareMemory {
public:
    SpareMemory();

    void giveBackNowAndThen();

private:
    std::chrono::steady_clock::time_point lastGiven = std::chrono::steady_clock::now();
};

}  // namespace platform
