/*
 * Turns gestures into press, move and lift calls on the pilot, one frame at a time. A drag is
 * queued as points that later frames play off, ahead of any new choice. Whatever is to keep the
 * finger down must ask again in each frame, or the frame's end lifts it.
 */
#include "playtest/player/Hand.h"

#include <utility>

namespace playtest {
namespace {

using engine::DisplayObject;
using engine::Point;

constexpr int dragFrames = 4;

}  // namespace

void Hand::step(const std::function<void()>& choose) {
    if (!continueDrag()) choose();
    endFrame();
    pilot.step();
}

void Hand::tap(Point at) {
    grab(at);
    lift();
}

bool Hand::tap(const DisplayObject& control) {
    if (!canReach(control)) return false;

    tap(*pilot.pressPoint(control));
    return true;
}

bool Hand::tap(const engine::Container& screen, std::string_view path) {
    return tap(screen.child(path));
}

void Hand::drag(Point from, Point to, int restFrames) {
    grab(from);
    // From x 0 to 100 the stops are 25, 50, 75 and 100.
    for (int frame = 1; frame <= dragFrames; ++frame) path.push_back(from + (to - from) * (1.0 * frame / dragFrames));
    path.insert(path.end(), restFrames, to);
}

bool Hand::carry(const DisplayObject& object, Point place) {
    if (!canReach(object)) return false;

    const Point grip = *pilot.pressPoint(object);
    // The grip keeps its offset from the origin: gripped at (110, 60) with the origin at (100,
    // 50), an object bound for (300, 90) is dragged to (310, 100).
    drag(grip, grip + place - pilot.inLayout(object));
    return true;
}

void Hand::grab(Point at) {
    lift();
    pilot.down(at);
    ++presses;
    touches = staysDown = true;
}

void Hand::slide(Point to) {
    pilot.move(to);
    staysDown = true;
}

bool Hand::hold(const DisplayObject& control) {
    // A control already held is not pressed again, nor checked for reach.
    if (heldControl != &control) {
        if (!canReach(control)) return false;
        grab(*pilot.pressPoint(control));
        heldControl = &control;
    }
    staysDown = true;
    return true;
}

bool Hand::continueDrag() {
    if (path.empty()) return false;

    slide(path.front());
    path.pop_front();
    // The last frame is left to pass with the finger lifted, so that the game has answered before the next move.
    staysDown = !path.empty();
    return true;
}

void Hand::endFrame() {
    if (!std::exchange(staysDown, false)) lift();
}

void Hand::lift() {
    path.clear();
    heldControl = nullptr;
    if (std::exchange(touches, false)) pilot.up();
}

bool Hand::canReach(const DisplayObject& control) const {
    return control.isShown() && pilot.pressPoint(control);
}

}  // namespace playtest
