#include "engine/display/Shape.h"
#include "support/CounterTest.h"
#include "support/Kitchen.h"

using namespace game;
using engine::Point;

namespace {

class Help : public CounterTest {
protected:
    /// The HUD's topmost child, while a frame shows.
    [[nodiscard]] engine::Clip& overlay() const { return dynamic_cast<engine::Clip&>(*hud().clip->children().back()); }

    /// Gives the overlay a child for the test's own use, found before any of that name in the art.
    engine::Shape& addProp(const std::string& name) {
        auto prop = std::make_shared<engine::Shape>();
        prop->name = name;
        overlay().addChildAt(prop, 0);
        return *prop;
    }
};

INSTANTIATE_TEST_SUITE_P(, Help, testing::Bool(), Help::inputName);

TEST_P(Help, FourFramesGoAtATapAndTheOthersLetItThrough) {
    g.startDay(2, [](Profile& career) { career.trainingFlags = {}; });
    const std::pair<std::string, bool> lessons[] = {
        {"chunky", true},  {"boostbutton", false},   {"smooth", true},     {"cups", false},
        {"ribbon", false}, {"ticketbuttons", false}, {"trashbuild", true}, {"tickettray", false},
        {"critic", false}, {"closer", false},        {"grilltimer", true}, {"tickettrayclose", false}};
    for (const auto& [lesson, isTappable] : lessons) {
        hud().showContextTraining(lesson);
        EXPECT_EQ(overlay().currentLabel(), lesson);
        addProp("card").fillRect({230, 150, 20, 20}, 0xffffff);
        hud().removeContextTraining("another");

        g.press(Point{240, 160});
        EXPECT_EQ(hud().whichContextTraining(), isTappable ? "none" : lesson);
        EXPECT_EQ(g.game.userData->hasTrained(lesson), isTappable) << lesson;
    }
}

TEST_P(Help, TheTutorialPinsItsPointersAndOutlastsAHelpFrame) {
    g.startDay(1);
    const engine::Shape& arrow = addProp("arrow");
    const engine::Shape& finger = addProp("finger_right");
    g.press("station_right_btn");
    EXPECT_EQ(overlay().currentFrame(), 2);
    EXPECT_EQ(finger.x, 480);
    for (const double x : {480, 478, 480}) {
        EXPECT_EQ(arrow.x, x);
        g.step(20);
    }

    hud().showContextTraining("cups");
    hud().removeContextTraining("cups");
    EXPECT_EQ(overlay().currentFrame(), 2);
    hud().showContextTraining("chunky");
    g.game.finishTrainingStep({2});
    EXPECT_EQ(overlay().currentFrame(), 3);
    EXPECT_FALSE(overlay().takesPresses);
}

TEST(HelpFinger, FindsTheFirstBlenderThatItCanMeanOrAnIngredientsButton) {
    Kitchen g({.upgrades = {"boost0", "boost3"}});
    const auto aimAt = [&](const std::string& target) {
        g.game.hud->showContextTraining("cups");
        const auto finger = std::make_shared<engine::Shape>();
        finger->name = "finger_dynamic";
        finger->values["targetClip"] = target;
        finger->moveTo({-1, -1});
        dynamic_cast<engine::Clip&>(*g.game.hud->clip->children().back()).addChildAt(finger, 0);
        g.step();
        return finger->position();
    };
    EXPECT_EQ(aimAt("alarm"), (Point{-1, -1}));
    EXPECT_EQ(aimAt("strawberries"), g.build().getMachineButtonCoords("strawberries"));

    g.startBlend(1);
    EXPECT_EQ(aimAt("boost"), (Point{-1, -1}));
    g.startBlend(3);
    EXPECT_EQ(aimAt("alarm"), (Point{75 + 79, -1}));
    EXPECT_EQ(aimAt("boost"), (Point{g.mix().clip->child("boost3_btn").x, -1}));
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
