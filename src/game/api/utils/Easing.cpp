/*
 * Computes one coordinate of an eased move from the elapsed time alone. The functions keep no
 * state, so a caller may ask for any moment in any order.
 */
#include "game/api/utils/Easing.h"

#include <cmath>
#include <numbers>

namespace game {

double QuadraticEase::easeIn(double time, double start, double change, double duration) {
    const double share = time / duration;
    return change * share * share + start;
}

double QuadraticEase::easeOut(double time, double start, double change, double duration) {
    const double share = time / duration;
    return -change * share * (share - 2) + start;
}

double ElasticEase::easeOut(double time, double start, double change, double duration, double amplitude,
                            double period) {
    // Also avoids dividing 0 by 0 when the duration is 0.
    if (time == 0) return start;
    const double share = time / duration;
    // The decaying wave below never quite dies out, so the end is returned exactly.
    if (share == 1) return start + change;

    constexpr double fullTurn = 2 * std::numbers::pi;
    if (period == 0) period = 0.3 * duration;
    double shift = period / 4;
    // Only an amplitude at least as large as the change keeps the argument of asin within -1 to 1.
    if (amplitude == 0 || amplitude < std::abs(change))
        amplitude = change;
    else
        shift = period / fullTurn * std::asin(change / amplitude);
    return amplitude * std::exp2(-10 * share) * std::sin((share * duration - shift) * fullTurn / period) + change +
           start;
}

}  // namespace game
