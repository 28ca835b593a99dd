#pragma once

#include <span>

#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "game/models/pour/PileShaping.h"
#include "game/models/pour/PourSimulation.h"

namespace game {

/// Shows a sauce as one glossy line through its nodes. Below the cup's rim it lies behind the glass, which pales it.
class SauceLine : public engine::Container {
public:
    /// `rimY`: the height of the rim, in the coordinates of the cup.
    explicit SauceLine(double rimY);

    /// Straight while it falls, in small waves where it lies; with gaps at the breaks and below the cup.
    [[nodiscard]] static engine::Path pathThrough(std::span<const PourNode> nodes);

    void show(std::span<const PourNode> poured, const ToppingItem& sauce, const PileShaping& shaping);
    void clear();

private:
    std::shared_ptr<engine::Shape> body;
    std::shared_ptr<engine::Shape> sheen;
    std::shared_ptr<engine::Shape> gleams;
    std::shared_ptr<engine::Shape> glassShape;  ///< where the glass lies over the line
    std::shared_ptr<engine::Shape> glass;
};

}  // namespace game
