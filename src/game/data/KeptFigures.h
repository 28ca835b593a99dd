#pragma once

#include <cstdint>

namespace game {

/// How the finished day stood before it was booked, for the between-days panel to reveal.
struct KeptFigures {
    std::int64_t tips = 0;
    std::int64_t points = 0;
    double lastxp = 0;  ///< progress within the rank without the day's points, 0 to 1
    int rank = 1;
};

}  // namespace game
