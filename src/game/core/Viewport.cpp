/*
 * Fits the layout to a screen in pixels, then turns the same offset back into layout units to tell
 * how much of the art can be seen.
 */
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
    // At 1024x768 the offset is (1024 - 1152) / 2 = -64 pixels, so left is floor(26.67) = 26 and
    // right is ceil(453.33) = 454; rounding outward keeps a partly shown unit inside the bounds.
    const int left = engine::floorToInt(-offset / scale);
    const engine::Rect art{offset - overhang * scale, 1.0 * top, (layoutWidth + 2 * overhang) * scale,
                           layoutHeight * scale};
    const engine::Rect shownArt = art.intersected({0, 0, 1.0 * width, 1.0 * height});
    if (left < -overhang) return {scale, offset, top, -overhang, layoutWidth + overhang, shownArt};
    return {scale, offset, top, left, engine::ceilToInt(layoutWidth + offset / scale), shownArt};
}

}  // namespace game
