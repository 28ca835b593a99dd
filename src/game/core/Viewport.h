#pragma once

#include "engine/graphics/Geometry.h"

namespace game {

/// How the 480 by 320 layout sits on a screen. It is as high as the screen, and centred across it, unless that would
/// cut into the layout's middle 4:3: on a narrower or portrait screen it is as wide as that middle instead, and
/// centred from top to bottom, so that the border fills the bars above and below.
struct Viewport {
    double upscaleAmount = 1;
    int appLeftOffset = 0;  ///< of the layout's x 0, in pixels
    int appTopOffset = 0;   ///< of its y 0
    int left = 0;           ///< the visible bounds, in units, never beyond the art
    int right = 0;
    engine::Rect shownArt;  ///< the art between the bars, in pixels

    [[nodiscard]] static Viewport forScreen(int width, int height);
};

}  // namespace game
