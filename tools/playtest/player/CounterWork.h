#pragma once

#include "game/screens/common/StationName.h"
#include "playtest/player/Hand.h"

namespace game {
class Ticket;
}

namespace playtest {

/// The moves at the counter and on the HUD. Each makes one frame's worth of progress.
class CounterWork {
public:
    CounterWork(const game::GameModule& game, Hand& hand) : game(game), hand(hand) {}

    [[nodiscard]] bool isCustomerWaiting() const;
    void takeOrder();

    /// Presses the tab that leads toward the station.
    void headFor(game::StationName station);
    /// Turns the tickets on. True once that one is on the hanger.
    bool hang(const game::Ticket& ticket);

    /// Does what a help frame asks, and shuts an open ticket tray. False if nothing is in the way.
    bool clearTheView();

private:
    const game::GameModule& game;
    Hand& hand;
};

}  // namespace playtest
