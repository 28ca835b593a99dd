#pragma once

#include "game/screens/common/PanelSlide.h"

namespace game {

/// A panel that needs no press: it slides in, stands long enough to be read, and slides out.
class TimedSlide {
public:
    explicit TimedSlide(engine::DisplayObject& inside) : slide(inside) {}

    /// One frame. True once the panel has gone.
    bool step() {
        if (slide.isStanding() && ++animTimer == animTimerMax) slide.leave();
        return slide.step() == PanelSlide::Phase::gone;
    }

private:
    static constexpr int animTimerMax = 100;

    PanelSlide slide;
    int animTimer = 0;
};

}  // namespace game
