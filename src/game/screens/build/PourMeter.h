#pragma once

#include <optional>

#include "game/data/Awards.h"

namespace game {

/// The dial that times a pour: its dot swings along an arc and slows until the player presses.
class PourMeter {
public:
    /// From the left end, at full speed.
    void start() { *this = PourMeter(); }
    void stop() { running = false; }
    void step();

    /// Puts the dot on the middle of the arc.
    void centre();

    [[nodiscard]] bool isRunning() const { return running; }

    /// Degrees clockwise from upright.
    [[nodiscard]] double angle() const { return meterAngle; }

    /// Where the dot stands: 0 at the left end, 1 at the right. A perfect pour is 0.5.
    [[nodiscard]] double fraction() const { return (meterAngle - meterStartAngle) / meterRange; }

    /// What a press would earn now.
    [[nodiscard]] std::optional<MeterGrade> bonus() const { return bonusFor(fraction(), meterSpeed); }

    /// None outside the window round the middle; within it, the faster the dot, the better the grade.
    [[nodiscard]] static std::optional<MeterGrade> bonusFor(double fraction, double speed);

private:
    static constexpr double meterStartAngle = -25;
    static constexpr double meterRange = 115;
    static constexpr double meterInitialSpeed = 5;  ///< degrees a frame

    bool running = true;
    double meterAngle = meterStartAngle;
    double meterSpeed = meterInitialSpeed;
    int meterDirection = 1;
};

}  // namespace game
