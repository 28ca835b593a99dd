#pragma once

#include <chrono>

namespace platform {

/// Has the allocator keep what is freed for a moment, and no longer. Fresh memory costs more than decoding a picture
/// into it, so a chain of loads should reuse one block; but the heap must not stay as large as the heaviest day made
/// it.
class SpareMemory {
public:
    SpareMemory();

    void giveBackNowAndThen();

private:
    std::chrono::steady_clock::time_point lastGiven = std::chrono::steady_clock::now();
};

}  // namespace platform
