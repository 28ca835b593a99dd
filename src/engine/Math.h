#pragma once

#include <cmath>

namespace engine {

/// The nearest whole number, with halves sent upward: -2.5 gives -2, which std::round does not.
[[nodiscard]] inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

[[nodiscard]] inline int roundToInt(double value) {
    return static_cast<int>(roundHalfUp(value));
}

[[nodiscard]] inline int floorToInt(double value) {
    return static_cast<int>(std::floor(value));
}

[[nodiscard]] inline int ceilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace engine
