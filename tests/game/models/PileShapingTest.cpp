/*
 * Builds three height maps (flat, broad and a narrow tower) and checks where `PileShaping` draws
 * heights over them. Heights grow towards negative y. A narrow knob is pressed down, while
 * everything else stays in place.
 */
#include <gtest/gtest.h>

#include "game/models/pour/PileShaping.h"

namespace game {
namespace {

TEST(PileShaping, SquashesOnlyKnobsAndKeepsEveryColumnInOrder) {
    constexpr double level = -90;
    const HeightMap flat(level);
    HeightMap tower(level);
    for (const int x : {-4, 0, 4}) tower.addToHeightMap(x, -140, 10);
    HeightMap broad(level);
    for (int x = -40; x <= 40; x += 8) broad.addToHeightMap(x, -140, 10);

    const struct {
        const char* name;
        const HeightMap& pile;
        double top;  ///< where the pile's top at x 0 is drawn
        double tolerance;
        double unchangedBelow;
    } cases[] = {{"a flat pile", flat, level, 0, level},
                 {"a pile broader than a knob", broad, broad.getHeightAtX(0), 0.01, broad.getHeightAtX(0)},
                 {"a tower", tower, level - PileShaping::knobCap + 0.5, 0.5, level}};
    for (const auto& [name, pile, top, tolerance, unchangedBelow] : cases) {
        const PileShaping shaping(pile);
        EXPECT_NEAR(shaping.drawnY(0, pile.getHeightAtX(0)), top, tolerance) << name;
        EXPECT_DOUBLE_EQ(shaping.drawnY(0, unchangedBelow + 1), unchangedBelow + 1) << name;
        const double farAbove = pile.getHeightAtX(0) - PileShaping::fallReach;
        EXPECT_DOUBLE_EQ(shaping.drawnY(0, farAbove), farAbove) << name;
        EXPECT_DOUBLE_EQ(shaping.drawnY(HeightMap::startX - 1, -150), -150) << name << ", off the map";
        // Strictly rising results mean that no two heights swap places or merge, even inside the
        // squashed part.
        for (double y = -250; y < 0; ++y)
            EXPECT_LT(shaping.drawnY(0, y), shaping.drawnY(0, y + 1)) << name << " at " << y;
    }
}

}  // namespace
}  // namespace game
