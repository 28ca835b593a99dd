#include <type_traits>

#include "game/core/TrainingStep.h"
#include "game/models/Cup.h"
#include "support/CounterTest.h"
#include "support/Kitchen.h"

using namespace game;
using engine::Point;

namespace {

class Help : public CounterTest {
protected:
    /// The HUD's topmost child, while a frame shows.
    [[nodiscard]] engine::Clip& overlay() const { return dynamic_cast<engine::Clip&>(*hud().clip->children().back()); }
};

INSTANTIATE_TEST_SUITE_P(, Help, testing::Bool(), Help::inputName);

TEST_P(Help, FourFramesGoAtATapAndTheOthersLetItThrough) {
    g.startDay(2, [](Profile& career) { career.trainingFlags = {}; });
    using enum HelpFrame;
    const std::pair<HelpFrame, bool> lessons[] = {{chunky, true},     {boostbutton, false}, {smooth, true},
                                                  {cups, false},      {ribbon, false},      {ticketbuttons, false},
                                                  {trashbuild, true}, {tickettray, false},  {critic, false},
                                                  {closer, false},    {grilltimer, true},   {tickettrayclose, false}};
    static_assert(std::extent_v<decltype(lessons)> == helpFrameCount, "every frame, and whether a tap takes it away");
    for (const auto& [lesson, isTappable] : lessons) {
        hud().showContextTraining(lesson);
        EXPECT_EQ(overlay().currentLabel(), labelOf(lesson));
        hud().removeContextTraining(lesson == cups ? ribbon : cups);

        const engine::DisplayObject& card = *g.findShown("lesson_card");
        g.press(g.inLayout(card, card.localBounds().center()));
        EXPECT_EQ(hud().whichContextTraining(), isTappable ? std::nullopt : std::optional(lesson));
        EXPECT_EQ(g.game.userData->hasTrained(lesson), isTappable) << labelOf(lesson);
    }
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
    for (const HelpFrame lesson : helpFrames) {
        hud().showContextTraining(lesson);
        expectCardOnScreen(g, std::string(labelOf(lesson)));
        hud().removeContextTraining(lesson);
    }
}

TEST(Tutorial, EveryCardStaysWholeOnTheScreenAsItComesIn) {
    TestGame g;
    g.startDay(1);
    for (int step = 1; step <= GameModule::totalTrainingSteps; ++step) {
        expectCardOnScreen(g, "step " + std::to_string(step));
        g.game.finishTrainingStep({step});
    }
}

TEST_P(Help, TheTutorialOutlastsAHelpFrame) {
    g.startDay(1);
    g.press("station_right_btn");
    EXPECT_EQ(overlay().currentFrame(), 2);

    hud().showContextTraining(HelpFrame::cups);
    hud().removeContextTraining(HelpFrame::cups);
    EXPECT_EQ(overlay().currentFrame(), 2);
    hud().showContextTraining(HelpFrame::chunky);
    g.game.finishTrainingStep({2});
    EXPECT_EQ(overlay().currentFrame(), 3);
    EXPECT_FALSE(overlay().takesPresses);
}

TEST_P(Help, PointersStandInPlaceFromAStepsFirstFrame) {
    g.startDay(1);
    const auto skipTo = [&](int step) {
        while (g.game.trainingStep < step) g.game.finishTrainingStep({g.game.trainingStep});
    };

    skipTo(TrainingStep::pickMixable);
    EXPECT_EQ(overlay().child("finger_dynamic").position(), g.game.buildScreen->getMachineButtonCoords("strawberries"));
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
    EXPECT_EQ(ring(), trashCentre());
    EXPECT_GT(trashCentre().x, start + 70);
}

TEST(HelpFinger, FindsTheFirstBlenderThatItCanMean) {
    Kitchen g({.upgrades = {"boost0", "boost3"}});
    const auto fingerX = [&](HelpFrame lesson) {
        g.game.hud->showContextTraining(lesson);
        const double x = g.findShown("finger_dynamic")->x;
        g.game.hud->removeContextTraining(lesson);
        return x;
    };
    const double asDrawn = fingerX(HelpFrame::boostbutton);

    g.startBlend(1);
    EXPECT_EQ(fingerX(HelpFrame::boostbutton), asDrawn);
    g.startBlend(3);
    EXPECT_EQ(fingerX(HelpFrame::boostbutton), g.mixScreen().clip->child("boost3_btn").x);
    for (const HelpFrame lesson : {HelpFrame::grilltimer, HelpFrame::chunky, HelpFrame::smooth})
        EXPECT_EQ(fingerX(lesson), 75 + 79) << labelOf(lesson);
}

TEST(HelpFinger, LeavesTheAlarmThatItRingsFreeToBeDragged) {
    Kitchen g({.upgrades = {"regulartimer"}, .hasSeenHelp = false});
    g.startBlend(2);
    ASSERT_EQ(g.game.hud->whichContextTraining(), HelpFrame::grilltimer);

    EXPECT_TRUE(g.pressPoint(*g.findShown("regulartimer")));
}

TEST(DragHint, AFrameWithoutItsPointsStillLetsTheDayGoOn) {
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
    dragger.values.erase("startX");
    const Point pointer = dragger.child("mouseicon").position();
    const int blended = cup.contents().totalTimeBlended;
    k.step(60);
    EXPECT_GT(cup.contents().totalTimeBlended, blended);
    EXPECT_EQ(dragger.child("mouseicon").position(), pointer);
    EXPECT_THAT(std::exchange(k.log.problems, {}),
                testing::AllOf(testing::SizeIs(60), testing::Each("3:Error animating training!")));
}

TEST(DragHint, PressesDrawsMovesAndReleasesThenStartsOver) {
    playtest::Driver driver({.width = 480, .height = 320, .storage = nullptr});
    engine::Signal<> metronome;
    engine::Container dragger;
    dragger.values = {
        {"startX", "52"}, {"startY", "146"}, {"startOffsetStyle", "right"}, {"endX", "327"}, {"endY", "260"}};
    for (const auto name : {"mouseicon", "pulse", "arrow"})
        dragger.add<engine::Clip>(engine::Timeline{3, {{"pulse", 2}}, {}}, metronome)->name = name;
    const engine::Clip& pointer = dragger.clip("mouseicon");
    const engine::Clip& arrow = dragger.clip("arrow");

    const struct {
        int timer, pointerFrame;
        double x;
        bool isArrowPlaying;
    } moments[] = {{4, 1, 428, false}, {5, 2, 428, false},    {29, 2, 428, false},
                   {30, 2, 428, true}, {67, 2, 352.25, true}, {96, 2, 327, true},
                   {97, 3, 327, true}, {112, 3, 327, true},   {113, 1, 428, false}};
    DragHint hint(driver.game);
    for (int timer = 0; const auto& moment : moments) {
        for (; timer <= moment.timer; ++timer) hint.step(dragger);
        EXPECT_EQ(pointer.currentFrame(), moment.pointerFrame) << moment.timer;
        EXPECT_EQ(pointer.x, moment.x) << moment.timer;
        EXPECT_EQ(arrow.isPlaying(), moment.isArrowPlaying) << moment.timer;
    }
    EXPECT_EQ(arrow.position(), (Point{327, 260}));
    EXPECT_NEAR(arrow.rotation, 131.5, 0.05);
    EXPECT_NEAR(arrow.scaleX, 0.609, 0.001);
}

}  // namespace
