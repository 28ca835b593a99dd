/*
 * Paints all pieces into one raster, clipped to the area; show discards it only when the pieces
 * differ, and pixelsToUnits lets images of different densities share one layout.
 */
#include "engine/display/Collage.h"

#include "engine/graphics/Canvas.h"

namespace engine {

void Collage::show(std::vector<Piece> pieces) {
    if (pieces == shown) return;
    shown = std::move(pieces);
    raster.invalidate();
}

void Collage::drawContent(DrawList& list, const Matrix& toPixels, double opacity) {
    if (shown.empty()) return;
    raster.addTo(list, toPixels, opacity, area, [this](Canvas& canvas) {
        canvas.clip(area);
        for (const auto& [image, place] : shown)
            canvas.draw(image->pixels(), Matrix::translation(place.x, place.y) * image->pixelsToUnits(), 1);
    });
}

}  // namespace engine
