/*
 * Takes the real game from its start to a running day by calling the game's own steps instead of
 * pressing buttons. The constructor returns at the title, startCareer leaves it, and startDay runs
 * startCareer first and then takes down the screens between days in turn.
 */
#include "support/TestGame.h"

#include "game/data/GameData.h"
#include "game/events/GameControls.h"
#include "game/screens/hud/GameHUD.h"

TestGame::TestGame(const playtest::DriverOptions& options) : Driver(options) {
    waitUntil("the title screen", [this] { return game.splashScreen != nullptr; });
}

TestGame::~TestGame() {
    EXPECT_THAT(log.problems, testing::IsEmpty());
}

void TestGame::startCareer(int rank, const ProfileChange& change) {
    // A new career is made only in an empty slot, as the slot screen offers it.
    game.userData->eraseSlot(1);
    // Any rank but 1 travels in the career's name: rank 7 gives "dbgsetlvl7".
    game.userData->createNewSlot(1, rank == 1 ? "Dorvin" : "dbgsetlvl" + std::to_string(rank));
    // The change is made to a local copy, which counts only once it is set back.
    if (change) {
        game::Profile career = game.userData->getProfile();
        change(career);
        game.userData->setProfile(career);
    }
    game.removeSplashScreen();
}

void TestGame::startDay(int rank, const ProfileChange& change) {
    startCareer(rank, change);
    game.setupGame();
    game.removeStartDayPanel();
    game.removeStartDayScreen();
    game.prepareGameAssets();

    constexpr int lobbyHasArrived = 5;
    waitUntil("the day to begin", [this] { return game.controls->gameplayTimer >= lobbyHasArrived; });
}

bool TestGame::isAt(game::StationName station) const {
    return game.hud->currentStation() == station && !game.hud->duringTransition();
}

void TestGame::waitForStation(game::StationName station) {
    waitUntil(nameOf(station), [&] { return isAt(station); });
}

void TestGame::grantUpgrade(game::Profile& career, std::string_view tag) const {
    career.bonusUpgrades.set(game.gameData->getUpgradeIndexFromTag(tag), 1);
}
