#pragma once

#include <memory>

#include "engine/display/Container.h"
#include "engine/display/Shape.h"

namespace game {

/// The front of a cup's glass, as it pales what lies behind it: from just below the near side of the rolled lip, which
/// hides the edge, down to the foot, and across the mouth. What lies behind it is drawn as it shows through the glass,
/// or drawn as it is with a pane of the glass over it, cut to its shape, so that the pane pales nothing else.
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

    /// A copy of `picture` as the glass shows it, wherever it is opaque: made once, it needs no pane over it.
    [[nodiscard]] static engine::ImagePtr seenThrough(const engine::Image& picture);

    /// A container added to `parent` that shows only what lies within `area(rimY)`.
    static std::shared_ptr<engine::Container> addBehind(engine::Container& parent, double rimY) {
        auto behind = parent.add<engine::Container>();
        // A box without opacity cuts to its bounds, which costs a painter no picture.
        auto box = parent.add<engine::Shape>();
        box->fillRect(area(rimY), tint, 0);
        behind->setMask(std::move(box));
        return behind;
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
