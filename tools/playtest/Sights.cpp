/*
 * Builds the lists of moments worth a picture, each with a name, a settling time and a test of
 * whether it is in view. The tests are small functions put together from one another: `at` ties a
 * condition to a station, and `filling`, `pouring` and `handingOver` narrow it down further. They
 * hold the game by reference and look at it anew with each call, so the game must outlive the
 * lists.
 */
#include "playtest/Sights.h"

#include "game/core/GameModule.h"
#include "game/data/FoodData.h"
#include "game/data/UserData.h"
#include "game/managers/CustomerManager.h"
#include "game/models/CupTopper.h"
#include "game/screens/build/BuildScreen.h"
#include "game/screens/giveorder/GiveOrderScreen.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/mix/MixScreen.h"
#include "game/screens/topping/ToppingScreen.h"

namespace playtest {
namespace {

using namespace game;
using Test = std::function<bool()>;

/// Long enough for a panel to slide in, and for a drag hint to be halfway.
constexpr int lessonFrames = 60;

// Captures a reference to the game's own pointer, not its present value, so the test notices
// screens that open or close later. It must be given a member of the game, since a temporary would
// be gone by the time the test runs.
Test isOpen(const auto& screen) {
    return [&screen] { return screen != nullptr; };
}

// The order of the checks matters: `test` runs last, once the HUD exists and the station is the
// current one, so the tests passed in can use that station's screen without checking for it. A
// station in transition or under a help frame does not count as in view.
Test at(const GameModule& game, StationName station, const Test& test) {
    return [&game, station, test] {
        return game.hud && game.hud->currentStation() == station && !game.hud->duringTransition() &&
               !game.hud->whichContextTraining() && test();
    };
}

// `isPouring` must match exactly: with false, the sight is in view only while the machine stands
// still.
Test filling(const GameModule& game, BuildScreen::Mode mode, bool isPouring) {
    return at(game, StationName::build, [&game, mode, isPouring] {
        return game.buildScreen->mode() == mode && game.buildScreen->machineIsRunning() == isPouring;
    });
}

Test pouring(const GameModule& game, bool (*isOfKind)(std::string_view)) {
    return at(game, StationName::topping, [&game, isOfKind] {
        return game.toppingScreen->isPouring() && isOfKind(game.toppingScreen->binStrip().getOpenBinTopping());
    });
}

Test handingOver(const GameModule& game, GiveOrderScreen::Step step) {
    return at(game, StationName::giveOrder, [&game, step] { return game.giveOrderScreen->currentStep() == step; });
}

std::vector<Sight> stationSights(const GameModule& game) {
    using enum StationName;
    using Mode = BuildScreen::Mode;
    // There may be no cup at the station, hence the check. Two placeables are the least that will
    // do.
    const auto hasPlaceables = [&game] {
        const Cup* cup = game.toppingScreen->currentCup();
        return cup && cup->topper()->placeables().size() >= 2;
    };
    // "take-order" asks for nothing beyond its station, while "ticket-tray" does without `at` and
    // so can come up at any station.
    return {
        {"lobby", 10, at(game, order, [&game] { return game.customerManager->waitline().size() >= 2; })},
        {"take-order", 120, at(game, takeOrder, [] { return true; })},
        {"ticket-tray", 20, [&game] { return game.hud && game.hud->ticketTray.isZoomMode(); }},
        {"build-cups", 20, filling(game, Mode::cups, false)},
        {"build-ice-cream", 30, filling(game, Mode::icecream, true)},
        {"build-mix-ins", 30, filling(game, Mode::mixable, false)},
        {"build-mix-in-pour", 15, filling(game, Mode::mixable, true)},
        {"build-syrups", 30, filling(game, Mode::syrup, false)},
        {"build-syrup-pour", 15, filling(game, Mode::syrup, true)},
        {"mix", 10, at(game, mix, [&game] { return game.mixScreen->getTotalBlending() >= 2; })},
        {"topping-cream", 55, pouring(game, FoodData::isWhippedCream)},
        {"topping-sauce", 60, pouring(game, FoodData::isToppingSyrup)},
        {"topping-shaker", 60, pouring(game, FoodData::isShaker)},
        {"topping-placeables", 20, at(game, topping, hasPlaceables)},
        {"topping-finished", 25, at(game, topping, [&game] { return game.toppingScreen->cupIsDone(); })},
        {"hand-over-reaction", 30, handingOver(game, GiveOrderScreen::Step::react)},
        {"hand-over-tip", 30, handingOver(game, GiveOrderScreen::Step::tipTotal)},
    };
}

}  // namespace

std::vector<Sight> sightsOfFirstDay(const GameModule& game) {
    std::vector<Sight> sights{
        {"start-of-day", 70, isOpen(game.startDayScreen)},
        {"recap", 160, isOpen(game.endOfDayScreen)},
        {"between-days", 300, isOpen(game.startDayPanel)},
        {"shop", 30, isOpen(game.shopScreen)},
    };
    for (int step = 1; step <= GameModule::totalTrainingSteps; ++step) {
        // `step` is captured by value, since the loop's variable changes and then ends long before
        // the test is called.
        sights.push_back({numbered("tutorial", step), lessonFrames, [&game, step] {
                              return game.isTraining({step}) && game.hud->currentStation() != StationName::none;
                          }});
    }
    return sights;
}

std::vector<Sight> sightsOfLateGame(const GameModule& game) {
    std::vector<Sight> sights = stationSights(game);
    sights.push_back({"payday", 50, isOpen(game.paydayScreen)});
    sights.push_back({"new-customer", 50, isOpen(game.newCustomerScreen)});
    sights.push_back({"new-topping", 50, isOpen(game.newToppingScreen)});
    for (const HelpFrame help : helpFrames) {
        // Asks the HUD directly, because `at` turns down any moment in which a help frame is up.
        sights.push_back({"help-frame-" + std::string(labelOf(help)), lessonFrames,
                          [&game, help] { return game.hud && game.hud->whichContextTraining() == help; }});
    }
    return sights;
}

// Pads to two digits, so 7 gives "-07" and 12 gives "-12". The names sort by number up to 99;
// "-100" would come before "-99".
std::string numbered(const std::string& stem, int number) {
    return stem + (number < 10 ? "-0" : "-") + std::to_string(number);
}

}  // namespace playtest
