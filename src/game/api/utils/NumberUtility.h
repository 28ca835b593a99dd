/*
 * Turns degrees into the radians that trigonometric functions take; 180 gives pi.
 */
#pragma once

#include <numbers>

namespace game::NumberUtility {

[[nodiscard]] constexpr double degreesToRads(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace game::NumberUtility
