#pragma once

#include "bench/WindowedGame.h"

namespace bench {

/// With the image library alone: nothing is converted, cut or kept.
void decodeAll(const Files& files);

/// One opaque picture of the density that the game would choose, stretched over the window.
[[nodiscard]] engine::DrawList onePicture(const platform::Window& window);

/// The median time to draw all of a list, with nothing kept from the frame before.
[[nodiscard]] double millisecondsToDraw(platform::Window& window, const engine::DrawList& list);

}  // namespace bench
