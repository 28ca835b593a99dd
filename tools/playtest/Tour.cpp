#include "playtest/Tour.h"

#include <algorithm>

#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/managers/CustomerManager.h"
#include "game/screens/title/IntroScreen.h"
#include "game/screens/topping/ToppingScreen.h"
#include "playtest/Sights.h"
#include "playtest/player/Player.h"

namespace playtest {
namespace {

constexpr int slideFrames = 30;
/// Often enough that the intro's shortest scene, 45 frames long, is caught too.
constexpr int introShots = 28;
constexpr int shopPages = 7;
constexpr int helpPages = 15;
constexpr int framesBetweenLooks = 10;
/// Its first day follows a payday, is closed by the food critic, and has a customer and an ingredient to announce.
constexpr int lateRank = 57;

std::string slotName(int slot) {
    return "vellorazumo_" + std::to_string(slot);
}

class Tour {
public:
    Tour(Driver& driver, StagedStorage& stage, Camera& camera)
        : driver(driver), stage(stage), camera(camera), player(driver) {}

    void run() {
        visitTitle();
        visitIntro();
        seeAll(sightsOfFirstDay(driver.game));
        leafThroughShop();
        quitFromPanel();
        deleteSlot();
        visitTroubledSlots();

        startCareerAtRank(driver, lateRank, [this] {
            driver.step(slideFrames);
            camera.shoot("slots-developer");
        });
        sealTheFirstRegulars();
        seeAll(sightsOfLateGame(driver.game));
        visitPauseMenu();
        seeWhatIsNotSaved();
    }

private:
    void pressAndShoot(std::string_view control, const std::string& name) {
        driver.pressWhenReady(control);
        driver.step(slideFrames);
        camera.shoot(name);
    }

    void visitTitle() {
        camera.shoot("loading");
        driver.step(2 * slideFrames);
        camera.shoot("title");
        pressAndShoot("settings_btn", "title-settings");
        driver.pressWhenReady("settings.inside.back_btn");
        pressAndShoot("play_btn", "slots-empty");
        pressAndShoot("slot1MC.new_btn", "slots-workers");
        driver.pressWhenReady("characters.elroy");
    }

    /// The day's first three customers have earned a bronze, a silver and a gold seal, and two stars towards the next,
    /// so that both close-ups show a seal on the name plate.
    void sealTheFirstRegulars() {
        driver.waitUntil("the day's lineup", [this] { return driver.game.customerManager != nullptr; });
        const std::vector<int>& lineup = driver.game.customerManager->customerLineup();
        game::Profile career = driver.game.userData->getProfile();
        // The last is the day's closer.
        for (int place = 0; place < 3 && place + 1 < std::ssize(lineup); ++place) {
            career.customerSeals.set(lineup[place], game::Seal::bronze + place);
            career.customerStars.set(lineup[place], 2);
        }
        driver.game.userData->setProfile(career);
    }

    void visitIntro() {
        driver.waitUntil("the intro", [this] { return driver.game.introScreen != nullptr; });
        const int interval = driver.game.introScreen->clip->totalFrames() / (introShots + 1);
        for (int shot = 1; shot <= introShots; ++shot) {
            driver.step(interval);
            camera.shoot(numbered("intro", shot));
        }
    }

    void leafThroughShop() {
        for (int page = 2; page <= shopPages; ++page) pressAndShoot("shopMC.right_btn", numbered("shop-page", page));
    }

    void quitFromPanel() {
        driver.pressWhenReady("backtogame_btn");
        driver.step(2 * slideFrames);
        driver.press("quit_btn");
    }

    void deleteSlot() {
        pressAndShoot("play_btn", "slots");
        pressAndShoot("slot1MC.delete_btn", "slots-delete");
        driver.pressWhenReady("slot1MC.confirmMC.yes_btn");
        driver.pressWhenReady("back_btn");
    }

    /// Careers of which two cannot be read whole and one is played by another game; then a slot that another game has
    /// taken, one that cannot be read at all and one that refuses a new career.
    void visitTroubledSlots() {
        const struct {
            const char* name;
            int rank;
            std::int64_t points, tips;
        } careers[] = {
            {"Lisbet", 12, 1'000'000, 500'000}, {"Dorvin", 5, 2'480, 3'215}, {"Anonymous", 55, 98'765, 4'321}};
        for (int slot = 1; slot <= 3; ++slot) {
            const auto& [name, rank, points, tips] = careers[slot - 1];
            saveCareer(slot, name, rank, points, tips);
        }
        stage.troubles = {{slotName(1), engine::Storage::Trouble::newestUnreadable},
                          {slotName(2), engine::Storage::Trouble::backupUnreadable}};
        stage.heldElsewhere = {slotName(3)};
        pressAndShoot("play_btn", "slots-trouble");
        pressAndShoot("slot2MC.delete_btn", "slots-set-aside");
        driver.pressWhenReady("slot2MC.confirmMC.yes_btn");
        driver.pressWhenReady("back_btn");

        stage.clearStage();
        driver.game.userData->eraseSlot(1);
        driver.game.userData->eraseSlot(3);
        saveCareer(2, "Dorvin", 5, 2'480, 3'215);
        stage.heldElsewhere = {slotName(1)};
        stage.troubles = {{slotName(2), engine::Storage::Trouble::unreadable}};
        stage.refused = {slotName(3)};
        driver.pressWhenReady("play_btn");
        driver.pressWhenReady("slot3MC.new_btn");
        pressAndShoot("characters.elroy", "slots-unavailable");
        forgive("3:Error saving new slot.");
        driver.pressWhenReady("back_btn");

        stage.clearStage();
        driver.game.userData->eraseSlot(2);

        // The last save is found damaged as Play loads it, and set aside: the day before stands in, and the card shows
        // it before it is played.
        saveCareer(1, "Lisbet", 12, 1'000'000, 500'000);
        game::UserData& user = *driver.game.userData;
        const auto saveDay = [&user](int day, std::int64_t points) {
            game::Profile career = user.getProfile();
            career.currentDay = day;
            career.totalScore = points;
            user.setProfile(career);
            user.saveData();
        };
        saveDay(16, 1'000'000);
        driver.pressWhenReady("play_btn");
        saveDay(15, 940'000);
        pressAndShoot("slot1MC.select_btn", "slots-day-before");
        driver.pressWhenReady("back_btn");
        driver.game.userData->eraseSlot(1);
    }

    void saveCareer(int slot, const std::string& name, int rank, std::int64_t points, std::int64_t tips) {
        game::UserData& user = *driver.game.userData;
        user.createNewSlot(slot, name);
        game::Profile career = user.getProfile();
        career.myRank = rank;
        career.totalScore = points;
        career.totalTips = tips;
        user.setProfile(career);
        user.saveData();
        user.releaseSlot();
    }

    /// A day and then a purchase whose saves are refused.
    void seeWhatIsNotSaved() {
        stage.refused = {slotName(1)};
        seeAll({{"recap-unsaved", 160, [this] { return driver.game.endOfDayScreen != nullptr; }}});

        // The shop has sold everything by now: the doorbell is offered again.
        game::UserData& user = *driver.game.userData;
        game::Profile career = user.getProfile();
        career.bonusUpgrades.set(driver.game.gameData->getUpgradeIndexFromTag("doorbell"), 0);
        user.setProfile(career);
        seeAll({{"shop-unsaved", 30, [this] { return driver.findShown("panels.panel1.unsaved_mc") != nullptr; }}});
        stage.clearStage();
        forgive("3:Error Saving Data.");
    }

    /// The error is what the scene shows.
    void forgive(const std::string& error) { std::erase(driver.log.problems, error); }

    void visitPauseMenu() {
        player.hand.lift();
        pressAndShoot("pause_btn", "menu-info");
        const auto turnTo = [this](const std::string& name) { pressAndShoot("mainMenuMC.right_btn", name); };
        turnTo("menu-customers");
        turnTo("menu-badges");
        turnTo(numbered("help-page", 1));
        for (int page = 2; page <= helpPages; ++page) {
            driver.drag({340, 160}, {140, 160});
            driver.step(slideFrames);
            camera.shoot(numbered("help-page", page));
        }
        turnTo("menu-credits");
        pressAndShoot("quit_btn", "menu-quit");
    }

    void seeAll(std::vector<Sight> sights) {
        while (!sights.empty()) {
            auto sight = sights.end();
            player.playUntil(sights.front().name, [&] {
                sight = std::ranges::find_if(sights, [](const Sight& wanted) { return wanted.isInView(); });
                return sight != sights.end();
            });
            lingerOver(*sight);
            sights.erase(sight);
        }
    }

    /// The player waits while the sight settles. Some pass sooner by themselves, and then the last look is kept.
    void lingerOver(const Sight& sight) {
        for (int framesLeft = sight.settlingFrames; sight.isInView(); --framesLeft) {
            if (framesLeft == sight.settlingFrames || framesLeft % framesBetweenLooks == 0) camera.expose();
            if (framesLeft == 0) break;

            const auto& topping = driver.game.toppingScreen;
            if (player.hand.isDown() || (topping && topping->isPouring()))
                player.step();
            else
                driver.step();
        }
        camera.keep(sight.name);
    }

    Driver& driver;
    StagedStorage& stage;
    Camera& camera;
    Player player;
};

}  // namespace

void takeTour(Driver& driver, StagedStorage& stage, Camera& camera) {
    Tour(driver, stage, camera).run();
}

}  // namespace playtest
