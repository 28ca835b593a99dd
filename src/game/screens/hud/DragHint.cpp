/*
 * Plays a looping demonstration of a drag on a piece of art, driven by a frame counter. Restarting
 * resets the counter and lays the pieces out, so something sensible is drawn even ahead of the
 * first step. Each step then reads both ends from the art's values, acts out whatever falls on the
 * current count, and advances it. An end that is missing or malformed throws, and the caller has
 * to catch that.
 */
#include "game/screens/hud/DragHint.h"

#include <charconv>

#include "game/api/utils/Easing.h"
#include "game/api/utils/NumberUtility.h"
#include "game/core/GameModule.h"

namespace game {
namespace {

// The script, in frames.
constexpr int pressTime = 5;
constexpr int arrowTime = 30;
constexpr int moveTime = 47;
constexpr int moveDuration = 40;
constexpr int releaseTime = 97;
constexpr int repeatTime = 112;

// The frames of `mouseicon`.
constexpr int idleFrame = 1;
constexpr int pressedFrame = 2;
constexpr int releasedFrame = 3;

constexpr double drawnArrowLength = 250;
constexpr double longestStretch = 2;

// All three pieces go to the start on their idle frame, then the arrow alone is moved on to the
// end.
void layOut(const engine::Container& dragger, engine::Point start, engine::Point end) {
    for (const auto name : {"mouseicon", "pulse", "arrow"}) {
        dragger.clip(name).moveTo(start);
        dragger.clip(name).gotoAndStop(idleFrame);
    }

    const engine::Point way = end - start;
    engine::Clip& arrow = dragger.clip("arrow");
    arrow.moveTo(end);
    // atan2 gives radians, so dividing by the radians in one degree turns the angle into degrees.
    arrow.rotation = std::atan2(way.y, way.x) / NumberUtility::degreesToRads(1);
    // Only the length is scaled: a way of 125 gives 0.5, while one of 600 would give 2.4 and is
    // held at 2.
    arrow.scaleX = std::min(longestStretch, way.length() / drawnArrowLength);
}

/// Throws MissingArt unless the value is there and is a number.
double numberOf(const engine::DisplayObject& dragger, const std::string& key) {
    const auto found = dragger.values.find(key);
    double number = 0;
    if (found != dragger.values.end()) {
        const std::string& text = found->second;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be used up, so "12px" is refused although it starts with a number.
        if (fault == std::errc() && end == text.data() + text.size()) return number;
    }
    throw engine::MissingArt("\"" + dragger.name + "\" has no number \"" + key + "\"");
}

}  // namespace

void DragHint::restart(const engine::Container& dragger) {
    trainingTimer = 0;
    layOut(dragger, pointOf(dragger, "start"), pointOf(dragger, "end"));
}

void DragHint::step(const engine::Container& dragger) {
    const engine::Point start = pointOf(dragger, "start");
    const engine::Point end = pointOf(dragger, "end");
    engine::Clip& pointer = dragger.clip("mouseicon");

    if (trainingTimer < pressTime) {
        layOut(dragger, start, end);
    } else if (trainingTimer == pressTime) {
        pointer.gotoAndStop(pressedFrame);
        dragger.clip("pulse").gotoAndPlay("pulse");
    } else if (trainingTimer == arrowTime) {
        dragger.clip("arrow").gotoAndPlay(idleFrame + 1);
    } else if (trainingTimer >= moveTime && trainingTimer <= moveTime + moveDuration) {
        // The eased share runs from 0 at count 47 to 1 at count 87, which puts the pointer exactly
        // on the end.
        pointer.moveTo(start + (end - start) * QuadraticEase::easeOut(trainingTimer - moveTime, 0, 1, moveDuration));
    } else if (trainingTimer == releaseTime) {
        pointer.gotoAndStop(releasedFrame);
    } else if (trainingTimer >= repeatTime) {
        // The increment below makes this 1, still under pressTime, so the next step lays
        // everything out again.
        trainingTimer = 0;
    }
    ++trainingTimer;
}

engine::Point DragHint::pointOf(const engine::DisplayObject& dragger, const std::string& which) const {
    const double x = numberOf(dragger, which + "X");
    const double y = numberOf(dragger, which + "Y");
    const auto style = dragger.values.find(which + "OffsetStyle");
    const std::string_view edge = style == dragger.values.end() ? std::string_view() : style->second;
    if (edge == "left") return {gameObj.OFFSCREEN_LEFT + x, y};
    // Measured inwards: an x of 40 lies 40 units to the left of the right edge.
    if (edge == "right") return {gameObj.OFFSCREEN_RIGHT - x, y};
    return {x, y};
}

}  // namespace game
