#include "game/screens/daycycle/EndOfDayScreen.h"

#include <algorithm>
#include <array>

#include "engine/Math.h"
#include "game/core/GameModule.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/managers/ChallengeManager.h"
#include "game/managers/SoundManager.h"
#include "game/mobile/WexoAne.h"

namespace game {
namespace {

// Frames of the panel's timeline.
constexpr std::array lineFrames{25, 45, 65, 85, 105};
constexpr int workerStartFrame = 125;

constexpr engine::Point workerPlace{17, 89};
constexpr engine::Point qualityTopCentre{73, 28};
constexpr double qualityScale = 0.75;

// Points for each customer, to be exceeded.
constexpr int happyScore = 80;
constexpr int okScore = 60;

KeptFigures keepFigures(const UserData& user) {
    return {.tips = user.getTipsToday(),
            .points = user.getTodayTotalScore(),
            .lastxp = user.getCurrentPointPercentage(Today::excluded),
            .rank = user.getRank()};
}

WorkerPicture::Mood moodAfterToday(const UserData& user) {
    const std::int64_t customers = user.todayCustomers();
    if (user.getTodayTotalScore() > happyScore * customers) return WorkerPicture::happyAnim;
    if (user.getTodayTotalScore() > okScore * customers) return WorkerPicture::okAnim;
    return WorkerPicture::sadAnim;
}

std::string percent(int value) {
    return std::to_string(value) + "%";
}

}  // namespace

EndOfDayScreen::EndOfDayScreen(GameModule& gameObj)
    : Screen(gameObj, "endOfDayMC"),
      inside(clip->clip("inside")),
      slide(inside),
      mutePair(gameObj, *clip),
      worker(gameObj, WorkerPicture::Pose::standing, inside, workerPlace),
      yesterdayData(keepFigures(*gameObj.userData)),
      mood(moodAfterToday(*gameObj.userData)) {
    gameObj.gameOverlay->addChild(clip);
    onFrame([this] { updateScreen(); });
    mutePair.pinToRightEdge();

    const int quality = gameObj.userData->getTodayTotalAverage();
    showAverages();
    showServiceQuality(quality);
    inside.child("confetti").visible = !std::ranges::equal(mood, WorkerPicture::sadAnim);

    // The badges come first, so that their rewards are written with the day.
    gameObj.challengeManager->recordServiceQuality(quality);
    gameObj.userData->saveScores();
    // Play goes on from the day as booked, which the player must not believe kept when it is not.
    inside.child("unsaved_mc").visible = !gameObj.userData->isLastSaveKept();
    gameObj.soundManager->switchMusic(Music::other);
}

void EndOfDayScreen::showAverages() {
    const UserData& user = *gameObj.userData;
    inside.text("customers.customers_txt").setText("Customers: " + std::to_string(user.todayCustomers()));
    inside.text("waiting.waiting_txt").setText("Waiting: " + percent(user.getTodayWaitingAverage()));
    inside.text("building.building_txt").setText("Building: " + percent(user.getTodayBuildAverage()));
    inside.text("mixing.mixing_txt").setText("Mixing: " + percent(user.getTodayMixingAverage()));
    inside.text("topping.topping_txt").setText("Topping: " + percent(user.getTodayToppingAverage()));
}

void EndOfDayScreen::showServiceQuality(int quality) {
    const auto picture = gameObj.gameData->getTextSheet(TextSheet::quality, quality, GameData::WithSuffix::yes);
    picture->setScale(qualityScale);
    picture->moveTo({engine::roundHalfUp(qualityTopCentre.x - picture->width() / 2), qualityTopCentre.y});
    inside.clip("service").addChild(picture);
}

void EndOfDayScreen::updateScreen() {
    followTimeline();
    worker.step();
    if (slide.step() == PanelSlide::Phase::gone) gameObj.setupGame(yesterdayData);
}

void EndOfDayScreen::followTimeline() {
    const int frame = inside.currentFrame();
    if (std::ranges::count(lineFrames, frame) > 0) {
        gameObj.soundManager->playCachedSound("droptopping.wav");
    } else if (frame == workerStartFrame) {
        gameObj.soundManager->playCachedSound("boing.wav");
        worker.express(mood);
    } else if (inside.isAtLastFrame() && !slide.isLeaving()) {
        WexoAne::getIns().log("showInterAd");
        WexoAne::getIns().showUnityAdVideo();
        slide.leave();
    }
}

}  // namespace game
