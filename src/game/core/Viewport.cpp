#include "game/core/Viewport.h"

#include <algorithm>

#include "engine/Math.h"
#include "game/core/GameModule.h"

namespace game {

Viewport Viewport::forScreen(int width, int height) {
    constexpr int layoutWidth = GameModule::screenWidth;
    constexpr int layoutHeight = GameModule::screenHeight;
    constexpr int overhang = GameModule::maxScreenOffset;

    // As high as the screen, or as wide as the layout's middle 4:3 where that is less: exactly 2.4 at 1024x768.
    const double scale = std::min(1.0 * height / layoutHeight, 3.0 * width / (4 * layoutHeight));
    const int offset = engine::roundToInt((width - layoutWidth * scale) / 2);
    const int top = engine::roundToInt((height - layoutHeight * scale) / 2);
    const int left = engine::floorToInt(-offset / scale);
    if (left < -overhang) return {scale, offset, top, -overhang, layoutWidth + overhang};
    return {scale, offset, top, left, engine::ceilToInt(layoutWidth + offset / scale)};
}

}  // namespace game
