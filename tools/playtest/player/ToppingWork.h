#pragma once

#include <string>

#include "game/data/CustomerOrder.h"
#include "playtest/player/Hand.h"

namespace playtest {

/// The moves at the topping station. Each makes one frame's worth of progress.
class ToppingWork {
public:
    /// Inside the area that starts a pour.
    static constexpr engine::Point overCup{240, 240};

    ToppingWork(const game::GameModule& game, Hand& hand) : game(game), hand(hand) {}

    /// Adds the next thing that the cup lacks. True once it lacks nothing.
    bool top(const game::CustomerOrder& order);
    void finish();
    /// Lays the hanger ticket on the finished cup.
    void bringTicket();
    void trash();

    /// Drags the strip. True once that topping's bin stands still, `offset` right of the middle.
    bool openBin(const std::string& topping, double offset = 0);
    /// During a pour: moves the cup evenly from side to side.
    void swingCup();

private:
    bool showBinsOf(const std::string& topping);

    const game::GameModule& game;
    Hand& hand;
};

}  // namespace playtest
