#include "game/core/Viewport.h"

#include "engine/Math.h"
#include "game/core/GameModule.h"

namespace game {

Viewport Viewport::forScreen(int width, int height) {
    constexpr int layoutWidth = GameModule::screenWidth;
    constexpr int overhang = GameModule::maxScreenOffset;

    const double scale = 1.0 * std::min(width, height) / GameModule::screenHeight;
    const int offset = engine::roundToInt((std::max(width, height) - layoutWidth * scale) / 2);
    const int left = engine::floorToInt(-offset / scale);
    if (left < -overhang) return {scale, offset, -overhang, layoutWidth + overhang};
    return {scale, offset, left, engine::ceilToInt(layoutWidth + offset / scale)};
}

}  // namespace game
