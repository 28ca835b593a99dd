#pragma once

#include <variant>
#include <vector>

#include "engine/graphics/Image.h"

namespace engine {

/// Draws an image's pixels; `matrix` takes them to the target's pixels.
struct DrawImage {
    ImagePtr image;
    int revision = 0;
    Matrix matrix;
    double alpha = 1;

    bool operator==(const DrawImage&) const = default;

    /// The target's pixels that it can touch.
    [[nodiscard]] Rect area() const { return matrix.apply(image->pixels().bounds()); }
};

struct FillRect {
    Rect rect;
    Matrix matrix;
    Color color = 0;
    double alpha = 1;

    bool operator==(const FillRect&) const = default;
};

/// Until the matching EndMask, nothing is drawn outside `area` (in the target's pixels).
struct BeginBoxMask {
    Rect area;

    bool operator==(const BeginBoxMask&) const = default;
};

/// Until the matching EndMask, what is drawn shows only as far as `shape` is opaque.
struct BeginImageMask {
    DrawImage shape;

    bool operator==(const BeginImageMask&) const = default;
};

struct EndMask {
    bool operator==(const EndMask&) const = default;
};

using DrawCommand = std::variant<DrawImage, FillRect, BeginBoxMask, BeginImageMask, EndMask>;

/// One frame, flattened, from bottom to top. Masks nest. Equal lists give equal pictures.
using DrawList = std::vector<DrawCommand>;

/// Shows `image` with its units taken to the target's pixels by `matrix`. An image without pixels adds nothing.
inline void addImage(DrawList& list, const ImagePtr& image, const Matrix& matrix, double alpha) {
    if (image && !image->pixels().data.empty())
        list.emplace_back(DrawImage{image, image->revision(), matrix * image->pixelsToUnits(), alpha});
}

}  // namespace engine
