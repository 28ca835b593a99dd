#pragma once

#include "engine/display/Container.h"

namespace game {

class GameModule;

/// Acts a drag out, over and over: a pointer presses, an arrow is drawn, the pointer follows it and lets go.
///
/// The art is a `dragger` with the children `mouseicon`, `pulse` and `arrow`, and the values `startX`, `startY`, `endX`
/// and `endY`. `startOffsetStyle` or `endOffsetStyle` "left" or "right" measures that x from an edge of the screen.
class DragHint {
public:
    explicit DragHint(const GameModule& gameObj) : gameObj(gameObj) {}

    /// Puts the pointer at the start at once, since the hint may be drawn before its first step.
    void restart(const engine::Container& dragger);
    void step(const engine::Container& dragger);

private:
    [[nodiscard]] engine::Point pointOf(const engine::DisplayObject& dragger, const std::string& which) const;

    const GameModule& gameObj;
    int trainingTimer = 0;
};

}  // namespace game
