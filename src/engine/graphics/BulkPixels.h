#pragma once

#include "engine/graphics/Pixels.h"

namespace engine {

/// Transparent pixels whose memory the system hands over in one go. Taking it a page at a time, as it is first
/// written, costs more than decoding a picture into it.
[[nodiscard]] Pixels bulkPixels(int width, int height);

}  // namespace engine
