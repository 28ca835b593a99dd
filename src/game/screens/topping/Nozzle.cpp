/*
 * Keeps one picture under the strip's open bin: each step recentres it, then eases it towards its
 * resting height or, during a pour, shakes it about that height. A change of bin or topping swaps
 * the image and starts it one picture height higher.
 */
#include "game/screens/topping/Nozzle.h"

#include "engine/Math.h"
#include "game/api/utils/Motion.h"
#include "game/data/FoodData.h"
#include "game/managers/BitmapManager.h"
#include "game/screens/topping/Bin.h"

namespace game {
namespace {

constexpr double nozzleTargetY = 116;
constexpr int nozzleOffsetYMax = 2;

}  // namespace

Nozzle::Nozzle(const BitmapManager& sheets, engine::Container& strip)
    : sheets(sheets), picture(std::make_shared<engine::Bitmap>()) {
    strip.addChildAt(picture, 0);
}

void Nozzle::step(const Bin& openBin, bool isPouring) {
    // The same bin can be refilled with another topping, so its address alone would not show the
    // change.
    if (&openBin != bin || openBin.topping() != topping) moveInto(openBin);

    picture->x = openBin.centerX() - engine::roundHalfUp(picture->width() / 2);
    if (isPouring)
        jiggle();
    else
        Motion::easeTo(picture->y, nozzleTargetY, 2, 2);
}

void Nozzle::moveInto(const Bin& openBin) {
    bin = &openBin;
    topping = openBin.topping();
    picture->image = sheets.getSheetBitmapData(FoodData::isShaker(topping) ? "top_bins/shaker_nozzle"
                                                                           : "top_bins/nozzle_" + topping);
    picture->y = nozzleTargetY - picture->height();
}

// From 0 the offset runs 1, 2, 1, 0, -1, -2, -1, turning at 2 either way.
void Nozzle::jiggle() {
    if (std::abs(offsetY) == nozzleOffsetYMax) directionY = -directionY;
    offsetY += directionY;
    picture->y = nozzleTargetY + offsetY;
}

}  // namespace game
