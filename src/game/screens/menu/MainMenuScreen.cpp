/*
 * Runs the pause menu over a day whose objects stay hidden for as long as it lasts. Presses change
 * the section or only note in closeAction how to leave; the frame handler steps the section in
 * view and then carries out the leaving, so the menu is not removed from within a press. Going
 * back restores the station's music and the HUD's mute button, while quitting goes straight to the
 * title.
 */
#include "game/screens/menu/MainMenuScreen.h"

#include "game/core/GameModule.h"
#include "game/managers/SoundManager.h"
#include "game/screens/common/Station.h"
#include "game/screens/hud/GameHUD.h"

namespace game {
namespace {

constexpr double quitMargin = 5;

/// Two stations are active during a slide, and the first of them here wins. The hand-over has no tune of its own.
constexpr std::pair<StationName, Music> stationMusic[] = {{StationName::order, Music::order},
                                                          {StationName::takeOrder, Music::order},
                                                          {StationName::mix, Music::grill},
                                                          {StationName::topping, Music::topping},
                                                          {StationName::build, Music::build}};

}  // namespace

MainMenuScreen::MainMenuScreen(GameModule& gameObj)
    : Screen(gameObj, "mainMenuMC"),
      mutePair(gameObj, *clip),
      carousel(*clip),
      info(gameObj, clip->clip("info")),
      gallery(gameObj, clip->clip("customers")),
      badges(gameObj, clip->clip("badges")),
      help(gameObj, clip->clip("help")),
      confirmation(clip->child("confirmMC")) {
    coverTheDay();
    pinToEdges();
    confirmation.visible = false;

    onPress("left_btn", [this] { clickLeftButton(); });
    onPress("right_btn", [this] { clickRightButton(); });
    onPress("backtogame_btn", [this] { clickBackToGame(); });
    onPress("quit_btn", [this] { clickQuit(); });
    onPress("confirmMC.yes_btn", [this] { clickQuitConfirm(); });
    onPress("confirmMC.no_btn", [this] { clickQuitCancel(); });
    onFrame([this] { updateScreen(); });
    listeners += gameObj.runtime.stage.onResize([this] { pinToEdges(); });

    // Badge icons start to load only when the last thumbnail is in, as the gallery calls back once
    // it has opened.
    gallery.loadNextThumb([this] { badges.loadNextBadgeThumb(); });
    gameObj.soundManager->switchMusic(Music::other);
}

// Shows again only what coverTheDay hid, so an object that was already hidden before the pause
// stays hidden.
void MainMenuScreen::destroy() {
    for (const auto& object : covered) object->visible = true;
    Screen::destroy();
}

// The day's timelines play on during a pause. Hidden, they cannot make a menu at rest be drawn again and again.
void MainMenuScreen::coverTheDay() {
    covered = gameObj.gameOverlay->children();
    covered.push_back(gameObj.gameStage);
    std::erase_if(covered, [](const auto& object) { return !object->visible; });
    for (const auto& object : covered) object->visible = false;
    // The menu's own clip joins the overlay after the hiding, or it would be covered with the
    // rest.
    gameObj.gameOverlay->addChild(clip);
}

void MainMenuScreen::pinToEdges() {
    clip->child("left_btn").x = gameObj.OFFSCREEN_LEFT;
    clip->child("right_btn").x = gameObj.OFFSCREEN_RIGHT;
    clip->child("quit_btn").x = gameObj.OFFSCREEN_LEFT + quitMargin;
    mutePair.pinToRightEdge();
}

void MainMenuScreen::updateScreen() {
    carousel.step();
    switch (carousel.section()) {
        case MenuSection::customers: gallery.step(); break;
        case MenuSection::badges: badges.updateBadgeScroller(); break;
        case MenuSection::help: help.updateHelpScroller(); break;
        case MenuSection::info:
        case MenuSection::credits: break;
    }
    // This must stay last: it can have the menu removed, and nothing of the screen is touched
    // afterwards.
    if (closeAction != CloseAction::none) closeMainMenuScreen();
}

void MainMenuScreen::clickLeftButton() {
    if (!canClick()) return;

    carousel.showPrevious();
    playClick();
}

void MainMenuScreen::clickRightButton() {
    if (!canClick()) return;

    carousel.showNext();
    playClick();
}

void MainMenuScreen::clickBackToGame() {
    if (closeAction != CloseAction::none || !canClick()) return;

    leaveBy(CloseAction::back);
    playClick();
}

// Unlike the arrows and the way back, this works while the badge list is held, as it only raises
// the question; clickQuitConfirm decides.
void MainMenuScreen::clickQuit() {
    if (closeAction != CloseAction::none) return;

    playClick();
    showConfirmQuit();
}

void MainMenuScreen::clickQuitConfirm() {
    confirmation.visible = false;
    leaveBy(CloseAction::quit);
    playClick();
}

void MainMenuScreen::clickQuitCancel() {
    confirmation.visible = false;
    playClick();
}

void MainMenuScreen::leaveBy(CloseAction action) {
    for (const auto* button : {"backtogame_btn", "left_btn", "right_btn", "quit_btn"})
        clip->child(button).visible = false;
    closeAction = action;
}

void MainMenuScreen::closeMainMenuScreen() {
    if (closeAction == CloseAction::quit) {
        gameObj.quitToTitle();
        // Without this return the station's music would start and the menu be removed after the
        // call to quit.
        return;
    }
    resumeStationMusic();
    // The menu has mute controls of its own, so the HUD's button may be out of date by now. There
    // may also be no HUD.
    if (gameObj.hud) gameObj.hud->updateMuteButton();
    gameObj.removeMenuScreen();
}

// The table's order decides: during a slide from order to mix both are active, and the order music
// plays. A station that does not exist is passed over, and with none active the menu's music plays
// on.
void MainMenuScreen::resumeStationMusic() {
    for (const auto& [name, music] : stationMusic) {
        const Station* station = gameObj.station(name);
        if (station && station->isActive()) {
            gameObj.soundManager->switchMusic(music);
            return;
        }
    }
}

}  // namespace game
