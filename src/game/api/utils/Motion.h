#pragma once

#include "engine/graphics/Geometry.h"

namespace engine {
class DisplayObject;
}

/// One frame of the moves that nearly everything in the shop makes. Each gives true in the frame of arrival.
namespace game::Motion {

/// Covers 1 / `divisor` of the remaining distance. It has arrived when that distance, measured before the step, was
/// at most `reach`.
bool approach(double& value, double target, double divisor = 2, double reach = 1);

/// `approach`, landing exactly on the target when it arrives.
bool easeTo(double& value, double target, double divisor = 2, double reach = 1);

/// The same on both axes; it has arrived when both have.
bool approach(engine::DisplayObject& object, engine::Point target, double divisor = 2, double reach = 1);
bool easeTo(engine::DisplayObject& object, engine::Point target, double divisor = 2, double reach = 1);

/// Moves at a constant speed and stops on the target.
bool slideTo(double& value, double target, double speed);

}  // namespace game::Motion
