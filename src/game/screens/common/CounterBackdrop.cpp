/*
 * Picks one of four backdrop pictures by the share of the day that has passed, once on creation
 * and again whenever showTimeOfDay is called.
 */
#include "game/screens/common/CounterBackdrop.h"

#include <array>

#include "game/core/GameModule.h"
#include "game/events/GameControls.h"
#include "game/managers/BitmapManager.h"

namespace game {
namespace {

/// The shares of the day after which the next picture shows.
constexpr std::array changesOfLight{0.4, 0.7, 0.9};

}  // namespace

CounterBackdrop::CounterBackdrop(const GameModule& gameObj, engine::Container& parent)
    : gameObj(gameObj), bitmap(std::make_shared<engine::Bitmap>()) {
    bitmap->x = -GameModule::maxScreenOffset;
    parent.addChildAt(bitmap, 0);
    showTimeOfDay();
}

void CounterBackdrop::showTimeOfDay() {
    const double timeOfDay = 1.0 * gameObj.controls->gameplayTimer / GameModule::timePerDay;
    // The frame is the number of changes already passed: at 0.75 of the day, 0.4 and 0.7 are
    // behind, which gives frame 2.
    const auto frame = std::ranges::count_if(changesOfLight, [&](double change) { return timeOfDay > change; });
    bitmap->image = gameObj.bitmapManager->getSheetBitmapData("order_backdrop_sheet", static_cast<int>(frame));
}

}  // namespace game
