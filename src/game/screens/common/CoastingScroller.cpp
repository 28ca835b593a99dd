#include "game/screens/common/CoastingScroller.h"

#include "game/core/GameModule.h"
#include "game/managers/SoundManager.h"

namespace game {
namespace {

constexpr double maxFreeScrollSpeed = 50;
constexpr double scrollDecay = 0.95;
constexpr double restingSpeed = 1;  ///< coasting ends at or below this
constexpr double throwSpeed = 3;    ///< a release at or below this is no throw

/// A finger often rests for a moment as it lifts, so the speed outlives a few still frames.
constexpr int stillFramesForgiven = 3;

}  // namespace

CoastingScroller::CoastingScroller(GameModule& gameObj, engine::DisplayObject& content, Axis axis)
    : gameObj(gameObj), content(content), axis(axis), position(axis == Axis::x ? content.x : content.y) {}

void CoastingScroller::hold(engine::PointerId pointer, double least, double most) {
    if (isHeld()) return;

    lastPosition = position;
    const engine::Rect track = axis == Axis::x ? engine::Rect{least, content.y, most - least, 0}
                                               : engine::Rect{content.x, least, 0, most - least};
    grip = Grip{gameObj.runtime.stage.startDrag(content, pointer, {.bounds = track}),
                gameObj.onRelease([this, pointer](const engine::PointerEvent& event) {
                    if (event.pointer == pointer) release();
                })};
    gameObj.soundManager->playCachedSound("buttonclick.wav");
}

void CoastingScroller::release() {
    if (!isHeld()) return;

    grip.reset();
    if (std::abs(speed) <= throwSpeed)
        stop();
    else
        gameObj.soundManager->playCachedSound("trayslide.wav");
}

void CoastingScroller::step() {
    if (!isHeld()) return coast();

    // What holds the content may have moved under the pointer this frame, as a station does when it slides in, and
    // the owner must see the content where it will be drawn.
    gameObj.runtime.stage.followDragOf(content);
    measureDrag();
}

void CoastingScroller::stop() {
    speed = 0;
    lastPosition = position;
}

void CoastingScroller::measureDrag() {
    const double moved = position - lastPosition;
    if (moved == 0 && framesAtZero < stillFramesForgiven) {
        ++framesAtZero;
        return;
    }
    speed = moved;
    lastPosition = position;
    framesAtZero = 0;
}

void CoastingScroller::coast() {
    speed = std::clamp(speed, -maxFreeScrollSpeed, maxFreeScrollSpeed) * scrollDecay;
    if (std::abs(speed) <= restingSpeed) speed = 0;
    position += speed;
}

}  // namespace game
