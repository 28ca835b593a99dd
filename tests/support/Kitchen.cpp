#include "support/Kitchen.h"

#include "game/data/GameData.h"

using namespace game;

Kitchen::Kitchen(const Career& career, const playtest::DriverOptions& options) : TestGame(options) {
    startDay(career.rank, [&](Profile& profile) {
        for (const std::string& tag : career.upgrades)
            profile.bonusUpgrades.set(game.gameData->getUpgradeIndexFromTag(tag), 1);

        constexpr std::size_t helpFrames = 12;
        profile.trainingFlags = SavedList(std::vector<int>(helpFrames, career.hasSeenHelp ? 1 : 0));
    });
}

void Kitchen::goTo(StationName station) {
    waitUntil("the slide to end", [&] { return !game.hud->duringTransition(); });
    if (game.hud->currentStation() != station) game.hud->startTransition(station, Direction::toRight);
    waitForStation(station);
}

void Kitchen::waitForMode(BuildScreen::Mode mode) {
    waitUntil("a mode of the build station", [&] { return build().mode() == mode; });
}

void Kitchen::takeCup(const std::string& size) {
    goTo(StationName::build);
    if (game.userData->hasTopping("small") || game.userData->hasTopping("large")) {
        settle();
        press("bins." + size);
    }
    waitForMode(BuildScreen::Mode::icecream);
}

void Kitchen::choose(const std::string& id) {
    settle();
    press(id);
}

double Kitchen::pour(double fraction) {
    constexpr double nearEnough = 0.025;
    waitUntil("the dot",
              [&] { return build().canPour() && std::abs(build().meter().fraction() - fraction) < nearEnough; });
    press("widget.pour_btn");
    return build().meter().fraction();
}

const Cup& Kitchen::fillCup(const std::string& size, const std::string& mixable, const std::string& syrup) {
    takeCup(size);
    const Cup& cup = *build().currentCup();
    if (!build().machineIsRunning()) pour();
    waitForMode(BuildScreen::Mode::mixable);
    choose(mixable);
    pour();
    waitForMode(BuildScreen::Mode::syrup);
    choose(syrup);
    pour();
    return cup;
}

const Cup& Kitchen::buildCup(const std::string& size, const std::string& mixable, const std::string& syrup) {
    const Cup& cup = fillCup(size, mixable, syrup);
    waitForStation(StationName::mix);
    settle();
    return cup;
}

const Cup& Kitchen::startBlend(int blender, const std::string& size) {
    const Cup& cup = buildCup(size);
    carry(cup, MixLayout::blenderPlace(blender));
    waitUntil("the blend to start", [&] { return cup.isReallyBlending(); });
    return cup;
}

void Kitchen::carry(const Cup& cup, engine::Point place) {
    drag(grip(cup.clip->position()), grip(place));
}
