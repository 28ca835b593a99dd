/*
 * Paints vector art into an image once and lists that image from then on, painting again when it
 * has been invalidated or the magnification differs.
 */
#include "engine/graphics/Raster.h"

#include "engine/Math.h"
#include "engine/graphics/Canvas.h"

namespace engine {

void Raster::addTo(DrawList& list, const Matrix& matrix, double alpha, const Rect& bounds,
                   const std::function<void(Canvas&)>& paint) {
    if (bounds.isEmpty()) return;

    // Turning changes the magnification by rounding errors, which are no reason to draw again.
    constexpr double sameScale = 1e-6;
    if (!image || std::abs(matrix.magnification() - scale) > sameScale) {
        scale = matrix.magnification();
        // One spare pixel surrounds the art: bounds of 10 by 4 at the origin and scale 1.5 become
        // 17 by 8 with the corner at -1, -1.
        const Rect area = Matrix::scaling(scale).apply(bounds).roundedOut().grown(1, 1);
        corner = {area.x, area.y};
        Pixels pixels(roundToInt(area.width), roundToInt(area.height));
        {
            // The block ends the canvas before the pixels it draws on are moved into the image.
            Canvas canvas(pixels);
            canvas.transform(Matrix::translation(-corner.x, -corner.y) * Matrix::scaling(scale));
            paint(canvas);
        }
        image = std::make_shared<Image>(std::move(pixels), 1);
    }

    // From right to left: image pixels move to their corner, shrink back to units, and are then
    // placed by the matrix.
    Matrix placed = matrix * Matrix::scaling(1 / scale) * Matrix::translation(corner.x, corner.y);
    if (placed.isAxisAligned()) {
        // On whole pixels the letters stay sharp.
        placed.tx = roundHalfUp(placed.tx);
        placed.ty = roundHalfUp(placed.ty);
    }
    addImage(list, image, placed, alpha);
}

}  // namespace engine
