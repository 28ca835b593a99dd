#pragma once

#include "playtest/player/BuildWork.h"
#include "playtest/player/CounterWork.h"
#include "playtest/player/MixWork.h"
#include "playtest/player/ScreenWork.h"
#include "playtest/player/ToppingWork.h"

namespace playtest {

/// A good player, who keeps several orders going at once and buys and uses every upgrade.
///
/// Each frame it looks at the game afresh and does what is most urgent. It remembers nothing but the gesture in hand,
/// so it can take over on any screen, at any tutorial step and from any mess, and it can be stopped in any frame.
class Player {
public:
    /// Several times the longest day.
    static constexpr int defaultPatience = 60'000;

    explicit Player(Pilot& pilot);

    /// Acts, and lets exactly one frame pass.
    void step();
    /// Plays until the condition holds and gives the frames that took. Throws Stuck if it never does.
    int playUntil(std::string_view what, const std::function<bool()>& condition, int patience = defaultPatience);
    /// Plays on until the next recap has opened, which books the day.
    int finishDay();

    Hand hand;
    /// Leaves the next customer at the counter until the last ticket has been served.
    bool takesOneOrderAtATime = false;

private:
    void act();
    [[nodiscard]] bool isTiedToStation() const;
    [[nodiscard]] game::StationName mostUrgentStation(const Worksheet& sheet) const;
    bool useUpgradesInPassing(const Worksheet& sheet);
    void workAtBuild(const Worksheet& sheet);
    void workAtMix(const Worksheet& sheet);
    void workAtTopping(const Worksheet& sheet);

    Pilot& pilot;
    const game::GameModule& game;
    ScreenWork screens{game, hand};
    CounterWork counter{game, hand};
    BuildWork build{game, hand};
    MixWork mix{game, hand};
    ToppingWork topping{game, hand};
};

}  // namespace playtest
