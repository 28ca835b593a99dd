/*
 * Plays days through simulated presses and frame steps, then reads the display tree to check the
 * station tabs, the alerts and the slides from one station to the next. The fixture's tests run
 * once for each value of a boolean parameter, while the slide and layout tests build games of
 * their own because they need a chosen screen width. A slide lasts several frames, so a test
 * either waits for its end or steps into the middle of it on purpose.
 */
#include <sstream>

#include "game/managers/BitmapManager.h"
#include "support/CounterTest.h"

using namespace game;
using enum StationName;

namespace {

class Hud : public CounterTest {
protected:
    /// The station that a tab offers; "" while the tab is hidden.
    std::string offeredBy(std::string_view tab) {
        const engine::Clip& button = hud().clip->clip(tab);
        return button.visible ? std::string(button.currentLabel()) : "";
    }

    /// The frame of an alert's sheet that the HUD shows; -1 for none.
    int alertFrame(std::string_view sheet) {
        // The frame is found by comparing pictures: each bitmap directly under the HUD's clip is
        // held against the images that the manager returns for frames 0 to 11 of the sheet. This
        // relies on the manager returning an equal image whenever it is asked for the same sheet
        // and frame.
        for (const auto& child : hud().clip->children())
            if (const auto* bitmap = dynamic_cast<engine::Bitmap*>(child.get()))
                for (int frame = 0; frame < 12; ++frame)
                    if (bitmap->image == g.game.bitmapManager->getSheetBitmapData(sheet, frame)) return frame;
        return -1;
    }

    // Waits for the line to grow beyond its length at the call, so customers who already stand in
    // it do not count.
    void waitForNextCustomer() {
        const std::size_t before = lobby().orderline().size();
        g.waitUntil("a customer", [&] { return lobby().orderline().size() > before; });
    }
};

INSTANTIATE_TEST_SUITE_P(, Hud, testing::Bool(), Hud::inputName);

TEST_P(Hud, TabsLeadToTheNeighboursAndThePointsFollow) {
    g.startDay();
    // The stations form the chain order, build, mix, topping, and an end of the chain offers no
    // tab on its outer side. Their points lie 65 apart: 142.5 + 65 = 207.5 for build, and so on up
    // to 337.5 for topping.
    const struct {
        StationName station;
        std::string left, right;
        double pointX;
    } stops[] = {{build, "order", "mix", 207.5},
                 {topping, "mix", "", 337.5},
                 {mix, "build", "topping", 272.5},
                 {order, "", "build", 142.5}};
    for (const auto& stop : stops) {
        g.goTo(stop.station);
        EXPECT_EQ(offeredBy("station_left_btn"), stop.left);
        EXPECT_EQ(offeredBy("station_right_btn"), stop.right);
        EXPECT_EQ(hud().clip->child("hilite").x, stop.pointX);
        EXPECT_EQ(hud().clip->clip("point_mix").currentFrame(), stop.station == mix ? 1 : 2);
        EXPECT_EQ(g.game.gameStage->children().size(), 1U);
    }
}

TEST_P(Hud, ASlideDropsOtherRequestsAndFreezesUnderThePauseMenu) {
    g.startDay();
    g.press("station_right_btn");
    g.step();
    // The slide to build is already one frame old, so this request has to be dropped; the last
    // check finds build in view and not topping.
    hud().startTransition(topping, Direction::toLeft);
    EXPECT_EQ(offeredBy("station_right_btn"), "");

    g.press("pause_btn");
    const double x = g.game.station(order)->clip->x;
    // Twenty frames are more than a whole slide between neighbours takes, so an unchanged x shows
    // that the pause holds it.
    g.step(20);
    EXPECT_EQ(g.game.station(order)->clip->x, x);

    g.game.removeMenuScreen();
    g.waitUntil("the slide to end", [&] { return !hud().duringTransition(); });
    EXPECT_EQ(hud().currentStation(), build);
}

TEST_P(Hud, TheTutorialAllowsOnlyTheTabThatItAsksFor) {
    g.startDay(1);
    g.goTo(build);
    EXPECT_EQ(g.game.trainingStep, 2);

    // Forgets the sounds made on the way here, so that the counts below belong to the two tab
    // presses alone.
    g.platform.audio.forgetPlays();
    g.press("station_left_btn");
    EXPECT_FALSE(hud().duringTransition());
    EXPECT_EQ(g.timesPlayed("buttonclick.wav"), 0);

    g.press("station_right_btn");
    EXPECT_EQ(g.game.trainingStep, 3);
    EXPECT_EQ(g.timesPlayed("buttonclick.wav"), 1);
}

TEST_P(Hud, TheDoorbellMustBeBoughtAndBlinksOnlyAwayFromTheLobby) {
    g.startDay();
    g.goTo(build);
    waitForNextCustomer();
    EXPECT_EQ(g.timesPlayed("doorchime.wav"), 0);
    EXPECT_EQ(alertFrame("hud_doorbell_sheet"), -1);

    // This is a copy, so the upgrade takes effect only once setProfile hands the changed profile
    // back.
    Profile career = g.game.userData->getProfile();
    g.grantUpgrade(career, "doorbell");
    g.game.userData->setProfile(career);
    waitForNextCustomer();
    EXPECT_EQ(g.timesPlayed("doorchime.wav"), 1);
    // The twelfth step reaches the last of the sheet's frames, 11, and the one after it wraps
    // round to 0.
    g.step(12);
    EXPECT_EQ(alertFrame("hud_doorbell_sheet"), 11);
    g.step();
    EXPECT_EQ(alertFrame("hud_doorbell_sheet"), 0);

    g.goTo(order);
    // With the lobby in view the chime still sounds for the new customer, but the picture has to
    // stay away.
    waitForNextCustomer();
    EXPECT_EQ(g.timesPlayed("doorchime.wav"), 2);
    EXPECT_EQ(alertFrame("hud_doorbell_sheet"), -1);
}

TEST_P(Hud, TheBlenderAlertKeepsQuietOnTheWayToTheBlenders) {
    g.startDay();
    g.goTo(build);
    g.press("station_right_btn");
    // The slide to the mix station has begun but not ended, and its destination alone is enough to
    // keep the alert away. At topping the same call shows it, and arriving at mix takes it down
    // again.
    hud().showTimerAlert();
    EXPECT_EQ(alertFrame("hud_grillalert_sheet"), -1);

    g.goTo(topping);
    hud().showTimerAlert();
    EXPECT_EQ(alertFrame("hud_grillalert_sheet"), 0);
    g.goTo(mix);
    EXPECT_EQ(alertFrame("hud_grillalert_sheet"), -1);
}

/// Where the one station on the stage stands, and its edge blur, after each frame of a slide: "order -165 R480" is the
/// lobby at x -165 with the right-hand blur at its own x 480.
std::vector<std::string> watchSlide(TestGame& g) {
    // Steps before looking and tests the slide afterwards, so the first entry is the first moved
    // frame and the last one is the station at rest.
    std::vector<std::string> frames;
    do {
        g.step();
        const auto& onStage = g.game.gameStage->children();
        EXPECT_EQ(onStage.size(), 1U) << "the slides out and in follow one another";
        using enum StationName;
        for (const StationName station : {order, takeOrder, build, mix, topping, giveOrder}) {
            const engine::Clip& clip = *g.game.station(station)->clip;
            // A station without a parent is not on the stage.
            if (!clip.parent()) continue;

            std::ostringstream frame;
            frame << nameOf(station) << ' ' << clip.x;
            // The blur lies on top, and trails across more than the whole screen.
            if (const engine::DisplayObject& top = *clip.children().back(); top.width() > GameModule::maxScreenWidth)
                frame << ' ' << (top.bounds().center().x < top.x ? 'L' : 'R') << top.x;
            frames.push_back(frame.str());
        }
    } while (g.game.hud->duringTransition());
    return frames;
}

TEST(HudSlides, EnterAtOneEdgeLeavePastTheOtherAndTrailABlurOnTheSideOfTheNextStation) {
    // A station moves 165 a frame, and the last move is cut short at its resting place: build goes
    // 230, 65 and then 0, not -100. On the 640 wide screen the lobby rests at -80, so it leaves by
    // way of -80 - 165 = -245, and on its return -225 + 165 = -60 would pass the mark and becomes
    // -80. The last entry has no blur part, because the blur is gone once the station rests.
    const struct {
        int width;
        std::string_view control;
        std::vector<std::string> frames;
    } slides[] = {
        {480,
         "station_right_btn",
         {"order -165 R480", "order -330 R480", "order -495 R480", "build 560 L0", "build 395 L0", "build 230 L0",
          "build 65 L0", "build 0"}},
        {480,
         "station_left_btn",
         {"build 165 L0", "build 330 L0", "build 495 L0", "order -475 R480", "order -310 R480", "order -145 R480",
          "order 0"}},
        {480,
         "takeorder_btn",
         {"order 165 L0", "order 330 L0", "takeOrder -560 R480", "takeOrder -395 R480", "takeOrder -230 R480",
          "takeOrder -65 R480", "takeOrder 0"}},
        {640,
         "station_right_btn",
         {"order -245 R640", "order -410 R640", "order -575 R640", "build 640 L-80", "build 475 L-80", "build 310 L-80",
          "build 145 L-80", "build 0"}},
        {640,
         "station_left_btn",
         {"build 165 L-80", "build 330 L-80", "build 495 L-80", "order -555 R640", "order -390 R640", "order -225 R640",
          "order -80"}},
    };
    for (const auto& slide : slides) {
        SCOPED_TRACE(testing::Message() << slide.width << " wide, " << slide.control);
        TestShift g({.width = slide.width, .height = 320, .storage = nullptr});
        g.startDay();
        // The lobby offers no tab on its left, so this slide has to start from build.
        if (slide.control == "station_left_btn") g.goTo(build);
        g.pressWhenReady(slide.control);
        EXPECT_THAT(watchSlide(g), testing::ElementsAreArray(slide.frames));
    }
}

TEST(HudLayout, SpreadsOverTheWidestScreen) {
    TestGame g({.width = 640, .height = 320, .storage = nullptr});
    g.startDay();
    const GameHUD& hud = *g.game.hud;
    // The outer points lie 60 further out than the 142.5 and 337.5 of the tab test, still evenly
    // about x 240. The two buttons below are mirrored about the same middle: 75.5 + 404.5 = 480.
    EXPECT_EQ(hud.stationPointX(order), 82.5);
    EXPECT_EQ(hud.stationPointX(topping), 397.5);
    EXPECT_NEAR(hud.clip->child("pause_btn").bounds().center().x, 75.5, 1.5);
    EXPECT_NEAR(hud.clip->child("mute_btn").bounds().center().x, 404.5, 1.5);
}

}  // namespace
