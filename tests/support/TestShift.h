#pragma once

#include "game/data/CustomerOrder.h"
#include "game/screens/topping/ToppingScreen.h"
#include "support/TestGame.h"

/// A day's work done with care, through presses and drags alone. Each step starts where the one before it ends.
class TestShift : public TestGame {
public:
    /// Inside the area that starts a pour.
    static constexpr engine::Point overCup{240, 240};

    using TestGame::TestGame;

    /// By the tabs.
    void goTo(game::StationName station);
    void waitForStation(game::StationName station);

    // The road of one order.
    game::CustomerOrder takeOrder();
    void build(const game::CustomerOrder& order);
    void startBlending(int blender);
    void blend(const game::CustomerOrder& order);
    void top(const game::CustomerOrder& order);

    /// Finishes and brings the hanger ticket. It ends in the frame in which the hand-over begins.
    void serve();

    // The topping station's moves.
    /// Drags the strip until that topping's bin stands `offset` right of the middle.
    void openBin(const std::string& topping, double offset = 0);

    /// Pours from the open bin to the end, swinging the cup evenly `reach` to each side.
    void pour(double reach = 34);
    void waitForBins();

    [[nodiscard]] game::ToppingScreen& toppingScreen() const { return *game.toppingScreen; }
    [[nodiscard]] const game::BinStrip& strip() const { return toppingScreen().binStrip(); }

private:
    void pourOnTheMark();
    void carry(const game::Cup& cup, engine::Point to);
};
