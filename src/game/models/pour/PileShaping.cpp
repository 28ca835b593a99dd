#include "game/models/pour/PileShaping.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace game {
namespace {

constexpr int columnCount = HeightMap::width;

/// The values of the columns from `column - knobReach` to `column + knobReach` that the map has.
std::span<const double> inReach(const std::array<double, columnCount>& values, int column) {
    const auto first = static_cast<std::size_t>(std::max(column - PileShaping::knobReach, 0));
    const auto last = static_cast<std::size_t>(std::min(column + PileShaping::knobReach, columnCount - 1));
    return std::span(values).subspan(first, last - first + 1);
}

}  // namespace

PileShaping::PileShaping(const HeightMap& pile) {
    std::array<double, columnCount> tops{};
    for (int column = 0; column < columnCount; ++column)
        tops.at(static_cast<std::size_t>(column)) = -pile.getHeightAtX(HeightMap::startX + column);

    // The lowest top in reach of each column, and then the highest of those in reach: the pile with its knobs cut off.
    std::array<double, columnCount> lows{};
    for (int column = 0; column < columnCount; ++column)
        lows.at(static_cast<std::size_t>(column)) = std::ranges::min(inReach(tops, column));
    for (int column = 0; column < columnCount; ++column) {
        const auto at = static_cast<std::size_t>(column);
        const double ground = std::ranges::max(inReach(lows, column));
        // Softly, so that a squashed knob stays round: a low one hardly changes, and none comes up to the cap.
        const double standing = std::max(tops.at(at) - ground, 0.0);
        columns.at(at) = {tops.at(at), ground, standing - knobCap * std::tanh(standing / knobCap)};
    }
}

double PileShaping::drawnY(double x, double y) const {
    const double column = std::round(x) - HeightMap::startX;
    if (column < 0 || column >= columnCount) return y;

    const auto [top, ground, drop] = columns.at(static_cast<std::size_t>(column));
    const double height = -y;
    if (drop <= 0 || height <= ground) return y;
    if (height <= top) return -(ground + (height - ground) * (top - drop - ground) / (top - ground));
    return -(height - drop * std::max(1 - (height - top) / fallReach, 0.0));
}

}  // namespace game
