/*
 * These tests follow the banner that announces an earned badge, frame by frame, through its drop,
 * hold and rise. Recording an event on the badges puts banners in a queue, and the driver's steps
 * then move them along one after another.
 */
#include "engine/display/Bitmap.h"
#include "game/managers/BadgeBanner.h"
#include "support/CareerTest.h"

namespace game {
namespace {

class Banner : public CareerTest {
protected:
    [[nodiscard]] engine::Clip* shown() const {
        return dynamic_cast<engine::Clip*>(hub.badgeOverlay->find("badgeDropdownMC"));
    }

    // Without a banner this gives an empty string, so a test can also expect that none is left.
    [[nodiscard]] std::string text(const std::string& field) const {
        return shown() ? shown()->text("panel." + field).text() : "";
    }

    // The icon is looked for as the panel's last child. A banner must be up, because shown() is
    // not checked here.
    [[nodiscard]] bool hasIcon() const {
        return dynamic_cast<engine::Bitmap*>(shown()->clip("panel").children().back().get()) != nullptr;
    }
};

TEST_F(Banner, DropsHoldsAndRisesForEachBadgeInTurnEvenWhilePaused) {
    hub.isPaused = true;
    badges.recordRank(15);
    EXPECT_EQ(user.getTipsTotal(), 2000) << "rewards do not wait for their banners";
    ASSERT_TRUE(shown());
    EXPECT_EQ(text("description_txt"), "Reach Rank 5");
    EXPECT_EQ(text("reward_txt"), "+ $5");

    driver.step();
    EXPECT_EQ(shown()->y, -36);
    EXPECT_TRUE(hasIcon());
    driver.step(14);
    EXPECT_EQ(shown()->y, 0);
    driver.step(119);
    EXPECT_EQ(shown()->y, 0);
    driver.step(14);
    EXPECT_EQ(text("title_txt"), "Work up the Ranks");
    // The frames so far are 1 + 14 + 119 + 14 = 148, and this one completes the banner's 149 and
    // brings up the next.
    driver.step();
    EXPECT_EQ(text("title_txt"), "Regular Worker");
    EXPECT_EQ(driver.platform.audio.timesPlayed("getstar.wav"), 2);

    EXPECT_EQ(driver.waitUntil("the last banner to leave", [this] { return !shown(); }), 2 * 149);
}

TEST_F(Banner, BadgesOfAllKindsThatOneOrderCompletesComeInTheOrderOfTheList) {
    // At 29, a single further count completes a badge that needs 30.
    badges.populateMedalProgress(std::vector(badges.getNumberOfBadges(), 29));
    for (const int varetti : {41, 47, 56, 78}) user.recordCustomerVisit(varetti);
    badges.recordServeOrder("Ilse Varetti", {.waiting = 100}, 0, {"truffle", "small"});

    for (const char* title : {"Order Expert", "Varetti Family", "Light Dessert", "Trufflicious", ""}) {
        EXPECT_EQ(text("title_txt"), title);
        driver.step(149);
    }
}

TEST_F(Banner, EveryDescriptionStaysLargeEnoughToRead) {
    // Any earned badge would do here, as it puts up a real banner whose text field can be
    // measured.
    badges.recordPayDay();
    engine::TextField& field = shown()->text("panel.description_txt");
    for (int badge = 0; badge < badges.getNumberOfBadges(); ++badge) {
        field.setText(badges.getChallengeDescription(badge));
        EXPECT_GE(field.fittedSize(), 9) << field.text();
    }
}

TEST_F(Banner, APressSendsItAwayTwoFramesLater) {
    badges.recordPayDay();
    // The drop takes 15 frames, so after 20 the banner is holding.
    driver.step(20);

    driver.press("badgeDropdownMC");
    driver.step();
    EXPECT_EQ(shown()->y, 0);
    driver.step();
    EXPECT_EQ(shown()->y, -12);
    driver.step(14);
    EXPECT_FALSE(shown());
}

TEST_F(Banner, WaitsForItsIconButDoesWithoutAMissingOne) {
    BadgeBanner banner(hub);
    banner.showEarningBadge({.badge = 999, .title = "No picture"});

    hub.runtime.runFrame();
    EXPECT_EQ(shown()->y, -48);

    // The full 15 frames of a drop are still needed, so the wait for the icon did not use up any
    // of them.
    driver.step(15);
    EXPECT_EQ(shown()->y, 0);
    EXPECT_FALSE(hasIcon());
}

}  // namespace
}  // namespace game
