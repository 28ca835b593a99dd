/*
 * Springs a machine between its raised and lowered heights over 30 frames, counted by a timer that
 * stops at the end until rearmed.
 */
#include "game/screens/build/PourMachine.h"

#include "game/api/utils/Easing.h"

namespace game {
namespace {

constexpr double loweredY = -10;
constexpr int moveFrames = 30;
constexpr double springAmplitude = 1;
constexpr double springPeriod = 30;
constexpr double shakeReach = 1;

}  // namespace

PourMachine::PourMachine(engine::Clip& clip, double raisedY) : clip(clip), raisedY(raisedY), timer(moveFrames) {
    clip.y = -clip.height();
}

void PourMachine::animate(bool isWanted) {
    if (timer >= moveFrames || (!isWanted && clip.y <= raisedY)) return;

    const double from = isWanted ? raisedY : loweredY;
    const double to = isWanted ? loweredY : raisedY;
    clip.y = ElasticEase::easeOut(++timer, from, to - from, moveFrames, springAmplitude, springPeriod);
}

void PourMachine::shake() {
    // From -10 the clamp gives -1 at once, then 0, 1, 0, -1: whole steps, so isMidShake can test
    // for exactly 0.
    clip.y = std::clamp(clip.y + shakeDirection, -shakeReach, shakeReach);
    if (std::abs(clip.y) == shakeReach) shakeDirection = clip.y > 0 ? -1 : 1;
}

}  // namespace game
