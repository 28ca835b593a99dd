#include "game/screens/daycycle/ProgressReveal.h"

#include "game/api/utils/Easing.h"
#include "game/api/utils/StringUtility.h"
#include "game/core/GameModule.h"
#include "game/data/UserData.h"
#include "game/managers/SoundManager.h"

namespace game {
namespace {

// Frames since the panel opened.
constexpr int revealTimeTipsToday = 30;
constexpr int revealTimeTipsTotal = 60;
constexpr int revealTimePointsToday = 90;
constexpr int revealTimeStartXP = 91;
constexpr int revealTimeEndXP = 121;
constexpr int revealTimePointsTotal = 122;
constexpr int revealTimeMax = 150;

}  // namespace

ProgressReveal::ProgressReveal(GameModule& gameObj, ProgressCard& card, engine::Clip& inside,
                               const KeptFigures& oldData)
    : gameObj(gameObj),
      card(card),
      inside(inside),
      oldData(oldData),
      barTarget(gameObj.userData->getCurrentPointPercentage()),
      cheer(gameObj, inside) {
    // After a rank-up the bar fills to its end rather than running back.
    if (barTarget < oldData.lastxp) barTarget = 1;

    card.showRank(oldData.rank);
    card.showProgress(oldData.lastxp);
    inside.text("tipstoday_txt").setText(StringUtility::moneyText(oldData.tips));
    inside.text("pointstoday_txt").setText(StringUtility::addCommasToNumber(oldData.points));
    for (const auto* field : {"tipstoday_txt", "tipstotal_txt", "pointstoday_txt", "pointstotal_txt", "morepoints_txt"})
        inside.child(field).visible = false;
}

bool ProgressReveal::step() {
    if (revealTimer <= revealTimeMax) ++revealTimer;
    revealWhatIsDue();
    cheer.step();
    return revealTimer == revealTimeMax;
}

void ProgressReveal::revealWhatIsDue() {
    if (revealTimer >= revealTimeStartXP && revealTimer < revealTimeEndXP) {
        card.showProgress(QuadraticEase::easeOut(revealTimer - revealTimeStartXP, oldData.lastxp,
                                                 barTarget - oldData.lastxp, revealTimeEndXP - revealTimeStartXP));
    }

    switch (revealTimer) {
        case revealTimeTipsToday: reveal("tipstoday_txt"); break;
        case revealTimeTipsTotal: reveal("tipstotal_txt"); break;
        case revealTimePointsToday: reveal("pointstoday_txt"); break;
        case revealTimeEndXP: finishBarRun(); break;
        // In silence, as the bar has only just sounded.
        case revealTimePointsTotal: inside.child("pointstotal_txt").visible = true; break;
        case revealTimeMax: reveal("morepoints_txt"); break;
        default: break;
    }
}

void ProgressReveal::reveal(std::string_view field) {
    inside.child(field).visible = true;
    playPop();
}

void ProgressReveal::finishBarRun() {
    card.showProgress(barTarget);
    const int rank = gameObj.userData->getRank();
    if (rank <= oldData.rank) {
        playPop();
        return;
    }

    card.showRank(rank);
    cheer.start();
    inside.clip("rankup").play();
    gameObj.soundManager->playSound("customer_overjoyed.wav");
}

void ProgressReveal::playPop() {
    gameObj.soundManager->playCachedSound("talkbubble.wav");
}

}  // namespace game
