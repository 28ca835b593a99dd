#pragma once

#include "game/data/CustomerOrder.h"
#include "playtest/player/Hand.h"

namespace playtest {

/// The moves at the build station. Each makes one frame's worth of progress.
class BuildWork {
public:
    BuildWork(const game::GameModule& game, Hand& hand) : game(game), hand(hand) {}

    /// Picks the cup, the mix-in and the syrup, and times each pour on the meter's mark.
    void fill(const game::CustomerOrder& order);
    void trash();

private:
    void pourOnTheMark();

    const game::GameModule& game;
    Hand& hand;
};

}  // namespace playtest
