/*
 * Plays one order through the stations with the playtest's player code, but stops after each stage
 * so that a test can look. The stages go takeOrder, build, blend, top, serve, and each relies on
 * the station where the former one ends. Moves that depend on what is on screen run through
 * workUntil, which repeats them until their goal is met.
 */
#include "support/TestShift.h"

#include "game/data/CustomerData.h"
#include "game/managers/CustomerManager.h"
#include "game/screens/build/BuildScreen.h"
#include "game/screens/giveorder/GiveOrderScreen.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixScreen.h"
#include "playtest/player/BuildWork.h"
#include "playtest/player/CounterWork.h"
#include "playtest/player/Worksheet.h"

using namespace game;

void TestShift::goTo(StationName station) {
    workUntil(
        "a station", [&] { return isAt(station); }, [&] { playtest::CounterWork(game, hand).headFor(station); });
}

CustomerOrder TestShift::takeOrder() {
    goTo(StationName::order);
    pressWhenReady("takeorder_btn");
    // Read right after the press, before the stations change and the line can move on.
    const int customer = game.customerManager->orderline().front()->customerType;
    waitForStation(StationName::takeOrder);
    waitForStation(StationName::order);
    return game.customerData->getCustomerOrderData(customer);
}

const Cup& TestShift::fill(const CustomerOrder& order) {
    goTo(StationName::build);
    const auto isSyrupPoured = [&] {
        const Cup* cup = buildScreen().currentCup();
        return cup && cup->contents().syrupFillPercent;
    };
    workUntil("a filled cup", isSyrupPoured, [&] { playtest::BuildWork(game, hand).fill(order); });
    return *buildScreen().currentCup();
}

const Cup& TestShift::build(const CustomerOrder& order) {
    const Cup& cup = fill(order);
    waitForStation(StationName::mix);
    settle();
    return cup;
}

void TestShift::startBlending(int blender) {
    const Cup& cup = *mixScreen().newestWaitingCup();
    carry(cup, MixLayout::blenderPlace(blender));
    waitUntil("the blend to start", [&] { return cup.isReallyBlending(); });
}

// Works on blender 0 alone, which must be free. The cup is taken off once no frames are left to
// blend for this order, and the stage ends when the topping station stands still.
void TestShift::blend(const CustomerOrder& order) {
    startBlending(0);
    const Cup& cup = *mixScreen().cupOnBlender(0);
    waitUntil("the blend", [&] { return playtest::framesLeftToBlend(cup, order) <= 0; });
    carry(cup, MixLayout::cupDoneTarget);
    waitForStation(StationName::topping);
}

void TestShift::top(const CustomerOrder& order) {
    bool isComplete = false;
    workUntil(
        "the toppings", [&] { return isComplete; }, [&] { isComplete = toppingWork.top(order); });
}

void TestShift::serve() {
    waitForBins();
    press("finish_btn");
    const Cup& cup = *toppingScreen().currentCup();
    workUntil(
        "the ticket", [&] { return cup.attachedTicket() != nullptr; }, [&] { toppingWork.bringTicket(); });
    waitUntil("the hand-over", [&] { return game.giveOrderScreen->isActive(); });
}

void TestShift::openBin(const std::string& topping, double offset) {
    waitForBins();
    bool isOpen = false;
    workUntil(
        topping, [&] { return isOpen; }, [&] { isOpen = toppingWork.openBin(topping, offset); });
}

void TestShift::pourTopping() {
    press(overCup);
    workUntil(
        "the pour to end", [&] { return !toppingScreen().isPouring(); }, [&] { toppingWork.swingCup(); });
}

void TestShift::waitForBins() {
    waitUntil("the bins", [&] {
        const Cup* cup = toppingScreen().currentCup();
        // With no cup only the strip counts; a cup that is there must have come to rest.
        return !strip().isSwitching() && (!cup || cup->move() == Cup::Move::none);
    });
    step(10);
}

// The drag moves the grip by as much as the origin has to travel, whichever point was grabbed.
// With the origin at 100, 200, the grip at 108, 170 and the place at 300, 150, the drag ends at
// 308, 120.
void TestShift::carry(const Cup& cup, engine::Point place) {
    const std::optional<engine::Point> grip = pressPoint(*cup.clip);
    if (!grip) throw playtest::Stuck("The cup is out of reach");

    drag(*grip, *grip + place - cup.clip->position());
}

void TestShift::workUntil(std::string_view what, const std::function<bool()>& isDone,
                          const std::function<void()>& move) {
    repeatUntil(
        what, [&] { hand.step(move); }, isDone);
    // Lets go of whatever the moves still hold, so that the next stage starts with a free hand.
    hand.lift();
}
