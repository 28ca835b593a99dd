/*
 * Shows the title clip with its music and leads on to the slot selection when Play is pressed. The
 * settings panel slides in and out by its own clip labels, and its hidden buttons feed a counter
 * that compares each press with the next digit of the gesture. Completing the gesture flips the
 * cheat mode held by the game module and closes the panel.
 */
#include "game/screens/title/SplashScreen.h"

#include "game/core/GameModule.h"
#include "game/managers/SoundManager.h"
#include "game/mobile/WexoAne.h"
#include "game/screens/common/ScreenEdge.h"

namespace game {
namespace {

constexpr double videoAdDelaySeconds = 2;

}  // namespace

const std::string_view SplashScreen::developerGesture = VELLORA_DEVELOPER_GESTURE;

// The order of the members matters here: settings must be bound before settingsBack and mutePair,
// which are both looked up inside it.
SplashScreen::SplashScreen(GameModule& gameObj, UseIris useIris)
    : Screen(gameObj, "splashScreenMC"),
      settings(clip->clip("settings")),
      settingsBack(settings.child("inside.back_btn")),
      mutePair(gameObj, settings.clip("inside")) {
    clip->child("iris").visible = useIris == UseIris::yes;
    setupScreen();
}

void SplashScreen::setupScreen() {
    gameObj.gameStage->addChild(clip);
    onMouseDown("play_btn", [this] { clickPlay(); });
    gameObj.soundManager->switchMusic(Music::title);

    for (const auto* promotion : {"moregames_btn", "promo_btn", "promo2_btn", "promo3_btn", "moregamesMC"})
        clip->child(promotion).visible = false;
    setupSettings();
}

void SplashScreen::setupSettings() {
    engine::DisplayObject& button = clip->child("settings_btn");
    button.x = ScreenEdge::right(gameObj, button);
    onMouseDown("settings_btn", [this] { openSettings(); });

    onMouseDown("settings.inside.back_btn", [this] { closeSettings(); });
    for (const char digit : {'1', '2', '3', '4'})
        onMouseDown(std::string("settings.inside.cheat") + digit, [this, digit] { clickHiddenButton(digit); });
    settings.text("inside.version_txt").setText(GameModule::gameVersion);
}

void SplashScreen::clickPlay() {
    WexoAne::getIns().delayShowUnity(videoAdDelaySeconds);
    playClick();
    gameObj.showSlotSelectScreen();
    gameObj.removeSplashScreen();
}

void SplashScreen::openSettings() {
    playClick();
    gameObj.soundManager->playSound("buttonclick.wav");
    // A gesture left half done does not carry over to the next time the panel opens.
    hitWhichCheat = 0;
    settings.visible = true;
    settings.gotoAndPlay("show");
    // Brings back the button that closeSettings hid.
    settingsBack.visible = true;
}

void SplashScreen::closeSettings() {
    playClick();
    settings.gotoAndPlay("hide");
    // The panel itself stays visible while its hide animation plays, so only the button goes at
    // once.
    settingsBack.visible = false;
}

void SplashScreen::clickHiddenButton(char digit) {
    // A wrong digit sets the count to 0 and is not itself taken as a first press. Were the gesture
    // 12, the presses 1, 1, 2 would give counts of 1, 0, 0.
    hitWhichCheat = digit == developerGesture[hitWhichCheat] ? hitWhichCheat + 1 : 0;
    if (hitWhichCheat < developerGesture.size()) return;

    // Starts the count again before anything else, which keeps the index inside the gesture and
    // lets the same presses switch the mode back off.
    hitWhichCheat = 0;
    gameObj.isCheatMode = !gameObj.isCheatMode;
    gameObj.soundManager->playSound(gameObj.isCheatMode ? "customer_overjoyed.wav" : "customer_pissed.wav");
    closeSettings();
}

}  // namespace game
