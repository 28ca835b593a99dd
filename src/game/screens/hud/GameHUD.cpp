/*
 * Runs the day's frame and the slide between stations, which is a handshake in two halves. A
 * request records the target and tells the shown station to leave; that station calls back once it
 * is out, the target is activated, and it calls back in turn once it is in. The sliding flag spans
 * both halves, blocking further requests and keeping the tabs hidden. Training steps, alerts and
 * the end of the day all hang on which station is shown or due.
 */
#include "game/screens/hud/GameHUD.h"

#include "engine/Math.h"
#include "game/api/utils/Tracer.h"
#include "game/core/GameModule.h"
#include "game/core/TrainingStep.h"
#include "game/data/UserData.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/CustomerManager.h"
#include "game/managers/SoundManager.h"
#include "game/screens/mix/MixScreen.h"
#include "game/screens/topping/ToppingScreen.h"

namespace game {
namespace {

constexpr double railHalfWidth = 92;
constexpr double ticketArrowWidth = 83;

}  // namespace

// The alerts ask the tabs for their x, so the tabs must stay declared ahead of them in the class:
// members are built in that order.
GameHUD::GameHUD(GameModule& gameObj)
    : Screen(gameObj, "hudMC"),
      ticketTray(gameObj, *clip),
      tabs(gameObj, *clip),
      mutePair(gameObj, *clip),
      doorbell(*clip, gameObj.bitmapManager->getCachedSheet("hud_doorbell_sheet"), tabs.pointX(StationName::order)),
      blenderAlert(*clip, gameObj.bitmapManager->getCachedSheet("hud_grillalert_sheet"), tabs.pointX(StationName::mix)),
      overlay(gameObj, *clip) {
    clip->takesPresses = false;
    gameObj.gameOverlay->addChild(clip);
    onPress("pause_btn", [this] { clickPause(); });
    placePauseAndMute();
}

/// Each stands midway between the rail and a ticket arrow.
void GameHUD::placePauseAndMute() {
    constexpr double centre = GameModule::screenWidth / 2.0;
    const double halfView = (gameObj.OFFSCREEN_RIGHT - gameObj.OFFSCREEN_LEFT) / 2.0;
    // With a half view of 320, the gap from 92 to 237 is 145 wide, so the middle lies 164.5 from
    // the centre.
    const double fromCentre = railHalfWidth + std::floor(halfView - railHalfWidth - ticketArrowWidth) / 2;

    engine::DisplayObject& pauseButton = clip->child("pause_btn");
    pauseButton.x = engine::roundHalfUp(centre - fromCentre - pauseButton.width() / 2);
    mutePair.placeAt(engine::roundHalfUp(centre + fromCentre - clip->child("mute_btn").width() / 2));
}

void GameHUD::startHUD() {
    updateMuteButton();
    startTransition(StationName::order, Direction::toRight);
}

void GameHUD::updateHUD() {
    ticketTray.update();
    doorbell.update();
    blenderAlert.update();
    overlay.animateTraining();
}

// The parts hold references into the HUD's clip, so they are shut down before the base class.
void GameHUD::destroy() {
    tabs.destroy();
    ticketTray.destroy();
    overlay.destroy();
    Screen::destroy();
}

void GameHUD::startTransition(StationName target, Direction direction) {
    if (isSliding) return;

    Tracer::log("Transition to " + std::string(nameOf(target)));
    transitionToScreen = target;
    transitionDirection = direction;
    // Set before the station is told to leave, as are the target and direction, because the second
    // half reads them and may start within this very call.
    isSliding = true;
    // Without a station to slide out there is nobody to call back, so the second half starts at
    // once.
    if (Station* shown = gameObj.station(shownStation))
        shown->deactivateScreen(direction);
    else
        triggerTransition();
    tabs.hide();
    overlay.removeContext();
}

void GameHUD::triggerTransition() {
    if (Station* next = gameObj.station(transitionToScreen)) next->activateScreen(transitionDirection);
    finishArrivalStep(transitionToScreen);
    // Clearing the target here means that, for the second half of the slide, only the new station
    // counts as shown or next.
    shownStation = std::exchange(transitionToScreen, StationName::none);
    if (shownStation != StationName::ending) return;

    gameObj.dayIsOver = true;
    gameObj.startEndOfDay();
}

void GameHUD::finishTransition() {
    // The flag must fall first, since the tabs are not brought back while it is set.
    isSliding = false;
    updateStationButtons();
}

void GameHUD::updateStationButtons() {
    if (!isSliding) tabs.showFor(shownStation);
}

void GameHUD::finishArrivalStep(StationName station) {
    switch (station) {
        case StationName::order:
            return gameObj.finishTrainingStep({TrainingStep::awaitOrder, TrainingStep::awaitVerdict});
        case StationName::mix: return gameObj.finishTrainingStep({TrainingStep::awaitMixStation});
        case StationName::topping: return gameObj.finishTrainingStep({TrainingStep::sendToTopping});
        case StationName::giveOrder: return gameObj.finishTrainingStep({TrainingStep::dropTicket});
        default: return;
    }
}

void GameHUD::showCustomerAlert() {
    if (!gameObj.userData->hasBonus("doorbell") || gameObj.customerManager->orderline().empty()) return;

    // Only the blinking depends on the view; the chime sounds even when the order station is
    // shown.
    if (!isShownOrNext(StationName::order)) doorbell.start();
    gameObj.soundManager->playCachedSound("doorchime.wav");
}

void GameHUD::showTimerAlert() {
    if (!isShownOrNext(StationName::mix)) blenderAlert.start();
}

bool GameHUD::isShownOrNext(StationName station) const {
    // In the first half of a slide from order to mix both match, so neither station's alert
    // starts.
    return shownStation == station || transitionToScreen == station;
}

void GameHUD::clickPause() {
    gameObj.mixScreen->quietSoundWhenPaused();
    gameObj.toppingScreen->quietSoundWhenPaused();
    playClick();
    gameObj.showMenuScreen();
}

}  // namespace game
