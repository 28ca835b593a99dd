#include "game/screens/daycycle/StartDayScreen.h"

#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/managers/SoundManager.h"

namespace game {
namespace {

constexpr engine::Point workerStart{140, 73};
constexpr engine::Point workerEnd{170, 83};
constexpr double workerSpeed = 3;
constexpr int workerDelay = 50;  ///< frames until the worker cheers

}  // namespace

StartDayScreen::StartDayScreen(GameModule& gameObj)
    : Screen(gameObj, "startDayMC"),
      worker(gameObj, WorkerPicture::Pose::standing, clip->clip("inside.workerholder"), workerStart) {
    gameObj.gameOverlay->addChild(clip);
    const engine::Clip& number = clip->clip("inside.dayMC.notolkoclip");
    for (const auto* field : {"day_text", "day_shadow"})
        number.text(field).setText(std::to_string(gameObj.userData->getDay()));

    onFrame([this] { updateScreen(); });
    gameObj.soundManager->switchMusic(Music::none);
    gameObj.soundManager->playSound("startofday.wav");
}

void StartDayScreen::updateScreen() {
    if (clip->isAtLastFrame()) {
        gameObj.prepareGameAssets();
        gameObj.removeStartDayScreen();
        return;
    }

    Motion::approach(*worker.bitmap, workerEnd, workerSpeed);
    if (++workerFrame == workerDelay) worker.express(WorkerPicture::happyAnim);
    worker.step();
}

}  // namespace game
