#pragma once

#include <deque>
#include <string_view>

#include "playtest/Pilot.h"

namespace playtest {

/// One finger, or the mouse, worked a frame at a time: only `step` lets time pass. A gesture on a control that is
/// hidden, covered or off the screen is not made, and answers false.
class Hand {
public:
    explicit Hand(Pilot& pilot) : pilot(pilot) {}

    /// Lets one frame pass. Before it, a drag goes on; or else `choose` may start one of the gestures below.
    void step(const std::function<void()>& choose);

    void tap(engine::Point at);
    bool tap(const engine::DisplayObject& control);
    bool tap(const engine::Container& screen, std::string_view path);

    /// Starts a drag, which takes the next few frames. A finger that rests before it lifts throws nothing.
    void drag(engine::Point from, engine::Point to, int restFrames = 0);
    /// Starts a drag that brings the object's origin to `place`.
    bool carry(const engine::DisplayObject& object, engine::Point place);

    // Each of these keeps the finger down for this frame only.
    void grab(engine::Point at);
    void slide(engine::Point to);
    bool hold(const engine::DisplayObject& control);

    /// Makes this frame's move of a drag. False if none is under way, and the hand is free.
    bool continueDrag();
    /// Lifts a finger that nothing has asked to stay down.
    void endFrame();
    /// Gives up whatever it was doing.
    void lift();

    [[nodiscard]] bool isDown() const { return touches; }
    [[nodiscard]] int pressCount() const { return presses; }
    [[nodiscard]] bool canReach(const engine::DisplayObject& control) const;

private:
    Pilot& pilot;
    std::deque<engine::Point> path;
    const engine::DisplayObject* heldControl = nullptr;
    int presses = 0;
    bool touches = false;
    bool staysDown = false;
};

}  // namespace playtest
