/*
 * Swipes through the pause menu's help pages and checks which page comes to rest. Help opens the
 * menu at that section; each swipe is a drag followed by enough frames for the slide to end, as
 * page() knows a page only at rest.
 */
#include "PausedGame.h"

namespace game {
namespace {

constexpr int settleFrames = 17;

class Help : public PausedGame {
public:
    explicit Help(bool touch = false) : PausedGame({}, {.touch = touch}) { turnTo("help"); }

    void swipe(double distance) {
        drag({240, 160}, {240 + distance, 160});
        step(settleFrames);
    }

    /// The page that rests in view; 0 if none does.
    [[nodiscard]] int page() const {
        // Two clips share the pages, and the one whose x cancels the scroller's is in view. Its
        // frame is the page number.
        const engine::Clip& scroller = menu().clip("help.scroller");
        for (const auto* name : {"inside1", "inside2"})
            if (scroller.child(name).x + scroller.x == 0) return scroller.clip(name).currentFrame();
        return 0;
    }
};

TEST(HelpPages, SwipesLeadThroughAllFifteenAndStopAtTheEnds) {
    for (const bool touch : {false, true}) {
        Help g(touch);
        // One swipe more than there are pages, each way, shows that the ends hold.
        for (int page = 1; page <= 16; ++page) {
            EXPECT_EQ(g.page(), std::min(page, 15));
            EXPECT_TRUE(g.standsStill()) << "page " << page;
            g.swipe(-60);
        }
        for (int page = 15; page >= 0; --page) {
            EXPECT_EQ(g.page(), std::max(page, 1));
            g.swipe(60);
        }
    }
}

TEST(HelpPages, ATapOrANudgeTurnsNoPage) {
    Help g;
    g.swipe(-60);
    g.platform.audio.forgetPlays();
    g.swipe(0);
    EXPECT_EQ(g.timesPlayed("trayslide.wav"), 0);
    // Four units are too few to turn the page but do move it, so it slides back with a sound.
    g.swipe(-4);
    EXPECT_EQ(g.page(), 2);
    EXPECT_EQ(g.timesPlayed("trayslide.wav"), 1);
}

TEST(HelpPages, OnlyTheFingerThatTookHoldMovesThemAndLetsGo) {
    Help g(true);
    g.down({300, 160}, 1);
    g.move({200, 160}, 1);
    g.drag({100, 100}, {400, 100});
    g.step(settleFrames);
    // Finger 1 went from 300 to 200, hence -100; the other finger's 300 to the right must add
    // nothing.
    EXPECT_NEAR(g.menu().child("help.scroller").x, -100, 0.01);

    g.up(1);
    g.step(settleFrames);
    EXPECT_EQ(g.page(), 2);
}

}  // namespace
}  // namespace game
