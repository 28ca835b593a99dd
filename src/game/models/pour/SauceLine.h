#pragma once

#include <span>

#include "engine/display/Container.h"
#include "engine/display/Shape.h"
#include "game/models/pour/PourSimulation.h"

namespace game {

/// Shows a sauce as one glossy line through its nodes.
class SauceLine : public engine::Container {
public:
    SauceLine();

    /// Straight while it falls, in small waves where it lies; with gaps at the breaks and below the cup.
    [[nodiscard]] static engine::Path pathThrough(std::span<const PourNode> nodes);

    void show(std::span<const PourNode> nodes, const ToppingItem& sauce);
    void clear();

private:
    std::shared_ptr<engine::Shape> body;
    std::shared_ptr<engine::Shape> sheen;
    std::shared_ptr<engine::Shape> gleams;
};

}  // namespace game
