#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/Geometry.h"
#include "engine/graphics/Pixels.h"

namespace engine {

class Image;
using ImagePtr = std::shared_ptr<const Image>;

/// A picture in memory. It is measured in layout units and has `density` pixels to the unit; it may keep pixels for
/// only a part of itself, the rest being transparent.
class Image {
public:
    /// A transparent picture to draw into.
    Image(int width, int height, int density);
    Image(Pixels pixels, int density);

    [[nodiscard]] int width() const { return unitsWide; }
    [[nodiscard]] int height() const { return unitsHigh; }
    [[nodiscard]] Rect bounds() const { return {0, 0, 1.0 * unitsWide, 1.0 * unitsHigh}; }
    [[nodiscard]] int density() const { return pixelsPerUnit; }

    /// A cell as a picture of its own, which keeps no pixels for its transparent margins.
    [[nodiscard]] std::shared_ptr<Image> cut(const Rect& cell) const;

    /// A copy to draw into.
    [[nodiscard]] std::shared_ptr<Image> copy() const;

    /// Blends a cell of `source` over this picture, with its top-left corner at `to`.
    void draw(const Image& source, const Rect& cell, Point to);

    // For painters.
    [[nodiscard]] const Pixels& pixels() const { return stored; }
    [[nodiscard]] Pixels& editPixels();
    [[nodiscard]] Matrix pixelsToUnits() const;

    /// A large rectangle of its pixels that stays opaque when it is smoothed; it may be empty.
    [[nodiscard]] Rect solidPart() const;

    /// Rises with every change, so that a painter knows when its copy is out of date.
    [[nodiscard]] int revision() const { return changes; }

private:
    Pixels stored;
    int pixelsPerUnit;
    int unitsWide;
    int unitsHigh;
    int storedLeft = 0;
    int storedTop = 0;
    int changes = 0;
    mutable std::optional<Rect> solid;  ///< once it has been asked for
};

}  // namespace engine
