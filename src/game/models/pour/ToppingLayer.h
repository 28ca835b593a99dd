#pragma once

#include <array>
#include <string>

namespace game {

/// What grading knows of one topping that was poured, once or several times in a row: where its pieces ended.
struct ToppingLayer {
    std::string type;
    std::array<int, 4> quarters{};  ///< Of the cup's mouth, from left to right.
    int spilledLeft = 0;
    int spilledRight = 0;

    [[nodiscard]] int spilled() const { return spilledLeft + spilledRight; }
    [[nodiscard]] int tally() const { return quarters[0] + quarters[1] + quarters[2] + quarters[3] + spilled(); }
};

/// What grading knows of a placeable topping: where it was dropped, from the cup's centre line.
struct PlacedTopping {
    std::string type;
    double x = 0;
};

}  // namespace game
