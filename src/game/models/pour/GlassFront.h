#pragma once

#include <memory>

#include "engine/display/Container.h"
#include "engine/display/Shape.h"

namespace game {

/// The front of a cup's glass, as it pales what lies behind it: from just below the near side of the rolled lip, which
/// hides the edge, down to the foot, and across the mouth. A pour draws what lies behind it, then a pane of it cut to
/// that shape, so that the pane pales nothing else.
class GlassFront {
public:
    static constexpr double belowRim = 2.5;
    static constexpr double mouthHalfWidth = 45;
    static constexpr engine::Color tint = 0xF4FBFD;
    static constexpr double opacity = 0.55;

    /// In the cup's coordinates, given the height of its rim.
    [[nodiscard]] static engine::Rect area(double rimY) {
        const double top = rimY + belowRim;
        return {-mouthHalfWidth, top, 2 * mouthHalfWidth, -top};
    }

    /// A pane over `area(rimY)`, added to `parent` and cut to `shape`, a sibling that shows one picture.
    static std::shared_ptr<engine::Shape> addPane(engine::Container& parent, double rimY,
                                                  std::shared_ptr<engine::DisplayObject> shape) {
        auto pane = parent.add<engine::Shape>();
        pane->fillRect(area(rimY), tint, opacity);
        pane->setMask(std::move(shape));
        return pane;
    }
};

}  // namespace game
