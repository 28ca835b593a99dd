/*
 * Plays the film that matches the chosen worker, then starts the game. A per-frame callback drives
 * it: until the last frame it hands the frame number to playCue, which changes the music, and on
 * the last frame it stops the clip, sets up the game and removes this screen. Skipping only moves
 * the clip, so both ways end on the same path.
 */
#include "game/screens/title/IntroScreen.h"

#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/managers/SoundManager.h"
#include "game/screens/common/ScreenEdge.h"

namespace game {
namespace {

// The frames on which the story turns; assets/clips/intro/intro.xml cuts its scenes to them.
constexpr int signFallsFrame = 493;
constexpr int mendingFrame = 770;
constexpr int apronFrame = 1054;

std::string_view filmOf(const std::string& worker) {
    return worker == Worker::lisbet ? "intro_greta_MC" : "intro_elroy_MC";
}

}  // namespace

IntroScreen::IntroScreen(GameModule& gameObj)
    : Screen(gameObj, filmOf(gameObj.userData->whichCharacter())), skipButton(clip->child("skip_btn")) {
    setupScreen();
}

void IntroScreen::setupScreen() {
    gameObj.gameOverlay->addChild(clip);
    onFrame([this] { updateScreen(); });
    skipButton.x = ScreenEdge::right(gameObj, skipButton);
    onMouseDown("skip_btn", [this] { clickSkip(); });
    gameObj.soundManager->switchMusic(Music::build);
}

void IntroScreen::updateScreen() {
    if (!clip->isAtLastFrame()) {
        playCue(clip->currentFrame());
        return;
    }
    clip->stop();
    gameObj.setupGame();
    gameObj.removeIntroScreen();
}

void IntroScreen::playCue(int frame) {
    SoundManager& sound = *gameObj.soundManager;
    // A cue needs the clip to stand on its exact frame, so a skip leaves out the cues that it
    // jumps over.
    if (frame == signFallsFrame) {
        sound.switchMusic(Music::other);
    } else if (frame == mendingFrame) {
        sound.switchMusic(Music::grill);
    } else if (frame == apronFrame) {
        sound.switchMusic(Music::none);
        sound.playSound("endofday.wav");
    }
}

void IntroScreen::clickSkip() {
    // Lands one frame short of the end, so that the clip still plays into its last frame and
    // updateScreen finishes as usual.
    clip->gotoAndPlay(clip->totalFrames() - 1);
    skipButton.visible = false;
}

}  // namespace game
