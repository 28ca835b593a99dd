#pragma once

#include <gmock/gmock.h>

#include "game/data/UserData.h"
#include "playtest/Driver.h"

namespace game {

/// So that a failed expectation names the frame.
inline void PrintTo(HelpFrame frame, std::ostream* out) {
    *out << labelOf(frame);
}

}  // namespace game

/// The real game at its title screen. The test fails if any fault or logged error is left when it ends.
class TestGame : public playtest::Driver {
public:
    using ProfileChange = std::function<void(game::Profile&)>;

    explicit TestGame(const playtest::DriverOptions& options = {});
    ~TestGame();

    /// Leaves the title with a new career in slot 1, at that rank and on the day of that number.
    void startCareer(int rank = 2, const ProfileChange& change = {});

    /// Goes on, past the screens between days, to where that career's day has begun. Rank 1 is the tutorial.
    void startDay(int rank = 2, const ProfileChange& change = {});

    /// Whether that station is shown and stands still.
    [[nodiscard]] bool isAt(game::StationName station) const;
    void waitForStation(game::StationName station);

    /// Long enough for any cup, ticket or panel to come to rest.
    void settle() { step(20); }

    /// For a `ProfileChange`: the career owns the shop's upgrade of that tag.
    void grantUpgrade(game::Profile& career, std::string_view tag) const;

    [[nodiscard]] int timesPlayed(const std::string& sound) const { return platform.audio.timesPlayed(sound); }
};
