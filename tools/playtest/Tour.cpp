#include "playtest/Tour.h"

#include <algorithm>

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

class Tour {
public:
    Tour(Driver& driver, Camera& camera) : driver(driver), camera(camera), player(driver) {}

    void run() {
        visitTitle();
        visitIntro();
        seeAll(sightsOfFirstDay(driver.game));
        leafThroughShop();
        quitFromPanel();
        deleteSlot();

        startCareerAtRank(driver, lateRank, [this] {
            driver.step(slideFrames);
            camera.shoot("slots-developer");
        });
        sealTheFirstRegulars();
        seeAll(sightsOfLateGame(driver.game));
        visitPauseMenu();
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
    Camera& camera;
    Player player;
};

}  // namespace

void takeTour(Driver& driver, Camera& camera) {
    Tour(driver, camera).run();
}

}  // namespace playtest
