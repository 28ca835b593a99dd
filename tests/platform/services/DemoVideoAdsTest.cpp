#include "game/mobile/WexoAne.h"
#include "support/TestGame.h"

namespace {

TEST(DemoVideoAds, OnePressAnywhereClosesTheCardAndReachesNothingBeneath) {
    for (const bool touch : {false, true}) {
        TestGame test({.width = 640, .height = 320, .touch = touch, .demoAds = true});
        int pressesOnTheGame = 0;
        const auto listener = test.game.gameStage->parent()->onPress([&](const auto&) { ++pressesOnTheGame; });

        for (const engine::Point at : {engine::Point{-79, 1}, {240, 160}, {559, 319}}) {
            game::WexoAne::getIns().showUnityAdVideo();
            game::WexoAne::getIns().showUnityRewardVideo();
            ASSERT_TRUE(test.findShown("demoClose_btn"));
            test.press(at);
            EXPECT_FALSE(test.findShown("demoClose_btn"));
        }
        EXPECT_EQ(pressesOnTheGame, 0);
    }
}

}  // namespace
