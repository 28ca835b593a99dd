#include "game/screens/daycycle/PayDayScreen.h"

#include "game/api/utils/Motion.h"
#include "game/api/utils/StringUtility.h"
#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/managers/ChallengeManager.h"
#include "game/managers/SoundManager.h"
#include "game/screens/daycycle/DayChain.h"

namespace game {
namespace {

constexpr engine::Point workerStart{158, 150};
constexpr double workerBounceY = 86;
constexpr double workerEndY = 100;
constexpr double riseDivisor = 4;
constexpr double sinkSpeed = 1;

}  // namespace

PayDayScreen::PayDayScreen(GameModule& gameObj)
    : Screen(gameObj, "paydayMC"),
      slide(clip->child("inside")),
      worker(gameObj, WorkerPicture::Pose::cheering, clip->clip("inside.holder"), workerStart) {
    gameObj.gameOverlay->addChild(clip);
    onFrame([this] { updateScreen(); });
    gameObj.soundManager->switchMusic(Music::none);

    const std::int64_t wage = gameObj.userData->getWeeklyWage();
    clip->text("inside.amount_txt").setText(StringUtility::moneyText(wage));
    gameObj.userData->addToTotalTips(wage);
    gameObj.challengeManager->recordPayDay();
    gameObj.soundManager->playSound("customer_overjoyed.wav");
}

void PayDayScreen::updateScreen() {
    moveWorker();
    if (slide.step()) finishScreen();
}

void PayDayScreen::moveWorker() {
    if (workerDidBounce)
        Motion::slideTo(worker.bitmap->y, workerEndY, sinkSpeed);
    else
        workerDidBounce = Motion::easeTo(worker.bitmap->y, workerBounceY, riseDivisor);
}

void PayDayScreen::finishScreen() {
    DayChain::leadOnFrom(DayChain::Stop::payday, gameObj);
    gameObj.removePayDayScreen();
}

}  // namespace game
