/*
 * Mixes the tint of the glass into a copy of a picture, pixel by pixel, and leaves the picture
 * itself as it was.
 */
#include "game/models/pour/GlassFront.h"

#include <array>

#include "engine/Math.h"

namespace game {

engine::ImagePtr GlassFront::seenThrough(const engine::Image& picture) {
    constexpr std::uint32_t full = 0xFF;
    const std::array<double, 3> pane{1.0 * (tint >> 16 & full), 1.0 * (tint >> 8 & full), 1.0 * (tint & full)};

    auto seen = std::make_shared<engine::Image>(picture);
    for (std::uint32_t& pixel : seen->editPixels().data) {
        // Premultiplied: the pane lies over as much of the pixel as the picture covers.
        const std::uint32_t alpha = pixel >> 24;
        // Alpha is kept, so the outline's soft edges stay soft.
        std::uint32_t blended = alpha << 24;
        for (int channel = 0; channel < 3; ++channel) {
            const int shift = 16 - 8 * channel;
            const double own = pixel >> shift & full;
            // An opaque pixel with red 100 becomes 100 * 0.45 + 244 * 0.55 = 179; where alpha is 0
            // the pane adds nothing.
            const double mixed = own * (1 - opacity) + pane.at(channel) * opacity * alpha / full;
            blended |= static_cast<std::uint32_t>(engine::roundToInt(mixed)) << shift;
        }
        pixel = blended;
    }
    return seen;
}

}  // namespace game
