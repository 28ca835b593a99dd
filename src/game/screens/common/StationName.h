#pragma once

#include <string_view>

namespace game {

/// What the HUD shows: one of the six stations, `none` before the day's first slide, `ending` after its last.
enum class StationName { none, order, takeOrder, build, mix, topping, giveOrder, ending };

/// As the art's labels and the log spell it.
[[nodiscard]] constexpr std::string_view nameOf(StationName station) {
    constexpr std::string_view names[] = {"none", "order",   "takeOrder", "build",
                                          "mix",  "topping", "giveOrder", "ending"};
    return names[static_cast<int>(station)];
}

/// Where the view goes in a slide. The clips move the other way, so the value is the sign of their motion.
enum class Direction { toLeft = 1, toRight = -1 };

}  // namespace game
