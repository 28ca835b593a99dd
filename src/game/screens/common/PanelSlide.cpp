/*
 * Eases a panel in from x 640 to 0, then out to -640 once asked, moving on a phase as each slide
 * arrives.
 */
#include "game/screens/common/PanelSlide.h"

#include "game/api/utils/Motion.h"

namespace game {
namespace {

constexpr double travel = 640;

}  // namespace

PanelSlide::PanelSlide(engine::DisplayObject& inside) : inside(inside) {
    inside.x = travel;
}

void PanelSlide::leave() {
    // A repeated call must not turn gone back into leaving.
    if (!isLeaving()) current = Phase::leaving;
}

PanelSlide::Phase PanelSlide::step() {
    if (current == Phase::entering && Motion::easeTo(inside.x, 0))
        current = Phase::standing;
    else if (current == Phase::leaving && Motion::approach(inside.x, -travel))
        current = Phase::gone;
    return current;
}

}  // namespace game
