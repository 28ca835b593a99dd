/*
 * Holds a picture as one vector of pixels, row after row, and hands out unchecked pointers to the
 * rows. Changing width, height or data alone would break the row arithmetic.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/graphics/Geometry.h"

namespace engine {

/// Rows of 0xAARRGGBB with premultiplied alpha, without padding.
struct Pixels {
    Pixels() = default;

    /// All transparent.
    Pixels(int width, int height) : width(width), height(height), data(static_cast<std::size_t>(width) * height) {}

    // The index is widened before multiplying, so that a large picture does not overflow int.
    [[nodiscard]] std::uint32_t* row(int y) { return data.data() + static_cast<std::ptrdiff_t>(y) * width; }
    [[nodiscard]] const std::uint32_t* row(int y) const { return data.data() + static_cast<std::ptrdiff_t>(y) * width; }
    [[nodiscard]] Rect bounds() const { return {0, 0, 1.0 * width, 1.0 * height}; }
    [[nodiscard]] int stride() const { return width * static_cast<int>(sizeof(std::uint32_t)); }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;
};

}  // namespace engine
