#include "game/screens/daycycle/RankUpCheer.h"

#include <algorithm>

#include "game/api/utils/Motion.h"
#include "game/core/GameModule.h"
#include "game/managers/BitmapManager.h"

namespace game {
namespace {

constexpr double workerUpY = 142;
constexpr double workerDownY = 320;
constexpr int workerHangTimeMax = 6;
constexpr double workerDropSpeedMax = 30;

constexpr engine::Point fireworksPlace{55, 60};
constexpr int lastFireworksFrame = 13;

}  // namespace

RankUpCheer::RankUpCheer(GameModule& gameObj, engine::Container& holder)
    : worker(gameObj, WorkerPicture::Pose::cheering, holder, {0, workerDownY}),
      fireworksSheet(gameObj.bitmapManager->getCachedSheet("fireworks_sheet")),
      fireworksBitmap(holder.add<engine::Bitmap>()) {
    fireworksBitmap->moveTo(fireworksPlace);
}

void RankUpCheer::start() {
    jump = Jump::rising;
    nextFireworksFrame = 0;
}

void RankUpCheer::step() {
    stepJump();
    stepFireworks();
}

void RankUpCheer::stepJump() {
    double& y = worker.bitmap->y;
    switch (jump) {
        case Jump::resting: break;
        case Jump::rising:
            if (Motion::easeTo(y, workerUpY)) jump = Jump::hanging;
            break;
        case Jump::hanging:
            if (++workerHangTime == workerHangTimeMax) jump = Jump::dropping;
            break;
        case Jump::dropping:
            if (Motion::slideTo(y, workerDownY, workerDropSpeed)) jump = Jump::resting;
            workerDropSpeed = std::min(workerDropSpeed + 1, workerDropSpeedMax);
            break;
    }
}

void RankUpCheer::stepFireworks() {
    if (!nextFireworksFrame) return;

    if (*nextFireworksFrame <= lastFireworksFrame) {
        fireworksBitmap->image = fireworksSheet->getBitmapData((*nextFireworksFrame)++);
    } else {
        fireworksBitmap->image = nullptr;
        nextFireworksFrame.reset();
    }
}

}  // namespace game
