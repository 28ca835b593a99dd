#pragma once

#include "game/screens/daycycle/WorkerPicture.h"

namespace game {

/// Celebrates a new rank: fireworks over its number, and the worker jumping up from below the screen.
class RankUpCheer {
public:
    /// The worker waits out of sight.
    RankUpCheer(GameModule& gameObj, engine::Container& holder);

    void start();
    void step();

private:
    enum class Jump { resting, rising, hanging, dropping };

    void stepJump();
    void stepFireworks();

    WorkerPicture worker;
    Jump jump = Jump::resting;
    int workerHangTime = 0;
    double workerDropSpeed = 0;

    SheetPtr fireworksSheet;
    engine::BitmapPtr fireworksBitmap;
    std::optional<int> nextFireworksFrame;
};

}  // namespace game
