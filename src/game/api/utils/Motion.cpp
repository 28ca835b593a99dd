/*
 * Moves a value or an object one frame nearer its target. The easeTo functions build on approach
 * and add the exact landing; the object versions run the number versions on x and y.
 */
#include "game/api/utils/Motion.h"

#include "engine/display/DisplayObject.h"

namespace game::Motion {

bool approach(double& value, double target, double divisor, double reach) {
    const double distance = target - value;
    value += distance / divisor;
    // From 0 to 10 with the defaults, the values are 5, 7.5, 8.75, 9.375 and 9.6875; the fifth
    // step started 0.625 away, so it arrives.
    return std::abs(distance) <= reach;
}

bool easeTo(double& value, double target, double divisor, double reach) {
    if (!approach(value, target, divisor, reach)) return false;

    value = target;
    return true;
}

bool approach(engine::DisplayObject& object, engine::Point target, double divisor, double reach) {
    const bool arrivedAcross = approach(object.x, target.x, divisor, reach);
    // Stepped before the results are combined, because && would skip this axis while the other is
    // still moving.
    const bool arrivedDown = approach(object.y, target.y, divisor, reach);
    return arrivedAcross && arrivedDown;
}

bool easeTo(engine::DisplayObject& object, engine::Point target, double divisor, double reach) {
    if (!approach(object, target, divisor, reach)) return false;

    object.moveTo(target);
    return true;
}

bool slideTo(double& value, double target, double speed) {
    // A last step longer than the distance lands on the target: from 7 to 10 at speed 5 gives 10,
    // not 12.
    const bool arrives = std::abs(target - value) <= speed;
    value = arrives ? target : value + std::copysign(speed, target - value);
    return arrives;
}

}  // namespace game::Motion
