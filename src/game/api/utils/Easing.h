#pragma once

// Penner's easing equations: the value at `time`, on the way from `start` to `start + change` over `duration`.

namespace game::QuadraticEase {

[[nodiscard]] double easeIn(double time, double start, double change, double duration);
[[nodiscard]] double easeOut(double time, double start, double change, double duration);

}  // namespace game::QuadraticEase

namespace game::ElasticEase {

/// An amplitude or a period of 0 takes the usual one.
[[nodiscard]] double easeOut(double time, double start, double change, double duration, double amplitude = 0,
                             double period = 0);

}  // namespace game::ElasticEase
