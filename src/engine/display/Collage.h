#pragma once

#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/graphics/Raster.h"

namespace engine {

/// Pictures laid out as one, within an area: drawn into one picture at the resolution at which it is shown, and again
/// only when they change. So it can cut another object to the shape of them all.
class Collage : public DisplayObject {
public:
    struct Piece {
        ImagePtr image;
        Point place;  ///< of its top left corner

        bool operator==(const Piece&) const = default;
    };

    explicit Collage(const Rect& area) : area(area) {}

    /// Any part of them outside the area is left out.
    void show(std::vector<Piece> pieces);

    [[nodiscard]] const Rect& shownArea() const { return area; }
    [[nodiscard]] Rect localBounds() const override { return area; }

protected:
    void drawContent(DrawList& list, const Matrix& toPixels, double opacity) override;

private:
    Rect area;
    std::vector<Piece> shown;
    Raster raster;
};

}  // namespace engine
