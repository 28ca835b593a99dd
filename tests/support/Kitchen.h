#pragma once

#include "game/screens/build/BuildScreen.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixScreen.h"
#include "support/TestGame.h"

/// A running day, with the gestures that the build and mix stations take.
class Kitchen : public TestGame {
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

    [[nodiscard]] game::BuildScreen& build() { return *game.buildScreen; }
    [[nodiscard]] game::MixScreen& mix() { return *game.mixScreen; }

    /// Asks the HUD for a station unless it is shown, and waits for the slide.
    void goTo(game::StationName station);
    void waitForMode(game::BuildScreen::Mode mode);

    /// At the build station: takes a cup, and waits until it stands under the machines.
    void takeCup(const std::string& size = "medium");

    /// Presses a button once its panel has come down.
    void choose(const std::string& id);

    /// Presses the pour button when the dot is near `fraction`, and tells where it stood.
    double pour(double fraction = 0.5);

    /// Takes a cup and makes its three pours. The syrup is still falling.
    const game::Cup& fillCup(const std::string& size = "medium", const std::string& mixable = "strawberries",
                             const std::string& syrup = "berrysyrup");

    /// Fills a cup and follows it to the mix station.
    const game::Cup& buildCup(const std::string& size = "medium", const std::string& mixable = "strawberries",
                              const std::string& syrup = "berrysyrup");

    /// Builds a cup, and waits until it blends on that blender.
    const game::Cup& startBlend(int blender, const std::string& size = "medium");

    /// Where to grab a cup at the mix station whose origin is at `place`.
    [[nodiscard]] static engine::Point grip(engine::Point place) { return place + engine::Point{8, -30}; }

    /// Drags a cup until its origin is at `place`, and lets go.
    void carry(const game::Cup& cup, engine::Point place);

    /// Long enough for any cup or panel to come to rest.
    void settle() { step(20); }
};
