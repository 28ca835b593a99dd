/*
 * Plays the mix station through Kitchen with real presses and drags, and checks cups, blenders,
 * beaters, meters, trash, boosters, alarms and the help that explains them. A cup comes from the
 * build station, waits on one spot, blends on one of the blenders and leaves for the topping
 * station or the trash; most tests follow it along part of this way. Time is counted in frames, so
 * a blend can be checked exactly. Movements take several frames, and tests settle or wait before
 * they look at places, or leave that out on purpose to catch a cup on its way.
 */
#include "game/data/CustomerData.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/TicketManager.h"
#include "game/screens/topping/ToppingScreen.h"
#include "support/Kitchen.h"

using namespace game;
using MixLayout::blenderPlace;
using Kind = BlendAlarms::Kind;

namespace {

constexpr engine::Point doneArea{330, 285};
constexpr engine::Point trash{155, 300};

bool standsAt(const Cup& cup, engine::Point place) {
    // Less than a unit off counts as there, since cups glide to their places.
    return (cup.clip->position() - place).length() < 1;
}

engine::Point boosterOf(int blender) {
    return {blenderPlace(blender).x, 233};
}

/// One letter for each beater: ^ up, v down, ? on its way.
std::string beaters(Kitchen& k) {
    // The marks run in the order of the blenders: "vv^^" has the beaters of 2 and 3 up. A beater
    // in motion gives "?", so a test that expects others has to settle first.
    std::string marks;
    for (int blender = 0; blender < MixLayout::numBlenders; ++blender) {
        const double y = k.mixScreen().blendholder.child("beater" + std::to_string(blender)).y;
        marks += y == -9 ? '^' : y == 87 ? 'v' : '?';
    }
    return marks;
}

/// Drags an alarm out of its tray until its top-left corner is at `corner`.
void dropAlarm(Kitchen& k, const std::string& tag, engine::Point corner) {
    // The same offset is added at both ends of the drag, so the alarm's corner moves to the place
    // asked for: for corner 114.5, 120 the finger lets go at 154.5, 130.
    constexpr engine::Point grip{40, 10};
    k.drag(k.findShown(tag)->position() + grip, corner + grip);
    k.settle();
}

void stickAlarm(Kitchen& k, const std::string& tag, int blender) {
    // Puts the corner 39 to the left of the blender's place, which centres the alarm over it.
    dropAlarm(k, tag, {blenderPlace(blender).x - 39, 120});
}

}  // namespace

TEST(MixLayout, TellsWhereADroppedCupIs) {
    // The places sit on both sides of each border. Blenders are 79 wide from 74.5 on: 153.5 still
    // belongs to blender 0 and 153.6 to 1, while 390.5 is in 3 and 391 is already done. Lower down
    // the blenders end between 248 and 249, and some places between the areas belong to none.
    const struct {
        engine::Point cup;
        std::optional<int> blender;
        bool isDone, isTrash;
    } cases[] = {
        {{74.5, 200}, {}, false, false}, {{153.5, 200}, 0, false, false}, {{153.6, 248}, 1, false, false},
        {{390.5, 100}, 3, false, false}, {{391, 100}, {}, true, false},   {{300, 249}, {}, true, false},
        {{267, 260}, {}, false, false},  {{155, 290}, {}, false, false},  {{106, 291}, {}, false, true},
        {{205, 300}, {}, false, false},
    };
    for (const auto& [cup, blender, isDone, isTrash] : cases) {
        SCOPED_TRACE(testing::Message() << cup.x << ", " << cup.y);
        EXPECT_EQ(MixLayout::blenderAt(cup), blender);
        EXPECT_EQ(MixLayout::isInDoneArea(cup), isDone);
        EXPECT_EQ(MixLayout::isInTrash(cup), isTrash);
    }
}

TEST(MixScreen, ACupBlendsOnlyWhileItStandsOnABlenderSeenOrNot) {
    for (const bool touch : {false, true}) {
        Kitchen k({}, {.touch = touch});
        const Cup& cup = k.startBlend(2);
        // A reference to the cup's live count, so it needs no second lookup after the steps.
        const int& blended = cup.contents().totalTimeBlended;
        k.step(100);
        EXPECT_EQ(blended, 100);
        EXPECT_DOUBLE_EQ(k.platform.audio.loopVolume("blender_running.wav"), 0.25);

        // Kitchen::grip gives the point at which a finger holds a cup that stands at a place, so
        // it serves both to pick a cup up and to aim it.
        k.down(Kitchen::grip(blenderPlace(2)));
        k.step(50);
        EXPECT_EQ(blended, 100);
        k.up();
        // After the release the cup still has to get back onto the blender, so the count is read
        // again only when it blends.
        k.waitUntil("the blend to go on", [&] { return cup.isReallyBlending(); });

        const int before = blended;
        k.game.hud->startTransition(StationName::order);
        k.step(200);
        // All 200 frames count, those of the slide to the other station included; only the sound
        // gets quieter.
        EXPECT_EQ(blended, before + 200);
        EXPECT_DOUBLE_EQ(k.platform.audio.loopVolume("blender_running.wav"), 0.04);
    }
}

TEST(MixScreen, CupsQueueForTheSpotAndGoBackFromWhereTheyCannotStay) {
    Kitchen k;
    const Cup& first = k.buildCup();
    const Cup& second = k.buildCup();
    EXPECT_EQ(k.mixScreen().newestWaitingCup(), &first);

    k.carry(first, doneArea);
    k.settle();
    EXPECT_TRUE(standsAt(first, MixLayout::cupWaitTarget)) << "it has not been on a blender";

    k.carry(first, blenderPlace(0));
    k.settle();
    EXPECT_EQ(k.mixScreen().newestWaitingCup(), &second);
    k.carry(second, blenderPlace(0));
    k.settle();
    // Blender 0 is taken, and this cup has not been on another, so it goes back to the waiting
    // spot.
    EXPECT_TRUE(standsAt(second, MixLayout::cupWaitTarget));

    k.carry(second, blenderPlace(1));
    k.settle();
    k.carry(first, blenderPlace(1));
    k.settle();
    // Turned away from blender 1, this cup returns to the blender it came from and not to the
    // spot.
    EXPECT_TRUE(standsAt(first, blenderPlace(0)));
    EXPECT_EQ(k.mixScreen().getTotalBlending(), 2);
}

TEST(MixScreen, ACupThatIsDisplacedFromTheSpotComesBackWhetherOrNotItHadLeft) {
    for (const bool hasTimeToLeave : {true, false}) {
        SCOPED_TRACE(hasTimeToLeave);
        Kitchen k;
        // startBlend hands out a const cup, and the calls below change it, hence the cast.
        const CupPtr returning = std::const_pointer_cast<Cup>(k.startBlend(0).shared_from_this());
        const Cup& displaced = k.buildCup();

        // No drop leads from a blender back to the spot.
        returning->stopBlending();
        k.mixScreen().removeCupFromBlender(*returning);
        returning->returnToMixWaiting();
        if (hasTimeToLeave) {
            k.settle();
            EXPECT_TRUE(standsAt(*returning, MixLayout::cupWaitTarget));
        }
        // Given time, the displaced cup has gone out of view; without it, it is still there and
        // has to turn round halfway.
        EXPECT_EQ(displaced.clip->isShown(), !hasTimeToLeave);

        // Taken from where it is now, as it may still be on its way to the spot.
        k.down(Kitchen::grip(returning->clip->position()));
        k.move(Kitchen::grip(blenderPlace(1)));
        k.up();
        const double way = MixLayout::cupWaitTarget.x - displaced.clip->x;
        k.step();
        // A frame covers a third of the way left: of 90 units 60 remain. If the movement out were
        // still running or the cup were called twice, two steps in a frame would leave another
        // distance, such as 40.
        EXPECT_NEAR(MixLayout::cupWaitTarget.x - displaced.clip->x, way * 2 / 3, 1e-9) << "one step a frame";
        k.settle();
        EXPECT_TRUE(displaced.clip->isShown() && standsAt(displaced, MixLayout::cupWaitTarget));

        k.carry(displaced, blenderPlace(2));
        k.step();
        // The cup is not just back in view but can be picked up and put on a blender again.
        EXPECT_EQ(k.mixScreen().cupOnBlender(2), &displaced);
    }
}

TEST(MixScreen, ACupCalledInBeforeItHasLeftTheBuildStationBringsBackTheTabs) {
    Kitchen k;
    k.startBlend(0);
    const Cup& cup = k.fillCup();
    k.goTo(StationName::mix);
    // The cup has to be caught while it is being moved, when the tabs are hidden. The assertion
    // below makes sure of that, as otherwise finding them at the end would prove nothing.
    k.waitForMode(BuildScreen::Mode::movecup);
    ASSERT_FALSE(k.findShown("station_left_btn"));

    // Any cup that is set down calls the next one.
    k.press(Kitchen::grip(blenderPlace(0)));
    EXPECT_EQ(k.mixScreen().newestWaitingCup(), &cup);
    k.settle();
    EXPECT_TRUE(k.findShown("station_left_btn"));
}

TEST(MixScreen, ABeaterIsUpOnlyWhileACupHoversOverItsFreeBlender) {
    Kitchen k({}, {.touch = true});
    k.startBlend(0);
    k.startBlend(1);
    k.down(Kitchen::grip(blenderPlace(0)), 0);
    k.move(Kitchen::grip(blenderPlace(1)), 0);
    k.settle();
    // Blender 0 is free now, but no cup hovers there, so its beater stays down as well.
    EXPECT_EQ(beaters(k), "vvvv") << "that blender is taken";

    k.move(Kitchen::grip(blenderPlace(2)), 0);
    k.down(Kitchen::grip(blenderPlace(1)), 1);
    k.move(Kitchen::grip(blenderPlace(3)), 1);
    k.settle();
    EXPECT_EQ(beaters(k), "vv^^") << "each cup keeps its own hover";

    // One is flicked away with no frame before its release.
    k.move(Kitchen::grip(trash), 0);
    // The hover has to end with the release itself, since no frame noticed the cup leaving blender
    // 2.
    k.up(0);
    k.up(1);
    k.step(40);
    EXPECT_EQ(beaters(k), "vvvv");
}

TEST(MixScreen, TheBeaterComesDownWhenTheTutorialTakesTheCupToAnotherBlender) {
    Kitchen k({.rank = 1});
    k.skipToTutorialMeter();
    k.startBlend(3);
    k.settle();
    // The cup was dropped at blender 3, but the tutorial puts it on 1. Beater 3, raised by the
    // hover, must come down although no cup stays there.
    EXPECT_TRUE(k.mixScreen().cupOnBlender(1));
    EXPECT_EQ(beaters(k), "vvvv");
}

TEST(MixScreen, TheMeterClimbsToEachQuartersColourButTakesAMovedCupsAtOnce) {
    Kitchen k;
    const Cup& cup = k.startBlend(0);
    const auto meter = [&](const char* name) { return dynamic_cast<const engine::Bitmap*>(k.findShown(name)); };
    const auto colour = [&](int frame) { return k.game.bitmapManager->getSheetBitmapData("mix_meter", frame); };

    // A quarter is 900 frames. At 899 the meter has its first colour and at 901 it has begun to
    // climb through the next ones, which takes a few more frames.
    k.step(899);
    EXPECT_EQ(meter("meter0")->image, colour(0));
    k.step(2);
    EXPECT_EQ(meter("meter0")->image, colour(1));
    k.settle();
    EXPECT_EQ(meter("meter0")->image, colour(3));

    k.carry(cup, blenderPlace(2));
    k.step();
    EXPECT_EQ(meter("meter2")->image, colour(3));
    // The width is the share of a full blend, 4 * 900 = 3600 frames: 0.255 stands for about 918,
    // the 901 above and those spent settling.
    EXPECT_NEAR(meter("meter2")->scaleX, 0.255, 0.005);
    EXPECT_EQ(meter("meter0")->scaleX, 0);
}

TEST(MixScreen, TheViewFollowsOnlyTheLastCupToTheToppingStation) {
    Kitchen k;
    const Cup& first = k.startBlend(0);
    const Cup& second = k.startBlend(3);
    k.carry(first, doneArea);
    k.settle();
    // The second cup is still on its blender, so the first goes on alone and the view stays.
    EXPECT_EQ(k.game.hud->currentStation(), StationName::mix);

    k.carry(second, doneArea);
    k.waitForStation(StationName::topping);
    k.settle();
    // The cup that left first is served first; the second waits behind it.
    EXPECT_EQ(k.game.toppingScreen->currentCup(), &first);
    EXPECT_EQ(first.clip->position(), (engine::Point{240, 320}));
    EXPECT_EQ(k.game.toppingScreen->waitingCups().size(), 1U);
}

TEST(MixScreen, TheTrashLightsUpTakesACupAndCallsTheNext) {
    Kitchen k;
    // Held by a shared pointer so that the cup can still be asked about after the game has let go
    // of it.
    const auto doomed = k.buildCup().shared_from_this();
    const Cup& next = k.buildCup();
    k.down(Kitchen::grip(MixLayout::cupWaitTarget));
    k.move(Kitchen::grip(trash));
    k.step();
    EXPECT_TRUE(k.findShown("trash_rollover"));

    k.up();
    // Pressed with no frame since the release: the cup that is falling into the trash must not be
    // caught again.
    k.press(Kitchen::grip(trash));
    k.settle();
    EXPECT_TRUE(doomed->isDestroyed());
    EXPECT_FALSE(k.findShown("trash_rollover"));
    EXPECT_TRUE(standsAt(next, MixLayout::cupWaitTarget));
}

TEST(MixScreen, EachFingerKeepsItsOwnCup) {
    Kitchen k({}, {.touch = true});
    const Cup& left = k.startBlend(0);
    const Cup& right = k.startBlend(1);
    k.down(Kitchen::grip(blenderPlace(0)), 0);
    k.down(Kitchen::grip(blenderPlace(1)), 1);
    // Finger 2 lands on a cup that finger 1 already holds. It must get nothing, so its move to the
    // trash and its release leave the cup alone.
    k.down(Kitchen::grip(blenderPlace(1)), 2);
    k.move(Kitchen::grip(doneArea), 0);
    k.move(Kitchen::grip(blenderPlace(3)), 1);
    k.move(Kitchen::grip(trash), 2);
    k.step();
    k.up(2);
    k.up(0);
    k.settle();
    EXPECT_EQ(k.game.toppingScreen->waitingCups().front().get(), &left);
    EXPECT_TRUE(right.isDragging());
    EXPECT_EQ(k.game.hud->currentStation(), StationName::mix) << "a cup is still in the hand";

    k.up(1);
    // The blender is given up and the new one taken at the release, before another frame runs.
    EXPECT_EQ(k.mixScreen().cupOnBlender(1), nullptr);
    EXPECT_EQ(k.mixScreen().cupOnBlender(3), &right);
}

TEST(MixScreen, ABoosterDoublesTheRateWhileItsOwnFingerIsDown) {
    Kitchen k({.upgrades = {"boost0", "boost1", "boost2"}}, {.touch = true});
    const int& left = k.startBlend(0).contents().totalTimeBlended;
    const int& right = k.startBlend(1).contents().totalTimeBlended;
    const auto rates = [&] {
        // Copies of both counts, as left and right are references that change with the step.
        const std::pair before{left, right};
        k.step();
        return std::pair{left - before.first, right - before.second};
    };
    const auto whines = [&] { return k.platform.audio.loopsRunning("blender_boosting.wav"); };
    EXPECT_FALSE(k.findShown("boost3_btn"));

    k.down(boosterOf(2), 2);
    EXPECT_EQ(whines(), 0) << "that blender is empty";
    k.down(boosterOf(0), 0);
    k.down(boosterOf(1), 1);
    // Finger 2 never held a running booster, and its release must not stop those of the other two.
    k.up(2);
    EXPECT_EQ(rates(), std::pair(2, 2));
    k.up(0);
    EXPECT_EQ(rates(), std::pair(1, 2));
    EXPECT_EQ(whines(), 1);

    k.game.hud->startTransition(StationName::order);
    // Finger 1 is still down, but leaving the station ends its boost and the whine.
    EXPECT_EQ(rates(), std::pair(1, 1));
    EXPECT_EQ(whines(), 0);
}

TEST(MixScreen, ExplainsTheBoosterAndThenTheAlarmsUntilTheyAreUsed) {
    Kitchen k({.upgrades = {"boost0", "smoothtimer"}, .hasSeenHelp = false});
    const Cup& cup = k.startBlend(0);
    EXPECT_EQ(k.game.hud->whichContextTraining(), HelpFrame::boostbutton);
    k.press("boost0_btn");
    EXPECT_EQ(k.game.hud->whichContextTraining(), std::nullopt);

    // The second explanation does not follow on the first; it comes when a cup is next set on a
    // blender, so the cup is lifted and put back.
    k.carry(cup, blenderPlace(0));
    EXPECT_EQ(k.game.hud->whichContextTraining(), HelpFrame::grilltimer);
    stickAlarm(k, "smoothtimer", 0);
    EXPECT_EQ(k.game.hud->whichContextTraining(), std::nullopt);
    EXPECT_TRUE(k.game.userData->hasTrained(HelpFrame::boostbutton) &&
                k.game.userData->hasTrained(HelpFrame::grilltimer));
}

TEST(MixScreen, ExplainsNothingWhileItSlidesAway) {
    Kitchen k({.upgrades = {"smoothtimer"}, .hasSeenHelp = false});
    const Cup& cup = k.buildCup();
    const engine::Point grip = *k.pressPoint(*cup.clip);
    k.down(grip);
    // Moves by the distance from the cup to the blender, which keeps the finger at the same point
    // of the cup.
    k.move(grip + blenderPlace(0) - cup.clip->position());
    k.step();
    // The slide starts while the cup is in the hand, so it reaches its blender when the station is
    // already on its way out.
    k.game.hud->startTransition(StationName::topping, Direction::toLeft);
    k.up();
    k.waitUntil("the cup on its blender", [&] { return cup.isReallyBlending(); });
    EXPECT_EQ(k.game.hud->whichContextTraining(), std::nullopt);
    k.waitForStation(StationName::topping);
    EXPECT_EQ(k.game.hud->whichContextTraining(), std::nullopt) << "over the topping station";
    // The help must not count as seen, or the next cup, below, would go without it.
    EXPECT_FALSE(k.game.userData->hasTrained(HelpFrame::grilltimer));

    k.goTo(StationName::mix);
    k.startBlend(1);
    EXPECT_EQ(k.game.hud->whichContextTraining(), HelpFrame::grilltimer) << "the next cup";
}

TEST(MixScreen, ExplainsANewBlendTheFirstTimeThatTheHangingTicketAsksForIt) {
    Kitchen k({.hasSeenHelp = false});
    // Looks for the first customer past the closers whose order is smooth, so that the ticket asks
    // for a blend that has not been explained.
    int customer = UserData::closerCustomers + 1;
    while (!k.game.customerData->customersHaveTopping(customer, "smooth")) ++customer;
    k.game.ticketManager->addTicket(customer);

    k.startBlend(0);
    EXPECT_EQ(k.game.hud->whichContextTraining(), HelpFrame::smooth);
    EXPECT_FALSE(k.game.userData->hasTrained(HelpFrame::chunky));
    k.startBlend(1);
    EXPECT_EQ(k.game.hud->whichContextTraining(), std::nullopt);
}

TEST(BlendAlarms, EachRingsAtItsOwnBlendEvenOutOfSight) {
    // In rising order, because the same cup blends on through all three, and each alarm has to be
    // in place before its time comes.
    const struct {
        const char* tag;
        int ringsAt;
    } cases[] = {{"chunkytimer", 900}, {"regulartimer", 1800}, {"smoothtimer", 2700}};

    Kitchen k({.upgrades = {"chunkytimer", "regulartimer", "smoothtimer"}});
    const Cup& cup = k.startBlend(1);
    for (const auto [tag, ringsAt] : cases) {
        k.goTo(StationName::mix);
        stickAlarm(k, tag, 1);
        // The alarm before was still ringing; the new one takes its place on blender 1 and ends
        // the sound.
        EXPECT_EQ(k.platform.audio.loopsRunning("timeralarm.wav"), 0);
        k.goTo(StationName::topping);
        k.waitUntil("the alarm", [&] { return k.platform.audio.loopsRunning("timeralarm.wav") == 1; });
        // waitUntil stops at the frame on which the ring starts, so the count has to match
        // exactly: 900 frames for each quarter of the blend.
        EXPECT_EQ(cup.contents().totalTimeBlended, ringsAt);
    }
}

TEST(BlendAlarms, StayWhenTheCupIsPutBackAndGoWhenItMovesOn) {
    Kitchen k({.upgrades = {"chunkytimer"}});
    const BlendAlarms& alarms = k.mixScreen().alarms();
    const Cup& cup = k.startBlend(0);
    k.startBlend(2);
    EXPECT_FALSE(k.findShown("smoothtimer"));
    // Counting the 39 that stickAlarm takes off, this corner aims at 153.5, the border between
    // blenders 0 and 1. The second drop is too low. Neither may leave an alarm on a blender.
    dropAlarm(k, "chunkytimer", {114.5, 120});
    dropAlarm(k, "chunkytimer", {80, 258});
    EXPECT_FALSE(alarms.kindOn(0) || alarms.kindOn(1));

    stickAlarm(k, "chunkytimer", 0);
    stickAlarm(k, "chunkytimer", 2);
    k.step(900);
    // Two alarms ring but share one loop, so lifting one cup must not silence the other.
    EXPECT_EQ(k.platform.audio.loopsRunning("timeralarm.wav"), 1);

    k.carry(cup, blenderPlace(0));
    EXPECT_FALSE(alarms.isRinging(0));
    EXPECT_EQ(k.platform.audio.loopsRunning("timeralarm.wav"), 1) << "the other still rings";
    k.settle();
    // The alarm stayed with its blender and rings again once the cup, long past its time, is back.
    EXPECT_TRUE(alarms.isRinging(0));

    k.carry(cup, blenderPlace(1));
    k.settle();
    // On another blender the cup leaves its alarm behind, and the alarm goes from the old blender
    // as well.
    EXPECT_FALSE(alarms.kindOn(0) || alarms.isRinging(1));
    EXPECT_EQ(alarms.kindOn(2), Kind::chunky);
}

TEST(MixScreen, QuittingInTheThickOfItEndsEveryCupAndEveryLoop) {
    Kitchen k({.upgrades = {"boost0", "chunkytimer"}}, {.touch = true});
    // The shared pointers outlive the kitchen's own, so each cup can be asked whether it was
    // ended. One blends with its alarm ringing and its booster held, one is in the hand and one
    // waits in the queue.
    const auto blending = k.startBlend(0).shared_from_this();
    const auto carried = k.buildCup().shared_from_this();
    const auto queued = k.buildCup().shared_from_this();
    stickAlarm(k, "chunkytimer", 0);
    k.step(900);
    k.down(boosterOf(0), 0);
    k.down(Kitchen::grip(MixLayout::cupWaitTarget), 1);

    // Quitting runs as an event of the runtime while both fingers are down. Their releases come
    // after the station has gone and must find nothing to act on.
    k.platform.runtime.dispatch([&] { k.game.quitToTitle(); });
    k.up(0);
    k.up(1);
    k.step();
    EXPECT_TRUE(blending->isDestroyed() && carried->isDestroyed() && queued->isDestroyed());
    for (const char* loop : {"blender_running.wav", "blender_boosting.wav", "timeralarm.wav"})
        EXPECT_EQ(k.platform.audio.loopsRunning(loop), 0) << loop;
}
