/*
 * Checks the meter's swing, its paying window and its grades by counting single steps.
 */
#include <gtest/gtest.h>

#include "game/screens/build/PourMeter.h"

using namespace game;

TEST(PourMeter, SwingsFromEndToEndAndStandsStillOnceStopped) {
    PourMeter meter;
    meter.step();
    EXPECT_DOUBLE_EQ(meter.angle(), -25 + 4.98);

    // Step n moves 5 - 0.02n degrees, so 24 steps cover 114 of the 115 degrees and the 25th is
    // held at 90. Step 26 turns back by 4.48.
    for (int step = 2; step <= 25; ++step) meter.step();
    EXPECT_EQ(meter.fraction(), 1);
    meter.step();
    EXPECT_NEAR(meter.angle(), 90 - 4.48, 1e-9);

    for (int step = 27; step <= 53; ++step) meter.step();
    EXPECT_EQ(meter.fraction(), 0);

    meter.stop();
    meter.step();
    EXPECT_EQ(meter.fraction(), 0);
}

TEST(PourMeter, PaysOnlyWithinItsWindowWithBothEndsIncluded) {
    for (const double fraction : {0.43, 0.5, 0.57}) EXPECT_TRUE(PourMeter::bonusFor(fraction, 5)) << fraction;
    for (const double fraction : {0.0, 0.429, 0.571, 1.0}) EXPECT_FALSE(PourMeter::bonusFor(fraction, 5)) << fraction;
}

TEST(PourMeter, TheGradeFallsAsTheDotSlows) {
    const struct {
        int steps;
        MeterGrade grade;
    } cases[] = {{75, MeterGrade::awesome}, {76, MeterGrade::great}, {200, MeterGrade::great}, {201, MeterGrade::good}};

    for (const auto [steps, grade] : cases) {
        PourMeter meter;
        for (int step = 0; step < steps; ++step) meter.step();
        // Centring keeps the dot inside the window, so the grade depends on speed alone: 3.5 after
        // step 75, 1.0 after step 200.
        meter.centre();
        EXPECT_EQ(meter.bonus(), grade) << steps << " steps";
    }
}
