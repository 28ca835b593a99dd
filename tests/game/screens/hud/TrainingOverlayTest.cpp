/*
 * Checks the help frames and tutorial steps that the HUD lays over a station, and the pointers
 * that they move about. The table of lessons ties each help frame to its station and to its answer
 * to a tap, and three tests walk through it, bringing each station into view first because a frame
 * is refused anywhere else. Tutorial steps share the same overlay, so a help frame covers one for
 * a while and then gives way to it. The last tests follow the finger and the drag hint frame by
 * frame.
 */
#include <type_traits>

#include "game/core/TrainingStep.h"
#include "game/models/Cup.h"
#include "support/CounterTest.h"
#include "support/Kitchen.h"

using namespace game;
using engine::Point;

namespace {

/// Each help frame, the station whose work it explains, and whether a tap takes it away; by station, from the lobby on.
struct Lesson {
    HelpFrame frame;
    StationName station;
    bool isTappable;
};
// The rows follow the order of the stations, so a walk through the table never has to slide back.
constexpr Lesson lessons[] = {
    {HelpFrame::ribbon, StationName::order, false},     {HelpFrame::ticketbuttons, StationName::order, false},
    {HelpFrame::tickettray, StationName::order, false}, {HelpFrame::tickettrayclose, StationName::order, false},
    {HelpFrame::critic, StationName::takeOrder, false}, {HelpFrame::closer, StationName::takeOrder, false},
    {HelpFrame::cups, StationName::build, false},       {HelpFrame::boostbutton, StationName::mix, false},
    {HelpFrame::grilltimer, StationName::mix, true},    {HelpFrame::chunky, StationName::mix, true},
    {HelpFrame::smooth, StationName::mix, true},        {HelpFrame::trashbuild, StationName::topping, true},
};
// A help frame added without a row here stops the build, so the tests below cannot pass it over.
static_assert(std::extent_v<decltype(lessons)> == helpFrameCount, "every frame, where it shows and what a tap does");

class Help : public CounterTest {
protected:
    /// The HUD's topmost child, while a frame shows.
    [[nodiscard]] engine::Clip& overlay() const { return dynamic_cast<engine::Clip&>(*hud().clip->children().back()); }

    /// Slides to that station, the close-up by the counter's bubble, and waits until it has arrived.
    void bringIntoView(StationName station) {
        // Asking for the station in view returns at once and starts no slide. The close-up is
        // entered from the lobby, so a call from elsewhere first calls itself once for the lobby
        // and then presses the bubble.
        if (g.isAt(station)) return;
        if (station == StationName::takeOrder) {
            if (!g.isAt(StationName::order)) bringIntoView(StationName::order);
            g.pressWhenReady("takeorder_btn");
        } else {
            hud().startTransition(station);
        }
        g.waitForStation(station);
    }
};

INSTANTIATE_TEST_SUITE_P(, Help, testing::Bool(), Help::inputName);

TEST_P(Help, ATapTakesAwayTheFramesThatAskForOneAndLetsItThroughTheOthers) {
    g.startDay(2, [](Profile& career) { career.trainingFlags = {}; });
    for (const auto& [lesson, station, isTappable] : lessons) {
        bringIntoView(station);
        ASSERT_TRUE(hud().showContextTraining(lesson)) << labelOf(lesson);
        EXPECT_EQ(overlay().currentLabel(), labelOf(lesson));
        // Removing some other frame must leave this one up. The other is cups, except when cups
        // itself is showing; then it is ribbon.
        hud().removeContextTraining(lesson == HelpFrame::cups ? HelpFrame::ribbon : HelpFrame::cups);

        const engine::DisplayObject& card = *g.findShown("lesson_card");
        g.press(g.inLayout(card, card.localBounds().center()));
        // A tappable frame goes away and counts as learned. The others stay up and unlearned, and
        // are taken down by the call at the end of the loop.
        EXPECT_EQ(hud().whichContextTraining(), isTappable ? std::nullopt : std::optional(lesson));
        EXPECT_EQ(g.game.userData->hasTrained(lesson), isTappable) << labelOf(lesson);
        hud().removeContextTraining(lesson);
    }
}

// Raised anywhere else, a frame would stand over the next station, and one learned at sight would be lost unseen.
TEST_P(Help, AFrameShowsOnlyWhileItsStationIsInView) {
    g.startDay(2, [](Profile& career) { career.trainingFlags = {}; });
    for (const StationName station :
         {StationName::order, StationName::takeOrder, StationName::build, StationName::mix, StationName::topping}) {
        bringIntoView(station);
        // All twelve frames are tried at each of the five stations, and a refused one must leave
        // nothing showing.
        for (const auto& [lesson, home, isTappable] : lessons) {
            SCOPED_TRACE(testing::Message() << labelOf(lesson) << " at the " << nameOf(station) << " station");
            EXPECT_EQ(hud().showContextTraining(lesson), home == station);
            EXPECT_EQ(hud().whichContextTraining(), home == station ? std::optional(lesson) : std::nullopt);
            // Clears the overlay, so that the next lesson's result does not depend on this one.
            hud().removeContextTraining(lesson);
        }
    }

    // Sliding away, the station is out of view; arriving, the next is in it.
    hud().startTransition(StationName::mix, Direction::toRight);
    EXPECT_FALSE(hud().showContextTraining(HelpFrame::trashbuild));
    EXPECT_EQ(hud().whichContextTraining(), std::nullopt);
    // The mix station already accepts its lessons while it slides in, before the slide has ended.
    g.waitUntil("the mix station to slide in", [&] { return g.game.mixScreen->isActivating(); });
    EXPECT_TRUE(hud().showContextTraining(HelpFrame::chunky));
}

/// That Tolko's card, with its border and shadow, lies wholly on the screen through its entrance and at rest.
void expectCardOnScreen(TestGame& g, const std::string& what) {
    const engine::DisplayObject& card = *g.findShown("lesson_card");
    for (int frame = 1; frame <= 12; ++frame) {
        const engine::Rect area = card.localBounds();
        ASSERT_GE(g.inLayout(card, {area.x, area.y}).y, 0) << what << " at frame " << frame;
        ASSERT_LE(g.inLayout(card, {area.right(), area.bottom()}).y, GameModule::screenHeight)
            << what << " at frame " << frame;
        g.step();
    }
}

TEST_P(Help, EveryCardStaysWholeOnTheScreenAsItComesIn) {
    g.startDay(2, [](Profile& career) { career.trainingFlags = {}; });
    for (const auto& [lesson, station, isTappable] : lessons) {
        bringIntoView(station);
        ASSERT_TRUE(hud().showContextTraining(lesson)) << labelOf(lesson);
        expectCardOnScreen(g, std::string(labelOf(lesson)));
        hud().removeContextTraining(lesson);
    }
}

TEST(Tutorial, EveryCardStaysWholeOnTheScreenAsItComesIn) {
    TestGame g;
    g.startDay(1);
    for (int step = 1; step <= GameModule::totalTrainingSteps; ++step) {
        expectCardOnScreen(g, "step " + std::to_string(step));
        // Finishing a step brings up the next one's card, which the following round measures from
        // its first frame.
        g.game.finishTrainingStep({step});
    }
}

TEST_P(Help, TheTutorialOutlastsAHelpFrame) {
    g.startDay(1);
    g.press("station_right_btn");
    g.waitForStation(StationName::build);
    EXPECT_EQ(overlay().currentFrame(), 2);

    ASSERT_TRUE(hud().showContextTraining(HelpFrame::cups));
    hud().removeContextTraining(HelpFrame::cups);
    // Taking the help frame away brings the tutorial's own frame 2 back.
    EXPECT_EQ(overlay().currentFrame(), 2);

    g.press("station_right_btn");
    g.waitForStation(StationName::mix);
    ASSERT_EQ(overlay().currentFrame(), 3);
    ASSERT_TRUE(hud().showContextTraining(HelpFrame::chunky));
    // The step ends while chunky still covers it. The overlay has to go straight to frame 4, and
    // must no longer take presses as the tappable chunky frame did.
    g.game.finishTrainingStep({3});
    EXPECT_EQ(overlay().currentFrame(), 4);
    EXPECT_FALSE(overlay().takesPresses);
}

TEST_P(Help, PointersStandInPlaceFromAStepsFirstFrame) {
    g.startDay(1);
    // Finishes steps one after another, without a frame in between, so the checks that follow see
    // the overlay before it has been stepped.
    const auto skipTo = [&](int step) {
        while (g.game.trainingStep < step) g.game.finishTrainingStep({g.game.trainingStep});
    };

    skipTo(TrainingStep::pickMixable);
    EXPECT_EQ(overlay().child("finger_dynamic").position(), g.game.buildScreen->getMachineButtonCoords("strawberries"));
    // The arrow sways: it starts at 480, stands at 478 after 20 frames and is back at 480 after
    // 40.
    for (const double x : {480, 478, 480}) {
        EXPECT_EQ(overlay().child("arrow").x, x);
        g.step(20);
    }

    skipTo(TrainingStep::putOnBlender);
    EXPECT_EQ(overlay().child("dragger.mouseicon").position(), (Point{31, 231}));
}

TEST_P(Help, TheTrashIsRingedWhereverItsTrayHasSlid) {
    g.startDay();
    engine::Container offstage;
    g.toppingScreen().addToWaitingCups(std::make_shared<Cup>(g.game, offstage, "medium", Point{}));
    hud().startTransition(StationName::topping, Direction::toRight);
    g.waitForStation(StationName::topping);
    g.waitForBins();
    const engine::DisplayObject& trash = *g.findShown("trash_btn");
    // Both places are converted to layout coordinates and worked out again at each call, because
    // the tray and the ring move separately.
    const auto trashCentre = [&] { return g.inLayout(trash, trash.localBounds().center()); };
    const auto ring = [&] { return g.inLayout(overlay().child("finger_dynamic")); };

    // Beside the creams, the tray shows the trash alone.
    hud().showContextTraining(HelpFrame::trashbuild);
    EXPECT_EQ(ring(), trashCentre());
    hud().removeContextTraining(HelpFrame::trashbuild);

    // The switch to the sauces brings the frame, and the whole tray slides out. The HUD goes before the stations, so
    // the ring keeps a frame behind.
    g.press("topping_btn");
    ASSERT_EQ(hud().whichContextTraining(), HelpFrame::trashbuild);
    EXPECT_EQ(ring(), trashCentre());
    const double start = trashCentre().x;
    for (int frame = 1; frame <= 10; ++frame) {
        const Point before = trashCentre();
        g.step();
        EXPECT_EQ(ring(), before) << "frame " << frame;
    }
    // The ring now matches the trash's place after the tenth step as well as before it, so the
    // tray had come to rest by then.
    EXPECT_EQ(ring(), trashCentre());
    EXPECT_GT(trashCentre().x, start + 70);
}

TEST(HelpFinger, FindsTheFirstBlenderThatItCanMean) {
    Kitchen g({.upgrades = {"boost0", "boost3"}});
    g.goTo(StationName::mix);
    const auto fingerX = [&](HelpFrame lesson) {
        g.game.hud->showContextTraining(lesson);
        const double x = g.findShown("finger_dynamic")->x;
        g.game.hud->removeContextTraining(lesson);
        return x;
    };
    // With no blender running there is nothing to point at, and this x is the finger's default.
    const double asDrawn = fingerX(HelpFrame::boostbutton);

    g.startBlend(1);
    // Blender 1 runs but has no boost, so the finger stays where it was drawn.
    EXPECT_EQ(fingerX(HelpFrame::boostbutton), asDrawn);
    g.startBlend(3);
    // Blender 3 is the first that both runs and has a boost. The other three lessons need no boost
    // and point at blender 1, the first one running, at 75 + 79 = 154.
    EXPECT_EQ(fingerX(HelpFrame::boostbutton), g.mixScreen().clip->child("boost3_btn").x);
    for (const HelpFrame lesson : {HelpFrame::grilltimer, HelpFrame::chunky, HelpFrame::smooth})
        EXPECT_EQ(fingerX(lesson), 75 + 79) << labelOf(lesson);
}

TEST(HelpFinger, LeavesTheAlarmThatItRingsFreeToBeDragged) {
    // Help counts as unseen here, so starting a blend with a timer fitted raises the grilltimer
    // frame by itself.
    Kitchen g({.upgrades = {"regulartimer"}, .hasSeenHelp = false});
    g.startBlend(2);
    ASSERT_EQ(g.game.hud->whichContextTraining(), HelpFrame::grilltimer);

    // The finger and its ring lie over the alarm, yet a point on it must remain that can be
    // pressed.
    EXPECT_TRUE(g.pressPoint(*g.findShown("regulartimer")));
}

TEST(DragHint, AFrameWithoutItsPointsStillLetsTheDayGoOn) {
    // Rank 1 starts with the tutorial, so a whole drink has to be made before the step with the
    // blender is reached.
    Kitchen k({.rank = 1});
    k.skipToTutorialMeter();
    k.takeCup();
    k.step(2);
    k.pour();
    k.waitForMode(BuildScreen::Mode::mixable);
    k.choose("strawberries");
    k.pour();
    k.waitForMode(BuildScreen::Mode::syrup);
    k.choose("berrysyrup");
    k.pour();
    k.waitForStation(StationName::mix);
    ASSERT_EQ(k.game.trainingStep, TrainingStep::putOnBlender);

    k.settle();
    const Cup& cup = *k.mixScreen().newestWaitingCup();
    k.carry(cup, MixLayout::blenderPlace(1));
    k.waitUntil(
        "half a blend", [&] { return k.game.trainingStep == TrainingStep::sendToTopping; }, 1000);

    // The hint from the blender to the belt loses its starting point. The cup blends on, and the hint stands still.
    auto& dragger = dynamic_cast<engine::Container&>(*k.findShown("dragger"));
    // Erasing the value leaves the hint's clip in place but without a start, which is what makes
    // each later step of the hint fail.
    dragger.values.erase("startX");
    const Point pointer = dragger.child("mouseicon").position();
    const int blended = cup.contents().totalTimeBlended;
    k.step(60);
    EXPECT_GT(cup.contents().totalTimeBlended, blended);
    EXPECT_EQ(dragger.child("mouseicon").position(), pointer);
    // One problem is logged for each of the 60 frames, so the failure is caught anew each time and
    // the rest of the frame still runs. The exchange also empties the log.
    EXPECT_THAT(std::exchange(k.log.problems, {}),
                testing::AllOf(testing::SizeIs(60), testing::Each("3:Error animating training!")));
}

TEST(DragHint, PressesDrawsMovesAndReleasesThenStartsOver) {
    playtest::Driver driver({.width = 480, .height = 320, .storage = nullptr});
    // Nothing fires this signal, so changes to the three clips come from the hint. It is declared
    // before the container and therefore outlives the clips that were built on it.
    engine::Signal<> metronome;
    engine::Container dragger;
    // The style "right" measures startX from the right edge of the 480 wide screen, so the drag
    // starts at 480 - 52 = 428 and runs to 327.
    dragger.values = {
        {"startX", "52"}, {"startY", "146"}, {"startOffsetStyle", "right"}, {"endX", "327"}, {"endY", "260"}};
    for (const auto name : {"mouseicon", "pulse", "arrow"})
        dragger.add<engine::Clip>(engine::Timeline{3, {{"pulse", 2}}, {}}, metronome)->name = name;
    const engine::Clip& pointer = dragger.clip("mouseicon");
    const engine::Clip& arrow = dragger.clip("arrow");

    // The moments come mostly in pairs around a change: the pointer presses at 5, the arrow starts
    // at 30, the pointer lets go at 97 and everything starts over at 113. The movement is not
    // even: at 67 three quarters of the 101 units are done, 428 - 75.75 = 352.25.
    const struct {
        int timer, pointerFrame;
        double x;
        bool isArrowPlaying;
    } moments[] = {{4, 1, 428, false}, {5, 2, 428, false},    {29, 2, 428, false},
                   {30, 2, 428, true}, {67, 2, 352.25, true}, {96, 2, 327, true},
                   {97, 3, 327, true}, {112, 3, 327, true},   {113, 1, 428, false}};
    DragHint hint(driver.game);
    for (int timer = 0; const auto& moment : moments) {
        // The counter carries on from one moment to the next and includes the moment itself, so
        // the first check comes after five steps, 0 to 4.
        for (; timer <= moment.timer; ++timer) hint.step(dragger);
        EXPECT_EQ(pointer.currentFrame(), moment.pointerFrame) << moment.timer;
        EXPECT_EQ(pointer.x, moment.x) << moment.timer;
        EXPECT_EQ(arrow.isPlaying(), moment.isArrowPlaying) << moment.timer;
    }
    EXPECT_EQ(arrow.position(), (Point{327, 260}));
    // The arrow points from (428, 146) to (327, 260), which is 101 left and 114 down, or about
    // 131.5 degrees.
    EXPECT_NEAR(arrow.rotation, 131.5, 0.05);
    // The drag is about 152.3 long, and 152.3 / 250 gives 0.609.
    EXPECT_NEAR(arrow.scaleX, 0.609, 0.001);
}

}  // namespace
