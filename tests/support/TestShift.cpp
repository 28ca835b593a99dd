#include "support/TestShift.h"

#include <numbers>

#include "game/data/CustomerData.h"
#include "game/managers/CustomerManager.h"
#include "game/managers/TicketManager.h"
#include "game/screens/build/BuildScreen.h"
#include "game/screens/giveorder/GiveOrderScreen.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixLayout.h"
#include "game/screens/mix/MixScreen.h"

using namespace game;

void TestShift::goTo(StationName station) {
    waitUntil("the slide to end", [&] { return !game.hud->duringTransition(); });
    while (game.hud->currentStation() != station) {
        press(game.hud->currentStation() < station ? "station_right_btn" : "station_left_btn");
        waitUntil("the slide to end", [&] { return !game.hud->duringTransition(); });
    }
}

void TestShift::waitForStation(StationName station) {
    waitUntil("a station", [&] { return game.hud->currentStation() == station && !game.hud->duringTransition(); });
}

CustomerOrder TestShift::takeOrder() {
    goTo(StationName::order);
    pressWhenReady("takeorder_btn");
    const int customer = game.customerManager->orderline().front()->customerType;
    waitForStation(StationName::takeOrder);
    waitForStation(StationName::order);
    return game.customerData->getCustomerOrderData(customer);
}

void TestShift::build(const CustomerOrder& order) {
    goTo(StationName::build);
    const BuildScreen& station = *game.buildScreen;
    constexpr int slideIn = 20;
    step(slideIn);
    if (!station.currentCup()) press(order.size);
    pourOnTheMark();

    for (const auto& [mode, id] :
         {std::pair{BuildScreen::Mode::mixable, order.mixable}, {BuildScreen::Mode::syrup, order.syrup}}) {
        waitUntil("the next machine", [&, wanted = mode] { return station.mode() == wanted; });
        step(2 * slideIn);
        press(station.getMachineButtonCoords(id));
        pourOnTheMark();
    }
    waitForStation(StationName::mix);
}

void TestShift::startBlending(int blender) {
    const Cup& cup = *game.mixScreen->newestWaitingCup();
    waitUntil("the cup to come in", [&] { return cup.move() == Cup::Move::none; });
    carry(cup, MixLayout::blenderPlace(blender));
}

void TestShift::blend(const CustomerOrder& order) {
    startBlending(0);
    const Cup& cup = *game.mixScreen->cupOnBlender(0);
    const int time = order.blend == "chunky" ? 900 : order.blend == "regular" ? 1800 : 2700;
    waitUntil("the blend", [&] { return cup.contents().totalTimeBlended >= time; });
    carry(cup, MixLayout::cupDoneTarget);
    waitForStation(StationName::topping);
}

void TestShift::top(const CustomerOrder& order) {
    for (const std::string& topping : order.toppings) {
        openBin(topping);
        pour();
    }
    if (order.placeables.empty()) return;

    waitForBins();
    press("burger_btn");
    for (const PlaceableRow& row : order.placeables) {
        for (int slot = 0; slot < 3; ++slot) {
            if (row[slot].empty()) continue;
            openBin(row[slot], 22 * (slot - 1));
            press(overCup);
            step(20);
        }
    }
}

void TestShift::serve() {
    waitForBins();
    press("finish_btn");
    const Cup& cup = *toppingScreen().currentCup();
    waitUntil("the tent", [&] { return !cup.isAddingTent(); });
    drag(*pressPoint(*game.ticketManager->hangerTicket()->clip), {330, 250});
    waitUntil("the hand-over", [&] { return game.giveOrderScreen->isActive(); });
}

void TestShift::openBin(const std::string& topping, double offset) {
    waitForBins();
    const auto dragBy = [&](double distance) {
        constexpr engine::Point grip{240, 90};
        down(grip);
        move(grip + engine::Point{distance, 0});
        step(5);  // so that it is no throw
        up();
    };
    for (int tries = 0; strip().getOpenBinTopping() != topping; ++tries) {
        if (tries > 18) throw playtest::Stuck("no bin holds " + topping);
        dragBy(-Bin::spacing);
    }
    dragBy(ToppingScreen::cupTargetX + offset - strip().getPouringX());
}

void TestShift::pour(double reach) {
    constexpr double period = 32;
    down(overCup);
    for (int frame = 0; toppingScreen().isPouring(); ++frame) {
        const double zigzag = std::asin(std::sin(2 * std::numbers::pi * frame / period)) * 2 / std::numbers::pi;
        move(overCup + engine::Point{1.2 * reach * zigzag, 0});
        step();
    }
    up();
}

void TestShift::waitForBins() {
    waitUntil("the bins", [&] {
        const Cup* cup = toppingScreen().currentCup();
        return !strip().isSwitching() && (!cup || cup->move() == Cup::Move::none);
    });
    step(10);
}

void TestShift::pourOnTheMark() {
    const BuildScreen& station = *game.buildScreen;
    waitUntil("the meter", [&] { return station.canPour(); });
    step(15);
    waitUntil("the mark", [&] { return std::abs(station.meter().fraction() - 0.5) < 0.04; });
    press("pour_btn");
}

void TestShift::carry(const Cup& cup, engine::Point to) {
    const engine::Point grip = *pressPoint(*cup.clip);
    drag(grip, grip + to - cup.clip->position());
}
