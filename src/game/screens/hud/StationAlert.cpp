/*
 * Blinks by stepping a bitmap through twelve sheet frames in a loop, one an update, until stopping
 * clears the image.
 */
#include "game/screens/hud/StationAlert.h"

namespace game {
namespace {

constexpr double halfWidth = 25;
constexpr double top = 295;
constexpr int totalFrames = 12;

}  // namespace

StationAlert::StationAlert(engine::Container& hudClip, SheetPtr sheet, double pointX)
    : sheet(std::move(sheet)), bitmap(hudClip.add<engine::Bitmap>()) {
    // The x given is the middle, so the left edge lies 25 units before it.
    bitmap->moveTo({pointX - halfWidth, top});
    bitmap->takesPresses = false;
}

void StationAlert::start() {
    isShowing = true;
    frame = 0;
    bitmap->image = sheet->getBitmapData(frame);
}

void StationAlert::stop() {
    isShowing = false;
    bitmap->image = nullptr;
}

void StationAlert::update() {
    if (!isShowing) return;

    bitmap->image = sheet->getBitmapData(frame);
    frame = (frame + 1) % totalFrames;
}

}  // namespace game
