#include <tuple>

#include <gtest/gtest.h>

#include "game/core/Viewport.h"

namespace game {

TEST(Viewport, FitsTheShorterSideAndCentresTheLayout) {
    const struct {
        int width, height;
        std::tuple<double, int, int, int> scaleOffsetLeftRight;
    } cases[] = {
        {480, 320, {1, 0, 0, 480}},           {320, 480, {1, 0, 0, 480}},
        {1136, 640, {2, 88, -44, 524}},       {1334, 750, {2.34375, 105, -45, 525}},
        {2340, 1080, {3.375, 360, -80, 560}}, {1024, 768, {2.4, -64, 26, 454}},
    };
    for (const auto& [width, height, expected] : cases) {
        const Viewport view = Viewport::forScreen(width, height);
        EXPECT_EQ(std::tie(view.upscaleAmount, view.appLeftOffset, view.left, view.right), expected) << width;
    }
}

}  // namespace game
