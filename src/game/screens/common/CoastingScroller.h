#pragma once

#include "engine/display/DisplayObject.h"

namespace game {

class GameModule;

/// Lets the player drag an object along one axis and throw it, after which it coasts to a stop.
class CoastingScroller {
public:
    enum class Axis { x, y };

    /// `content` must outlive the scroller.
    CoastingScroller(GameModule& gameObj, engine::DisplayObject& content, Axis axis);

    /// The content follows the pointer, between the two positions, until that pointer is released. Refused while held.
    void hold(engine::PointerId pointer, double least, double most);

    /// Lets go as the pointer would. Nothing happens unless it is held.
    void release();

    /// One frame: measures the speed of a drag, or coasts on.
    void step();

    void stop();

    /// Drops a hold in silence, for an owner that is being torn down.
    void cancel() { grip.reset(); }

    [[nodiscard]] bool isHeld() const { return grip.has_value(); }

    /// Units a frame along the axis. An owner may set it, to bounce off an end.
    double speed = 0;

private:
    struct Grip {
        engine::Connection drag;
        engine::Connection release;
    };

    void measureDrag();
    void coast();

    GameModule& gameObj;
    engine::DisplayObject& content;
    Axis axis;
    double& position;
    double lastPosition = 0;
    int framesAtZero = 0;
    std::optional<Grip> grip;
};

}  // namespace game
