/*
 * Drives the build station through a simulated kitchen, stepping frames and pressing buttons by
 * name, and checks how a cup gets its ice cream, mixable and syrup before it leaves for the mix
 * station. The modes run in the order icecream, mixable, syrup, movecup, and tests break in by
 * trashing the cup, taking a choice back or looking at another station. Waiting and settling
 * matter as much as the presses, because panels slide and sheets load over several frames.
 * Contents are read through references to the live cup, so a reference taken early sees later
 * changes.
 */
#include "game/core/TrainingStep.h"
#include "game/managers/CustomerManager.h"
#include "support/Kitchen.h"

using namespace game;
using Mode = BuildScreen::Mode;

namespace {

/// Pours the ice cream, and waits under the lowered panel of mix-ins.
void reachMixables(Kitchen& k) {
    k.takeCup();
    k.pour();
    k.waitForMode(Mode::mixable);
    // Reaching the mode is not enough: callers press the panel's buttons next, so its slide has to
    // finish first.
    k.settle();
}

}  // namespace

TEST(BuildScreen, FillsACupAsTheMeterStoodAndSendsItToTheMixStation) {
    for (const bool touch : {false, true}) {
        Kitchen k({.rank = Kitchen::allSizes}, {.touch = touch});
        k.takeCup("large");
        // The reference stays good after the cup has left this screen, because the cup lives on
        // among the mix station's waiting cups.
        const Cup& cup = *k.buildScreen().currentCup();
        EXPECT_EQ(cup.clip->position(), BuildScreen::cupCenter);

        const double iceCream = k.pour(0.9);
        EXPECT_EQ(k.platform.audio.loopsRunning("icecream_pour2.wav"), 1);
        k.waitForMode(Mode::mixable);
        EXPECT_EQ(k.platform.audio.loopsRunning("icecream_pour2.wav"), 0);
        k.choose("blueberries");
        const double mixable = k.pour(0.2);
        k.waitForMode(Mode::syrup);
        k.choose("mintsyrup");
        const double syrup = k.pour(0.7);
        k.waitForStation(StationName::mix);

        const CupContents& contents = cup.contents();
        EXPECT_EQ(k.mixScreen().newestWaitingCup(), &cup);
        EXPECT_EQ(k.buildScreen().currentCup(), nullptr);
        EXPECT_EQ(contents.size, "large");
        // The meter shifts a large cup's mark of 100 by up to ten either way: a fraction of 0
        // gives 90, 0.5 gives 100 and 1 gives 110. The mixable and the syrup keep their fractions
        // unchanged.
        EXPECT_DOUBLE_EQ(contents.iceCreamAmount, 90 + 20 * iceCream);
        EXPECT_EQ(contents.mixable, "blueberries");
        EXPECT_EQ(contents.mixableFillPercent, mixable);
        EXPECT_EQ(contents.syrup, "mintsyrup");
        EXPECT_EQ(contents.syrupFillPercent, syrup);
        // The stops asked for, 0.9, 0.2 and 0.7, all lie outside the paying window from 0.43 to
        // 0.57.
        EXPECT_EQ(k.game.userData->getTipsToday(), 0);
    }
}

TEST(BuildScreen, TheIceCreamRisesOnceTheStreamHasLandedAndStopsExactlyOnItsMark) {
    const struct {
        const char* size;
        int risingFrames;
        double height;
    } cases[] = {{"small", 35, 40}, {"medium", 48, 65}, {"large", 64, 100}};

    Kitchen k({.rank = Kitchen::allSizes, .upgrades = {"autopour"}});
    for (const auto [size, risingFrames, height] : cases) {
        k.takeCup(size);
        // A reference and not a copy, so that both waits below watch the amount grow frame by
        // frame.
        const double& amount = k.buildScreen().currentCup()->contents().iceCreamAmount;

        // The auto-pour has had its first frame already.
        EXPECT_EQ(1 + k.waitUntil("the rise", [&] { return amount > 0; }), 28) << size;
        // The frame that first shows ice cream counts as a rising frame too, hence the added 1.
        EXPECT_EQ(1 + k.waitUntil("the mark", [&, mark = height] { return amount >= mark; }), risingFrames) << size;
        k.waitForMode(Mode::mixable);
        // The wait above would also end beyond the mark, so this exact comparison is what rules
        // out an overshoot.
        EXPECT_EQ(amount, height);
        k.press("widget.trash_btn");
    }
}

TEST(BuildScreen, OffersTheOwnedSizesAndExplainsTheChoiceOnce) {
    Kitchen k({.rank = Kitchen::allSizes, .hasSeenHelp = false});
    k.goTo(StationName::build);
    k.settle();
    EXPECT_NEAR(k.findShown("bins.large")->x, 128, 1);
    EXPECT_NEAR(k.findShown("bins.medium")->x, 235, 1);
    EXPECT_NEAR(k.findShown("bins.small")->x, 342, 1);
    EXPECT_EQ(k.game.hud->whichContextTraining(), HelpFrame::cups);

    k.press("bins.small");
    // A second choice of size comes too late: the cup has to stay small.
    k.press("bins.large");
    k.settle();
    EXPECT_EQ(k.buildScreen().currentCup()->contents().size, "small");
    EXPECT_FALSE(k.findShown("bins.large") || k.findShown("bins.medium") || k.findShown("bins.small"));
    EXPECT_TRUE(k.game.userData->hasTrained(HelpFrame::cups));
    EXPECT_EQ(k.game.hud->whichContextTraining(), std::nullopt);
}

// The ice cream machine pays 25 for a cup, but for no more cups than there are customers in the
// line-up. With three customers the total would read 25, 50, 75 and, for the extra cup, 75 again.
TEST(BuildScreen, EachMachinePaysOneBonusForEachCustomerOfTheDay) {
    Kitchen k({.upgrades = {"autopour"}});
    const auto customers = std::ssize(k.game.customerManager->customerLineup());
    for (int cups = 1; cups <= customers + 1; ++cups) {
        k.takeCup();
        EXPECT_FALSE(k.buildScreen().canPour());
        EXPECT_EQ(k.game.userData->getTipsToday(), 25 * std::min<std::int64_t>(cups, customers));
        k.settle();
        k.press("widget.trash_btn");
    }

    k.waitForMode(Mode::mixable);
    k.choose("strawberries");
    // The meter has now made more than 75 steps but no more than 200, which grades as great and
    // pays 10 instead of 25. It pays although the ice cream bonuses are used up, so the two
    // machines are counted apart.
    k.step(100);
    k.pour();
    EXPECT_EQ(k.game.userData->getTipsToday(), 25 * customers + 10);
    EXPECT_EQ(k.buildScreen().clip->clip("starburst").currentLabel(), "great");
}

TEST(BuildScreen, AChoiceCanBeTakenBackUntilItIsPoured) {
    Kitchen k;
    reachMixables(k);
    const CupContents& contents = k.buildScreen().currentCup()->contents();
    k.press("mnms");
    EXPECT_EQ(contents.mixable, "") << "a locked button";

    k.press("pbcups");
    // The first choice holds against a second press; changing it takes the rechoose button, as
    // below.
    k.press("strawberries");
    EXPECT_EQ(contents.mixable, "pbcups");

    k.step(40);
    k.press("mixable_machine.rechoose_btn");
    EXPECT_FALSE(k.buildScreen().canPour());
    k.choose("strawberries");
    k.step(40);
    k.pour();
    // The pour has begun, so a press on the spot of the rechoose button must change nothing: the
    // machine still goes on to the syrup with strawberries in the cup.
    k.press(k.inLayout(k.buildScreen().clip->child("mixable_machine.rechoose_btn"), {32, 40}));
    k.waitForMode(Mode::syrup);
    EXPECT_EQ(contents.mixable, "strawberries");
    EXPECT_EQ(k.timesPlayed("press_machine_button.wav"), 1);
}

TEST(BuildScreen, SheetsThatArriveForADroppedChoiceDoNotStartTheMeter) {
    Kitchen k;
    reachMixables(k);
    // Shared ownership keeps the cup in memory, so that it can still be asked whether it was
    // destroyed after the screen has let go of it.
    const auto trashed = k.buildScreen().currentCup()->shared_from_this();
    k.press("pbcups");
    ASSERT_FALSE(k.buildScreen().canPour()) << "its sheets are still loading";
    k.press("widget.trash_btn");
    // Gives the requested sheets a frame to arrive, now that the choice they were meant for is
    // gone.
    k.step();
    EXPECT_FALSE(k.buildScreen().meter().isRunning());

    reachMixables(k);
    EXPECT_TRUE(trashed->isDestroyed());
    EXPECT_FALSE(k.buildScreen().canPour());
    EXPECT_EQ(k.buildScreen().currentCup()->contents().mixable, "");
}

TEST(BuildScreen, AChoiceTakenBackWhileItLoadsStaysTakenBack) {
    Kitchen k;
    reachMixables(k);
    k.press("pbcups");
    k.step(40);
    k.press("mixable_machine.rechoose_btn");
    k.settle();

    // As if the panel had slid clear of the machine before a slow load was in.
    engine::Clip& panel = k.buildScreen().clip->clip("mixable_panel");
    k.press("strawberries");
    // Hiding the panel lets the next press reach the rechoose button while strawberries may still
    // be loading. When the sheets do arrive, they must neither enable the pour nor move the panel
    // from its lowered place at y 0.
    panel.visible = false;
    k.press("mixable_machine.rechoose_btn");
    panel.visible = true;
    k.settle();
    EXPECT_FALSE(k.buildScreen().canPour());
    EXPECT_EQ(panel.y, 0);
}

TEST(BuildScreen, TrashingInMidPourSilencesTheMachineAndBringsAFreshCup) {
    Kitchen k;
    k.takeCup();
    k.pour();
    // In the auto-pour test ice cream shows from frame 28, so after 35 frames this pour is well
    // under way.
    k.step(35);
    k.press("widget.trash_btn");
    EXPECT_EQ(k.platform.audio.loopsRunning("icecream_pour2.wav"), 0);

    k.waitForMode(Mode::icecream);
    // Two hundred frames outlast a whole pour, which takes about 28 frames to land and at most 64
    // to rise. Anything left over from the trashed cup's pour would have filled the new cup or
    // changed the mode by now.
    k.step(200);
    EXPECT_EQ(k.buildScreen().mode(), Mode::icecream);
    EXPECT_EQ(k.buildScreen().currentCup()->contents().iceCreamAmount, 0);
    EXPECT_TRUE(k.mixScreen().waitingCups().empty());
}

TEST(BuildScreen, APourGoesOnOutOfSightAndAWaitingMeterStartsOver) {
    Kitchen k;
    k.takeCup();
    k.goTo(StationName::order);
    // Had the meter counted these frames, it would be past step 200 and down to its lowest grade.
    // The full 25 paid below shows that it started over.
    k.step(300);
    k.goTo(StationName::build);
    k.pour();
    EXPECT_EQ(k.game.userData->getTipsToday(), 25);

    k.goTo(StationName::order);
    k.waitForMode(Mode::mixable);
    EXPECT_EQ(k.platform.audio.loopsRunning("icecream_pour2.wav"), 0);
}

TEST(BuildScreen, TheNextCupComesWhenTheViewDoesNotFollowTheLastOne) {
    Kitchen k;
    const Cup& sent = k.fillCup();
    k.waitForMode(Mode::movecup);

    // As if the station were still sliding in, in which case the HUD drops the cup's request.
    k.buildScreen().removeFromLeavingCups(sent);
    // The view stays at this station, so the next cup has to come without it leaving first. The
    // cup sent before still arrives and is the one counted at the mix station.
    reachMixables(k);
    k.choose("pbcups");
    EXPECT_EQ(k.buildScreen().currentCup()->contents().mixable, "pbcups");
    EXPECT_EQ(k.mixScreen().waitingCups().size(), 1U);
}

TEST(BuildScreen, AFinishedCupCannotBeTrashedOnItsWayOut) {
    Kitchen k;
    const Cup& cup = k.fillCup();
    k.waitForMode(Mode::movecup);
    k.press("widget.trash_btn");
    k.waitForStation(StationName::mix);
    EXPECT_FALSE(cup.isDestroyed());
}

TEST(BuildScreen, EveryButtonIsInReachAndClearOfTheTicketOnEveryScreen) {
    for (const int width : {427, 568, 693}) {
        Kitchen k({.rank = 60}, {.width = width});
        reachMixables(k);
        for (const char* id : {"pbcups", "birthdaycake", "pineapple", "mnms"}) {
            const engine::DisplayObject* button = k.findShown(id);
            // The coordinates the screen reports for a button must match the point {32, 32} inside
            // the button as it is really laid out, at every width.
            EXPECT_LT((k.buildScreen().getMachineButtonCoords(id) - k.inLayout(*button, {32, 32})).length(), 0.01);
            EXPECT_TRUE(k.pressPoint(*button)) << id << " at " << width;
            EXPECT_LE(button->bounds().right(), k.game.OFFSCREEN_RIGHT - 85);
        }
        EXPECT_TRUE(k.pressPoint(*k.findShown("widget.trash_btn")));
    }
}

TEST(BuildScreen, TheTutorialTakesOnlyWhatItAsksForAndOnlyWhenItAsks) {
    Kitchen k({.rank = 1});
    k.skipToTutorialMeter();
    k.takeCup();
    k.step(2);
    k.press("widget.pour_btn");
    EXPECT_FALSE(k.buildScreen().machineIsRunning()) << "the meter is still sliding in";

    k.pour();
    EXPECT_EQ(k.game.trainingStep, TrainingStep::awaitIceCream);
    // The tutorial has not asked for this, so the press is ignored and the pour runs on into the
    // mixable mode.
    k.press("widget.trash_btn");
    k.waitForMode(Mode::mixable);
    k.choose("pbcups");
    EXPECT_EQ(k.game.trainingStep, TrainingStep::pickMixable);
    k.choose("strawberries");
    k.step(40);
    // Ignored as well: the strawberries stay chosen and the pour that follows works at once.
    k.press("mixable_machine.rechoose_btn");
    k.pour();
    k.waitForMode(Mode::syrup);
    k.choose("chocosyrup");
    EXPECT_EQ(k.game.trainingStep, TrainingStep::pickSyrup);
    k.choose("berrysyrup");
    k.pour();
    k.waitForStation(StationName::mix);
    EXPECT_EQ(k.game.trainingStep, TrainingStep::putOnBlender);

    k.settle();
    const Cup& cup = *k.mixScreen().newestWaitingCup();
    k.carry(cup, {155, 300});
    k.settle();
    k.carry(cup, MixLayout::blenderPlace(3));
    k.settle();
    // The cup was last carried to blender 3, yet it has to stand on blender 1.
    EXPECT_EQ(k.mixScreen().cupOnBlender(1), &cup);
    // Carrying the cup off in the middle of the blend must fail, or it could not reach the full
    // 1800 checked below. The same move succeeds once the step is sendToTopping.
    k.carry(cup, {400, 280});
    k.waitUntil(
        "a regular blend", [&] { return k.game.trainingStep == TrainingStep::sendToTopping; }, 450);
    EXPECT_EQ(cup.contents().totalTimeBlended, 1800);
    k.carry(cup, {400, 280});
    k.waitForStation(StationName::topping);
    EXPECT_EQ(k.game.trainingStep, TrainingStep::pickCream);
}
