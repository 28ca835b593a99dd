#pragma once

#include "engine/display/Bitmap.h"
#include "engine/display/Container.h"
#include "game/models/pour/HeightMap.h"
#include "game/models/pour/PileShaping.h"
#include "game/models/pour/ToppingLayer.h"

namespace game {

class GameModule;

/// A cherry, a cookie or the like, which falls until it sticks in the cream or reaches the height of the rim.
class PlaceableTopping {
public:
    /// Shows it in `container` with its top centre at `from`, leaning away from the cup's middle.
    PlaceableTopping(GameModule& gameObj, engine::Container& container, const std::string& type, engine::Point from);

    /// `shaping` tells where to draw it while it falls.
    void updateTopping(const HeightMap& pile, const PileShaping& shaping, double rimY);

    [[nodiscard]] const PlacedTopping& placing() const { return placed; }

private:
    GameModule& gameObj;
    PlacedTopping placed;
    engine::BitmapPtr clip;
    double top;     ///< of the picture, where it is; it may be drawn elsewhere
    double probeY;  ///< the point of the picture that lands, from its top
    double speed = 2;
    bool isLanded = false;
};

}  // namespace game
