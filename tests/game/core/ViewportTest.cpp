/*
 * Checks how a 480 by 320 layout is scaled and placed on screens of many sizes. One test compares
 * exact results for chosen screens. The other sweeps a grid of sizes and turns the screen's edges
 * back into layout units, to show that the middle 4:3 and the full height stay in view.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "game/core/Viewport.h"

namespace game {

TEST(Viewport, FitsTheShorterSideAndCentresTheLayout) {
    const struct {
        int width, height;
        // For 2340x1080 the scale is 1080 / 320 = 3.375 and the left offset (2340 - 1620) / 2 =
        // 360. That leaves 106.67 units beside the layout, yet the bounds stop 80 past its edges,
        // at -80 and 560.
        std::tuple<double, int, int, int, int> scaleOffsetsLeftRight;
    } cases[] = {
        {480, 320, {1, 0, 0, 0, 480}},
        {1136, 640, {2, 88, 0, -44, 524}},
        {1334, 750, {2.34375, 105, 0, -45, 525}},
        {2340, 1080, {3.375, 360, 0, -80, 560}},
        {1024, 768, {2.4, -64, 0, 26, 454}},
        // Narrower than 4:3, or portrait: as wide as the middle 4:3, and letterboxed.
        {320, 480, {0.75, -20, 120, 26, 454}},
        {640, 640, {1.5, -40, 80, 26, 454}},
        {1280, 2340, {3, -80, 690, 26, 454}},
        {160, 8192, {0.375, -10, 4036, 26, 454}},
    };
    for (const auto& [width, height, expected] : cases) {
        const Viewport view = Viewport::forScreen(width, height);
        EXPECT_EQ(std::tie(view.upscaleAmount, view.appLeftOffset, view.appTopOffset, view.left, view.right), expected)
            << width << "x" << height;
    }
}

// Up to the half pixel by which the layout's offset is rounded.
TEST(Viewport, ShowsTheMiddleFourThirdsAndTheWholeHeightOnEveryScreen) {
    // A 4:3 part of a layout 320 high is 426.67 wide, which leaves 26.67 of the 480 on each side.
    constexpr double middleLeft = 80.0 / 3;
    constexpr double middleRight = 480 - middleLeft;
    for (int width = 160; width <= 8192; width += width / 7 + 1) {
        for (int height = 160; height <= 8192; height += height / 5 + 3) {
            const Viewport view = Viewport::forScreen(width, height);
            const double halfPixel = 0.5 / view.upscaleAmount;
            // Layout x is (screen x - offset) / scale, here for screen x 0: 64 / 2.4 = 26.67 at
            // 1024x768.
            const double shownLeft = -view.appLeftOffset / view.upscaleAmount;
            const double shownRight = (width - view.appLeftOffset) / view.upscaleAmount;
            const double shownTop = -view.appTopOffset / view.upscaleAmount;
            const double shownBottom = (height - view.appTopOffset) / view.upscaleAmount;
            const auto size = std::to_string(width) + "x" + std::to_string(height);
            EXPECT_LE(shownLeft, middleLeft + halfPixel) << size;
            EXPECT_GE(shownRight, middleRight - halfPixel) << size;
            EXPECT_LE(shownTop, halfPixel) << size;
            EXPECT_GE(shownBottom, 320 - halfPixel) << size;
            EXPECT_LE(view.left, middleLeft + halfPixel) << size;
            EXPECT_GE(view.right, middleRight - halfPixel) << size;
        }
    }
}

}  // namespace game
