/*
 * Drives the pause menu's badge list with presses, drags and frames, and checks what its rows,
 * icons and spinner show. Board opens the menu at the badges and hands the tests the live list
 * clip, which they read and in places move themselves. Rows lie 48 units apart, starting 24 down,
 * and the panels that fill them are reused, so a row is found by where a panel stands and not by
 * its index. A frame has to pass after the list moves before its rows are looked at, and the
 * helpers and tests step for that reason.
 */
#include "PausedGame.h"
#include "game/managers/ChallengeManager.h"
#include "support/Tables.h"

namespace game {
namespace {

/// Where the list stops, its last row at the foot of the view.
const double listEnd = 320 - 48 * tables::badges() - 72;

class Board : public PausedGame {
public:
    explicit Board(const ProfileChange& change = {}, bool touch = false) : PausedGame(change, {.touch = touch}) {
        turnTo("badges");
    }

    // Bound once the base class has opened the menu, and before the constructor's body turns to
    // the badges. It refers to the live clip, so list.y is current after each frame.
    engine::Clip& list = menu().clip("badges.badgeholder");

    /// Lets go after one frame of dragging, at that speed.
    void fling(double speed) {
        down({240, 160});
        move({240, 160 + speed});
        step();
        up();
    }

    /// The panel that stands in a badge's row, if one does.
    [[nodiscard]] const engine::Clip* row(int badge) const {
        // The match on y is exact: badge 3 is found at 24 + 48 * 3 = 168 and nowhere near it.
        for (const auto& panel : list.children())
            if (panel->y == 24 + 48 * badge) return dynamic_cast<engine::Clip*>(panel.get());
        return nullptr;
    }

    // Near the end the list stops at listEnd, so the last rows come to rest lower in the view than
    // 24. The panel may stand for another badge after the next scroll, so finish with it first.
    const engine::Clip& scrollTo(int badge) {
        list.y = std::max(listEnd, -48.0 * badge);
        step();
        return *row(badge);
    }

    [[nodiscard]] bool showsIcon(const engine::Clip& panel, const std::string& file) {
        return isPicture(dynamic_cast<engine::Bitmap&>(*panel.children().back()).image, file);
    }

    void expectEveryRowInViewFilled() const {
        const ChallengeManager& badges = *game.challengeManager;
        for (int badge = 0; badge < tables::badges(); ++badge) {
            // A row that is partly in view counts too. With the list at -660, badge 12 tops at -60
            // and is passed over, while badge 13, at -12, must have its panel.
            const double top = list.y + 24 + 48 * badge;
            if (top <= -48 || top >= 320) continue;

            // A failure here ends this method before the missing row is used, but the test that
            // called it runs on.
            ASSERT_TRUE(row(badge)) << "a gap at badge " << badge;
            ASSERT_EQ(row(badge)->text("title_txt").text(),
                      badges.shouldLockBadge(badge) ? "Hidden Badge" : badges.getChallengeTitle(badge));
        }
    }
};

TEST(BadgeBoard, TellsEarnedOpenAndHiddenBadgesApart) {
    Board g([](Profile& career) {
        career.medalsEarned = SavedList({1});
        career.medalProgress = {};
    });
    const ChallengeManager& badges = *g.game.challengeManager;
    EXPECT_EQ(g.text("badges.total_txt"), "1/" + std::to_string(tables::badges()));
    EXPECT_EQ(g.row(0)->text("description_txt").text(), "Reach Rank 5 ");
    EXPECT_EQ(g.row(0)->text("reward_txt").text(), "+ $5");
    EXPECT_TRUE(g.row(0)->child("earned").visible);
    EXPECT_TRUE(g.showsIcon(*g.row(0), "badges/badge0.png"));

    // Every panel serves all three kinds in turn.
    for (int badge = 1; badge < tables::badges(); ++badge) {
        const engine::Clip& panel = g.scrollTo(badge);
        const bool isHidden = badges.shouldLockBadge(badge);
        EXPECT_FALSE(panel.child("earned").visible);
        EXPECT_EQ(panel.text("title_txt").color(), isHidden ? 0x999999U : 0U);
        EXPECT_GE(panel.text("description_txt").fittedSize(), 9) << "too small to read";
        EXPECT_EQ(panel.text("reward_txt").text().empty(), isHidden);
        EXPECT_THAT(panel.text("description_txt").text(),
                    testing::EndsWith(isHidden ? "this topping yet!" : " " + badges.getBadgeTallyString(badge)));
        EXPECT_TRUE(
            g.showsIcon(panel, isHidden ? "badge_locked.png" : "badgesgray/badge" + std::to_string(badge) + ".png"));
    }
}

TEST(BadgeBoard, ItsSpinnerTurnsWhileItShowsAndGoesWithTheLastIcon) {
    TestGame g;
    g.startDay();
    // PausedGame would let the icons load while it steps through the slide. Bare frames keep the
    // loads waiting until g.step() below, so the loading state can be looked at.
    const auto framesWithoutLoading = [&](int count) {
        for (int frame = 0; frame < count; ++frame) g.platform.runtime.runFrame();
    };
    g.press("pause_btn");
    framesWithoutLoading(PausedGame::slideFrames);
    const engine::Clip& menu = *g.game.mainMenuScreen->clip;
    while (!menu.child("badges").visible) g.press("mainMenuMC.right_btn");
    framesWithoutLoading(PausedGame::slideFrames);
    engine::DisplayObject& spinner = menu.child("badges.spinner");
    engine::DisplayObject& list = menu.child("badges.badgeholder");
    EXPECT_FALSE(spinner.visible);

    // As if the art drew the list hidden and the sign turning until the icons are in.
    list.visible = false;
    spinner.visible = true;
    framesWithoutLoading(3);
    EXPECT_EQ(spinner.rotation, -30);
    g.step();
    EXPECT_FALSE(spinner.visible);
    EXPECT_TRUE(list.visible);
}

TEST(BadgeBoard, AFlingCoastsAndWaitsWhileAnotherSectionShows) {
    Board g;
    g.fling(-80);
    g.step(10);
    const double haltedAt = g.list.y;
    g.press("mainMenuMC.right_btn");
    g.step(30);
    EXPECT_EQ(g.list.y, haltedAt);

    g.press("mainMenuMC.left_btn");
    g.step(100);
    // The finger drags 80 and the coast adds about 931, as if the visit to the other section had
    // not happened. The sum needs a list that goes on beyond -1011, which takes 27 badges: 248 -
    // 48 * 27 = -1048.
    EXPECT_NEAR(g.list.y, -80 - 931, 1);
}

TEST(BadgeBoard, FlingsToBothEndsWithoutAGapAndBouncesOnlyAtTheLast) {
    Board g;
    const auto flingUntil = [&](double speed, double end) {
        // The list has to stand on the end exactly for a frame, or the loop runs into its limit. A
        // new fling every 40 frames carries it on when one coast falls short.
        for (int frame = 0; g.list.y != end; ++frame) {
            ASSERT_LT(frame, 1000);
            if (frame % 40 == 0) g.fling(speed);
            g.step();
            g.expectEveryRowInViewFilled();
        }
    };
    flingUntil(-50, listEnd);
    g.step(10);
    // Ten frames after it reached the foot the list is 5.6 back from it, on its bounce; at the
    // top, below, it stays at 0.
    EXPECT_NEAR(g.list.y, listEnd + 5.6, 0.05);

    flingUntil(50, 0);
    g.step(10);
    EXPECT_EQ(g.list.y, 0);
}

TEST(BadgeBoard, DragsThatEndBetweenTwoFramesLeaveNoGap) {
    Board g;
    // Each drag covers 270 - 50 = 220, so three make 660, more than two views of 320. No frame
    // runs in between, so the single step has to fill a view that shares no row with the first
    // one.
    for (int drag = 0; drag < 3; ++drag) {
        g.down({240, 270});
        g.move({240, 50});
        g.up();
    }
    g.step();
    EXPECT_NEAR(g.list.y, -660, 0.01);
    g.expectEveryRowInViewFilled();
}

TEST(BadgeBoard, WhileItIsHeldBackAndTheArrowsWaitButQuitDoesNot) {
    Board g({}, true);
    g.down({240, 160}, 1);
    // Finger 1 holds the list while another finger presses. If an arrow or the way back worked,
    // the list would no longer be found.
    for (const auto* button : {"mainMenuMC.left_btn", "mainMenuMC.right_btn", "backtogame_btn"}) {
        g.press(button);
        g.step();
        ASSERT_TRUE(g.findShown("badgeholder")) << button;
    }
    g.press("quit_btn");
    g.press("no_btn");

    g.up(1);
    g.press("mainMenuMC.right_btn");
    EXPECT_FALSE(g.findShown("badgeholder"));
}

}  // namespace
}  // namespace game
