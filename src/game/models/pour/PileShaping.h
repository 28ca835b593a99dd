#pragma once

#include <array>

#include "game/models/pour/HeightMap.h"

namespace game {

/// Where what lies on a cream pile is drawn: where it lies, except that no knob of the pile stands as much as `knobCap`
/// over the pile around it. A knob is squashed down to that height, with everything in it and on it, and what falls
/// toward it comes down to meet it. Only the drawing changes: the pieces stay where the pour put them.
class PileShaping {
public:
    static constexpr double knobCap = 14;
    static constexpr int knobReach = 22;     ///< a knob narrower than twice this stands out of the pile around it
    static constexpr double fallReach = 40;  ///< how far above a knob its squash fades away

    explicit PileShaping(const HeightMap& pile);

    /// The height at which to draw a point that lies at `y`.
    [[nodiscard]] double drawnY(double x, double y) const;

private:
    struct Column {
        double top;     ///< the pile's top, up positive
        double ground;  ///< the pile around it, as high as it is broad
        double drop;    ///< how much lower its top is drawn
    };

    std::array<Column, HeightMap::width> columns{};
};

}  // namespace game
