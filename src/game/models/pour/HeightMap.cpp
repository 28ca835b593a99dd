/*
 * Keeps the pile's top per column; queries and changes all go through columnAt, which turns an x
 * into an index or nothing.
 */
#include "game/models/pour/HeightMap.h"

#include <algorithm>
#include <cmath>

namespace game {

bool HeightMap::isColliding(double x, double y) const {
    const auto column = columnAt(x);
    return column && tops[*column] <= y;
}

double HeightMap::getHeightAtX(double x) const {
    const auto column = columnAt(x);
    return column ? tops[*column] : 0;
}

void HeightMap::addToHeightMap(int x, double y, int radius) {
    for (int offset = -radius; offset <= radius; ++offset) {
        // With radius 10, the column 6 away rises to y - 8. The smaller y is the higher, so min
        // never lowers the pile.
        if (const auto column = columnAt(x + offset))
            tops[*column] = std::min(tops[*column], y - std::sqrt(radius * radius - offset * offset));
    }
}

std::optional<std::size_t> HeightMap::columnAt(double x) {
    if (isOOB(x) || x != std::floor(x)) return std::nullopt;
    return static_cast<std::size_t>(x - startX);
}

}  // namespace game
