/*
 * Swings an angle between -25 and 90 degrees, slowing a little each step, and grades a press by
 * place and speed.
 */
#include "game/screens/build/PourMeter.h"

#include <algorithm>

namespace game {
namespace {

constexpr double meterSpeedDecay = 0.02;
constexpr double meterMinSpeed = 1;
constexpr double perfectFraction = 0.5;
constexpr double meterEffectRange = 0.07;
constexpr double awesomeShareOfSpeed = 0.7;

}  // namespace

void PourMeter::step() {
    if (!running) return;

    meterSpeed = std::max(meterSpeed - meterSpeedDecay, meterMinSpeed);
    const double swung = meterAngle + meterSpeed * meterDirection;
    meterAngle = std::clamp(swung, meterStartAngle, meterStartAngle + meterRange);
    // A clamped step means that the dot has hit an end, so it turns back.
    if (meterAngle != swung) meterDirection = -meterDirection;
}

void PourMeter::centre() {
    meterAngle = meterStartAngle + meterRange / 2;
}

std::optional<MeterGrade> PourMeter::bonusFor(double fraction, double speed) {
    if (fraction < perfectFraction - meterEffectRange || fraction > perfectFraction + meterEffectRange)
        return std::nullopt;

    // Above 3.5 is awesome, which lasts about 75 steps; good is left for a dot already at minimum
    // speed.
    if (speed > awesomeShareOfSpeed * meterInitialSpeed) return MeterGrade::awesome;
    return speed > meterMinSpeed ? MeterGrade::great : MeterGrade::good;
}

}  // namespace game
