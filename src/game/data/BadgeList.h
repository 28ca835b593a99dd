#pragma once

#include <vector>

#include "game/data/Challenge.h"

namespace game {

/// Every badge. A badge's position is its badge index, by which saves and icon files know it.
[[nodiscard]] std::vector<Challenge> makeBadgeList();

}  // namespace game
