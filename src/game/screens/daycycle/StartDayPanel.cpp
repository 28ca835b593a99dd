#include "game/screens/daycycle/StartDayPanel.h"

#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/data/GameData.h"
#include "game/managers/SoundManager.h"
#include "game/screens/daycycle/DayChain.h"

namespace game {
namespace {

constexpr double quitMargin = 5;

}  // namespace

StartDayPanel::StartDayPanel(GameModule& gameObj, const std::optional<KeptFigures>& oldData)
    : Screen(gameObj, "startDayPanelMC"),
      inside(clip->clip("inside")),
      slide(inside),
      mutePair(gameObj, *clip),
      card(gameObj, inside) {
    gameObj.gameOverlay->addChild(clip);
    if (oldData) reveal.emplace(gameObj, card, inside, *oldData);

    setupButtons();
    showButtons(!reveal);
    onFrame([this] { updateScreen(); });
    gameObj.soundManager->switchMusic(Music::other);
}

void StartDayPanel::setupButtons() {
    onPress("start_btn", [this] { leaveFor(Action::start); });
    onPress("shop_btn", [this] { leaveFor(Action::shop); });
    onPress("quit_btn", [this] { clickQuit(); });

    clip->child("start_btn").x = gameObj.OFFSCREEN_RIGHT;
    clip->child("shop_btn").x = gameObj.OFFSCREEN_LEFT;
    clip->child("quit_btn").x = gameObj.OFFSCREEN_LEFT + quitMargin;
    mutePair.pinToRightEdge();
}

void StartDayPanel::showButtons(bool shown) {
    clip->child("start_btn").visible = shown;
    clip->child("shop_btn").visible = shown && gameObj.gameData->anyUpgradesRemaining();
    clip->child("quit_btn").visible = shown;
}

void StartDayPanel::updateScreen() {
    if (reveal && reveal->step()) finishReveal();
    if (slide.step() == PanelSlide::Phase::gone) finishScreen();
}

void StartDayPanel::finishReveal() {
    showButtons(true);
    if (!gameObj.gameData->anyUpgradesRemaining()) Tracer::log("No upgrades remaining. Don't show it.");
}

void StartDayPanel::clickQuit() {
    if (slide.isStanding()) leaveFor(Action::quit);
}

void StartDayPanel::leaveFor(Action chosen) {
    action = chosen;
    showButtons(false);
    slide.leave();
    playClick();
}

void StartDayPanel::finishScreen() {
    switch (action) {
        case Action::start: DayChain::leadOnFrom(DayChain::Stop::panel, gameObj); break;
        case Action::shop: gameObj.showShopScreen(); break;
        case Action::quit: gameObj.quitToTitle(); break;
        case Action::none: break;
    }
    gameObj.removeStartDayPanel();
}

}  // namespace game
