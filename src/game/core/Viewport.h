#pragma once

namespace game {

/// How the 480 by 320 layout sits on a screen: as high as its shorter side, and centred on the longer.
struct Viewport {
    double upscaleAmount = 1;
    int appLeftOffset = 0;  ///< of the layout's x 0, in pixels
    int left = 0;           ///< the visible bounds, in units, never beyond the art
    int right = 0;

    [[nodiscard]] static Viewport forScreen(int width, int height);
};

}  // namespace game
