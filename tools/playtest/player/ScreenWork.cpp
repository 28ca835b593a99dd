/*
 * Picks one tap per call that brings the game closer to a running day, going by whichever screen
 * object exists at that moment. The first match in the chain of leadIntoDay() gets the frame, and
 * the start panel leads to the shop only while the tips cover an upgrade. Nothing is remembered
 * between calls, so a tap that had no effect is simply tried again. startCareerAtRank() stands
 * apart: it works through a Pilot in one fixed sequence.
 */
#include "playtest/player/ScreenWork.h"

#include <algorithm>

#include "game/data/DeveloperCodes.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/screens/daycycle/StartDayPanel.h"
#include "game/screens/hud/GameHUD.h"
#include "game/screens/menu/MainMenuScreen.h"
#include "game/screens/shop/ShopScreen.h"
#include "game/screens/title/IntroScreen.h"
#include "game/screens/title/SlotSelectScreen.h"
#include "game/screens/title/SplashScreen.h"

namespace playtest {

bool ScreenWork::leadIntoDay() {
    if (const engine::DisplayObject* video = game.runtime.stage.find("demoVideoMC"))
        hand.tap(*video);
    else if (game.mainMenuScreen)
        tapFirst(*game.mainMenuScreen->clip, {"confirmMC.no_btn", "backtogame_btn"});
    else if (game.splashScreen)
        tapFirst(*game.splashScreen->clip, {"settings.inside.back_btn", "play_btn"});
    else if (game.slotSelectScreen)
        tapFirst(*game.slotSelectScreen->clip, {"slots.slot1MC.confirmMC.no_btn", "slots.slot1MC.select_btn",
                                                "slots.slot1MC.new_btn", "characters.elroy"});
    else if (game.introScreen)
        hand.tap(*game.introScreen->clip, "skip_btn");
    else if (game.startDayPanel)
        hand.tap(*game.startDayPanel->clip, canAffordUpgrade() ? "shop_btn" : "start_btn");
    else if (game.shopScreen)
        shop();
    else
        return !game.hud || game.hud->currentStation() == game::StationName::none;
    // Reached even if no tap landed, so true means that a screen still claims the frame, not that
    // something was pressed.
    return true;
}

// Earlier paths win, so a confirmation's no button must be listed ahead of the screen's other
// buttons.
void ScreenWork::tapFirst(const engine::Container& screen, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths)
        if (hand.tap(screen, path)) return;
}

// Nothing is tapped while the panels are playing. Paging right comes after the three purchase
// buttons, and leaving comes last.
void ScreenWork::shop() {
    const engine::Clip& screen = *game.shopScreen->clip;
    if (!canAffordUpgrade())
        hand.tap(screen, "backtogame_btn");
    else if (!screen.clip("inside.panels").isPlaying())
        tapFirst(screen, {"inside.panels.panel1.purchase_btn", "inside.panels.panel2.purchase_btn",
                          "inside.panels.panel3.purchase_btn", "right_btn", "backtogame_btn"});
}

// A price equal to the tips total counts as affordable, and no available bonus means false. The
// start panel and the shop share this test, so a shop left for lack of tips is not entered again
// on the same balance.
bool ScreenWork::canAffordUpgrade() const {
    return std::ranges::any_of(game.userData->getAvailableBonuses(), [this](int bonusIndex) {
        return game.gameData->getUpgradeFromBonusIndex(bonusIndex)->price <= game.userData->getTipsTotal();
    });
}

void startCareerAtRank(Pilot& pilot, int rank, const std::function<void()>& beforeChoosing) {
    pilot.pressWhenReady("settings_btn");
    for (const char corner : game::SplashScreen::developerGesture) pilot.pressWhenReady(std::string("cheat") + corner);
    pilot.pressWhenReady("play_btn");
    pilot.pressWhenReady("slot1MC.new_btn");
    for (int presses = 0; presses < rank; ++presses)
        pilot.pressWhenReady("cheat_" + std::string(game::DeveloperCode::rank));
    // Calling an empty std::function would throw, and the default argument is empty.
    if (beforeChoosing) beforeChoosing();
    pilot.pressWhenReady("characters.greta");
}

}  // namespace playtest
