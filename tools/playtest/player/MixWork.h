#pragma once

#include <optional>

#include "playtest/player/Hand.h"
#include "playtest/player/Worksheet.h"

namespace playtest {

/// The moves at the mix station. Each makes one frame's worth of progress.
class MixWork {
public:
    MixWork(const game::GameModule& game, Hand& hand) : game(game), hand(hand) {}

    /// Whether a cup has to be moved, now or within that many frames.
    [[nodiscard]] bool isDue(const Worksheet& sheet, int withinFrames = 0) const;
    /// Moves such a cup: off its blender, into the trash, or onto a free blender.
    void tend(const Worksheet& sheet);

    /// Sticks the right alarm on a blender that lacks it. False if there is none to set.
    bool setAlarm(const Worksheet& sheet);
    /// The first blender that has a cup and a booster.
    [[nodiscard]] std::optional<int> boostableBlender() const;
    bool boost();

private:
    [[nodiscard]] std::optional<int> freeBlender() const;
    [[nodiscard]] const game::Cup* cupToTakeOff(const Worksheet& sheet, int withinFrames) const;
    void carry(const game::Cup& cup, engine::Point place);

    const game::GameModule& game;
    Hand& hand;
};

}  // namespace playtest
