/*
 * Opens a day for a given career and performs small station moves that wait for the game to be
 * ready before they press. The constructor edits the profile before the day begins; the moves then
 * follow a cup from its size to the pour and on to a blender.
 */
#include "support/Kitchen.h"

#include "game/core/TrainingStep.h"

using namespace game;

CustomerOrder Kitchen::plainOrder(const std::string& size) {
    return {.size = size, .mixable = "strawberries", .syrup = "berrysyrup"};
}

Kitchen::Kitchen(const Career& career, const playtest::DriverOptions& options) : TestShift(options) {
    startDay(career.rank, [&](Profile& profile) {
        for (const std::string& tag : career.upgrades) grantUpgrade(profile, tag);

        // One flag for each help frame, all 1 or all 0.
        profile.trainingFlags = SavedList(std::vector<int>(helpFrameCount, career.hasSeenHelp ? 1 : 0));
    });
}

void Kitchen::skipToTutorialMeter() {
    game.trainingStep = TrainingStep::awaitMeter;
    game.hud->startTransition(StationName::build, Direction::toRight);
    waitForStation(StationName::build);
}

void Kitchen::waitForMode(BuildScreen::Mode mode) {
    waitUntil("a mode of the build station", [&] { return buildScreen().mode() == mode; });
}

void Kitchen::takeCup(const std::string& size) {
    goTo(StationName::build);
    // A size is pressed only if the career owns one besides the medium; otherwise there is just
    // the wait below.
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

// For 0.5 the press comes while the dot is strictly between 0.475 and 0.525. The result is read
// after the press, so it can differ a little from the fraction asked for.
double Kitchen::pour(double fraction) {
    constexpr double nearEnough = 0.025;
    waitUntil("the dot", [&] {
        return buildScreen().canPour() && std::abs(buildScreen().meter().fraction() - fraction) < nearEnough;
    });
    press("widget.pour_btn");
    return buildScreen().meter().fraction();
}

const Cup& Kitchen::startBlend(int blender, const std::string& size) {
    const Cup& cup = build(plainOrder(size));
    startBlending(blender);
    return cup;
}
