#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {
class GameModule;
}

namespace playtest {

/// Something worth a picture that comes up by itself while the game is played.
struct Sight {
    std::string name;
    int settlingFrames = 0;  ///< from when it comes into view until it looks its best
    std::function<bool()> isInView;
};

/// Every step of the tutorial, and the screens on the way from the first day into the second.
[[nodiscard]] std::vector<Sight> sightsOfFirstDay(const game::GameModule& game);
/// Every station at work and every help frame, for a career with nearly everything unlocked and nothing learned.
[[nodiscard]] std::vector<Sight> sightsOfLateGame(const game::GameModule& game);

/// A name that sorts by its number: "help-page-07".
[[nodiscard]] std::string numbered(const std::string& stem, int number);

}  // namespace playtest
