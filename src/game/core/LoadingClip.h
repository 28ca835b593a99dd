#pragma once

#include "engine/Runtime.h"

namespace game {

/// Covers a chain of loads for as long as it lives, and says what the shop is busy with meanwhile.
class LoadingClip {
public:
    /// Starts on a message chosen at random.
    LoadingClip(engine::Runtime& runtime, std::string_view clipName, engine::Container& layer);
    LoadingClip(const LoadingClip&) = delete;
    LoadingClip& operator=(const LoadingClip&) = delete;
    ~LoadingClip();

    /// Goes on to the next message, if the one shown has had its time.
    void cycleMessage();

private:
    void showMessage();

    const engine::Clock& clock;
    engine::ClipPtr preloadMC;
    int preloadMessageIndex;
    engine::Milliseconds preloadTime = 0;
};

}  // namespace game
