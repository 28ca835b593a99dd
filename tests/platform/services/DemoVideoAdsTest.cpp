/*
 * Shows the demo video card through WexoAne and judges it from outside, by presses, by the card's
 * rectangles and by screenshots. The first test counts the presses that get through to the game's
 * layers. The second takes one game through a list of window sizes, and each pass leaves a card
 * open for the next pass to resize. Rectangles are brought to window pixels before they are
 * compared.
 */
#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "game/mobile/WexoAne.h"
#include "support/TestGame.h"

namespace {

constexpr auto cardName = "demoVideoMC";
constexpr std::uint32_t ink = 0x3b1f3a;

TEST(DemoVideoAds, OnePressAnywhereClosesTheCardAndReachesNothingBeneath) {
    for (const bool touch : {false, true}) {
        TestGame test({.width = 640, .height = 320, .touch = touch, .demoAds = true});
        int pressesOnTheGame = 0;
        const auto listener = test.game.gameStage->parent()->onPress([&](const auto&) { ++pressesOnTheGame; });

        // The art runs from -80 to 560 across and from 0 to 320 down, so these points lie one unit
        // inside two opposite corners and at the exact centre.
        for (const engine::Point at : {engine::Point{-79, 1}, {240, 160}, {559, 319}}) {
            // Two shows come before a single press: had the second laid another card over the
            // first, one press would leave a close button showing.
            game::WexoAne::getIns().showUnityAdVideo();
            game::WexoAne::getIns().showUnityRewardVideo();
            ASSERT_TRUE(test.findShown("demoClose_btn"));
            test.press(at);
            EXPECT_FALSE(test.findShown("demoClose_btn"));
        }
        EXPECT_EQ(pressesOnTheGame, 0);
    }
}

/// The game's art in the window's pixels, found from the layers that it is drawn in.
engine::Rect artInWindow(const TestGame& test) {
    const engine::DisplayObject& layers = *test.game.gameStage->parent();
    const engine::Point topLeft = layers.localToGlobal({-80, 0});
    const engine::Point bottomRight = layers.localToGlobal({560, 320});
    const engine::Stage& stage = test.game.runtime.stage;
    const engine::Rect art{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    // Art that hangs over the window's edge gives the card no room. At scale 1 in a window of 480
    // by 320, art from -80 to 560 is cut to 0 to 480.
    return art.intersected({0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()});
}

/// All that the card shows but its veil, in the window's pixels: the set, its lines and its button.
engine::Rect setOf(const engine::Container& card) {
    // Empty until the first child is met, since a union begun from a zero rectangle would stretch
    // to the window's corner.
    std::optional<engine::Rect> set;
    for (const auto& child : card.children()) {
        if (child->name == "veil") continue;
        const engine::Rect bounds = card.matrix().apply(child->bounds());
        set = set ? set->united(bounds) : bounds;
    }
    return set.value_or(engine::Rect{});
}

void expectSetWithinArt(const TestGame& test, const std::string& window) {
    const auto* card = dynamic_cast<const engine::Container*>(test.game.runtime.stage.find(cardName));
    ASSERT_TRUE(card) << window;
    const engine::Rect art = artInWindow(test);
    const engine::Rect set = setOf(*card);
    constexpr double rounding = 0.5;
    EXPECT_GE(set.x, art.x - rounding) << window;
    EXPECT_GE(set.y, art.y - rounding) << window;
    EXPECT_LE(set.right(), art.right() + rounding) << window;
    EXPECT_LE(set.bottom(), art.bottom() + rounding) << window;
    // One direction is enough: a set of 300 by 100 in art of 480 by 320 gives 0.625 and 0.3125,
    // and passes by its width.
    EXPECT_GT(std::max(set.width / art.width, set.height / art.height), 0.6) << window << ": the set fills its room";
}

std::array<double, 3> channels(std::uint32_t pixel) {
    // Doubles, because a later difference such as 59 - 200 would wrap round in unsigned numbers.
    return {1.0 * (pixel >> 16 & 0xff), 1.0 * (pixel >> 8 & 0xff), 1.0 * (pixel & 0xff)};
}

/// That every pixel beyond the set, in the art and in the bars alike, is the one before under the veil.
void expectDimmedBeyondTheSet(const engine::Pixels& before, const engine::Pixels& after, const engine::Rect& set,
                              double strength, const std::string& window) {
    constexpr int spacing = 7;
    // Two pixels of margin keep the set's own soft edges out of the comparison.
    const engine::Rect spared = set.grown(2, 2);
    const auto over = channels(ink);
    for (int y = 0; y < before.height; y += spacing) {
        for (int x = 0; x < before.width; x += spacing) {
            if (spared.contains({1.0 * x, 1.0 * y})) continue;
            const auto [was, is] = std::pair(channels(before.row(y)[x]), channels(after.row(y)[x]));
            // A plain blend towards the ink: a red of 200 under a veil of strength 0.5 becomes 200
            // + 0.5 * (59 - 200) = 129.5. The tolerance takes up rounding to whole channel values.
            for (int channel = 0; channel < 3; ++channel)
                ASSERT_NEAR(is[channel], was[channel] + strength * (over[channel] - was[channel]), 2.5)
                    << window << " at " << x << ", " << y;
        }
    }
}

// Each shape is reached by a resize while the card shows, which it follows, and then the card is shown afresh.
TEST(DemoVideoAds, TheCardFitsWholeInsideTheArtAndDimsTheWholeWindowAtEveryShape) {
    const std::pair<int, int> windows[] = {{480, 320}, {1024, 768}, {1280, 720}, {2340, 1080},
                                           {800, 800}, {720, 1280}, {3840, 1080}};
    TestGame test({.width = 480, .height = 320, .demoAds = true});
    engine::Stage& stage = test.game.runtime.stage;
    // The first pass needs a card that is open already; later passes resize the one shown at the
    // end of the pass before.
    game::WexoAne::getIns().showUnityAdVideo();

    for (const auto& [width, height] : windows) {
        const std::string window = std::to_string(width) + "x" + std::to_string(height);
        stage.resize(width, height);
        expectSetWithinArt(test, window + ", after a resize");

        test.press(*stage.find(cardName));
        ASSERT_FALSE(stage.find(cardName)) << window;
        // Taken with the card closed, but at the same window size as the shot below, so that the
        // two match pixel for pixel apart from the card.
        const engine::Pixels before = test.platform.screenshot();
        game::WexoAne::getIns().showUnityRewardVideo();
        expectSetWithinArt(test, window);
        const auto& card = stage.child<engine::Container>(cardName);
        expectDimmedBeyondTheSet(before, test.platform.screenshot(), setOf(card), card.child("veil").alpha, window);
    }
}

}  // namespace
