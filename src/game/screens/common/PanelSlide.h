#pragma once

#include "engine/display/DisplayObject.h"

namespace game {

/// Brings a screen's panel in from the right and, when asked, takes it out to the left.
class PanelSlide {
public:
    enum class Phase { entering, standing, leaving, gone };

    /// Starts the slide in.
    explicit PanelSlide(engine::DisplayObject& inside);

    /// Takes over at once, from wherever the panel stands.
    void leave();

    /// One frame. Gives the phase that it leaves the panel in.
    Phase step();

    [[nodiscard]] Phase phase() const { return current; }
    [[nodiscard]] bool isStanding() const { return current == Phase::standing; }
    [[nodiscard]] bool isLeaving() const { return current == Phase::leaving || current == Phase::gone; }

private:
    engine::DisplayObject& inside;
    Phase current = Phase::entering;
};

}  // namespace game
