#pragma once

#include "game/screens/build/BuildScreen.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixScreen.h"
#include "support/TestShift.h"

/// A shift that has begun with a chosen career, and the smaller moves of the build and mix stations: for tests that
/// stop halfway, or do it wrong on purpose.
class Kitchen : public TestShift {
public:
    struct Career {
        int rank = 2;
        std::vector<std::string> upgrades{};
        bool hasSeenHelp = true;
    };

    /// A rank at which every cup size is owned.
    static constexpr int allSizes = 40;

    explicit Kitchen(const Career& career, const playtest::DriverOptions& options = {});
    Kitchen() : Kitchen(Career{}) {}

    /// On the first day: goes on at the build station, without the tour and the order that would lead there.
    void skipToTutorialMeter();
    void waitForMode(game::BuildScreen::Mode mode);

    /// At the build station: takes a cup, and waits until it stands under the machines.
    void takeCup(const std::string& size = "medium");

    /// Presses a button once its panel has come down.
    void choose(const std::string& id);

    /// Presses the pour button when the dot is near `fraction`, and tells where it stood.
    double pour(double fraction = 0.5);

    /// A cup for nobody's order, of what any career has.
    const game::Cup& fillCup() { return fill(plainOrder("medium")); }
    const game::Cup& buildCup() { return build(plainOrder("medium")); }

    /// Builds a cup, and waits until it blends on that blender.
    const game::Cup& startBlend(int blender, const std::string& size = "medium");

    /// Where to grab a cup at the mix station whose origin is at `place`.
    [[nodiscard]] static engine::Point grip(engine::Point place) { return place + engine::Point{8, -30}; }

private:
    [[nodiscard]] static game::CustomerOrder plainOrder(const std::string& size);
};
