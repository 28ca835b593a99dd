#pragma once

#include "game/data/CustomerOrder.h"
#include "game/screens/topping/ToppingScreen.h"
#include "playtest/player/ToppingWork.h"
#include "support/TestGame.h"

/// The playtest player's moves, one stage of an order at a time. Each starts where the one before it ends.
class TestShift : public TestGame {
public:
    static constexpr engine::Point overCup = playtest::ToppingWork::overCup;

    using TestGame::TestGame;

    /// By the tabs.
    void goTo(game::StationName station);

    // The road of one order.
    game::CustomerOrder takeOrder();
    /// Ends while the syrup is still falling.
    const game::Cup& fill(const game::CustomerOrder& order);
    /// The same, and follows the cup to the mix station.
    const game::Cup& build(const game::CustomerOrder& order);
    void startBlending(int blender);
    void blend(const game::CustomerOrder& order);
    void top(const game::CustomerOrder& order);

    /// Finishes and brings the hanger ticket. It ends in the frame in which the hand-over begins.
    void serve();

    // Single moves.
    /// Drags a cup at the mix station until its origin is at `place`, and lets go.
    void carry(const game::Cup& cup, engine::Point place);

    /// Drags the strip until that topping's bin stands `offset` right of the middle.
    void openBin(const std::string& topping, double offset = 0);

    /// Pours from the open bin to the end, swinging the cup evenly.
    void pourTopping();
    void waitForBins();

    [[nodiscard]] game::BuildScreen& buildScreen() const { return *game.buildScreen; }
    [[nodiscard]] game::MixScreen& mixScreen() const { return *game.mixScreen; }
    [[nodiscard]] game::ToppingScreen& toppingScreen() const { return *game.toppingScreen; }
    [[nodiscard]] const game::BinStrip& strip() const { return toppingScreen().binStrip(); }

private:
    void workUntil(std::string_view what, const std::function<bool()>& isDone, const std::function<void()>& move);

    playtest::Hand hand{*this};
    playtest::ToppingWork toppingWork{game, hand};
};
