/*
 * Drops one topping into the cup: each updateTopping moves it down faster until its probe point
 * meets the cream or passes the rim's height, and from then on it stays where it is.
 */
#include "game/models/PlaceableTopping.h"

#include "game/core/GameModule.h"
#include "game/data/FoodData.h"
#include "game/managers/BitmapManager.h"
#include "game/managers/SoundManager.h"

namespace game {
namespace {

constexpr double maxSpeed = 10;
constexpr double uprightReach = 0.33 * HeightMap::width / 2;  ///< from the cup's centre line

int leaningFrame(double x) {
    if (std::abs(x) <= uprightReach) return 1;
    return x < 0 ? 0 : 2;
}

/// How deep it sticks in.
double depthOf(std::string_view type) {
    using namespace FoodData;
    if (type == PLACE_WAFFLE) return 18;
    if (type == PLACE_GUMMYWORM) return 16;
    if (type == PLACE_OREO || type == PLACE_COOKIE || type == PLACE_RAINBOWCOOKIE || type == PLACE_BLONDIE) return 14;
    return 10;
}

}  // namespace

// probeY lies above the picture's lower edge: a waffle 40 high would get 40 - 18 = 22, so its
// lowest 18 units end up in the cream.
PlaceableTopping::PlaceableTopping(GameModule& gameObj, engine::Container& container, const std::string& type,
                                   engine::Point from)
    : gameObj(gameObj),
      placed{type, from.x},
      clip(container.add<engine::Bitmap>(
          gameObj.bitmapManager->getSheetBitmapData("toppings/drop_" + type, leaningFrame(from.x)))),
      top(from.y),
      probeY(clip->height() - depthOf(type)) {
    clip->moveTo({from.x - clip->width() / 2, from.y});
}

void PlaceableTopping::updateTopping(const HeightMap& pile, const PileShaping& shaping, double rimY) {
    if (isLanded) return;

    // Speed starts at 2 and is raised first, so the steps are 3, 4 and so on up to 10.
    speed = std::min(speed + 1, maxSpeed);
    top += speed;
    const bool hasLanded = pile.isColliding(placed.x, top + probeY) || top + probeY > rimY;
    // With no cream to hold it, the probe point is set back exactly to the rim's height.
    if (!pile.isColliding(placed.x, top + probeY) && top + probeY > rimY) top = rimY - probeY;
    clip->y = shaping.drawnY(placed.x, top + probeY) - probeY;
    if (!hasLanded) return;
    isLanded = true;
    gameObj.soundManager->playCachedSound("droptopping.wav");
}

}  // namespace game
