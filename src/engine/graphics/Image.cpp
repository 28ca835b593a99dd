#include "engine/graphics/Image.h"

#include <utility>

#include "engine/Math.h"
#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

/// The part of `area` that is not transparent, with a pixel to spare so that smoothing fades out at the edge.
Rect inkedPart(const Pixels& pixels, const Rect& area) {
    const int left = floorToInt(area.x);
    const int right = floorToInt(area.right());
    Rect inked;
    for (int y = floorToInt(area.y); y < area.bottom(); ++y) {
        const std::uint32_t* row = pixels.row(y);
        int first = left;
        int end = right;
        while (first < end && row[first] == 0) ++first;
        while (end > first && row[end - 1] == 0) --end;
        inked = inked.united({1.0 * first, 1.0 * y, 1.0 * (end - first), 1});
    }
    return inked.isEmpty() ? Rect{} : inked.grown(1, 1).intersected(area);
}

}  // namespace

Image::Image(int width, int height, int density) : Image(Pixels(width * density, height * density), density) {}

Image::Image(Pixels pixels, int density)
    : stored(std::move(pixels)),
      pixelsPerUnit(density),
      unitsWide(stored.width / density),
      unitsHigh(stored.height / density) {}

std::shared_ptr<Image> Image::cut(const Rect& cell) const {
    const Rect wanted{cell.x * pixelsPerUnit - storedLeft, cell.y * pixelsPerUnit - storedTop,
                      cell.width * pixelsPerUnit, cell.height * pixelsPerUnit};
    const Rect kept =
        inkedPart(stored, wanted.roundedOut().intersected({0, 0, 1.0 * stored.width, 1.0 * stored.height}));

    Pixels part(floorToInt(kept.width), floorToInt(kept.height));
    for (int y = 0; y < part.height; ++y)
        std::copy_n(stored.row(floorToInt(kept.y) + y) + floorToInt(kept.x), part.width, part.row(y));

    auto frame = std::make_shared<Image>(std::move(part), pixelsPerUnit);
    frame->unitsWide = ceilToInt(cell.width);
    frame->unitsHigh = ceilToInt(cell.height);
    frame->storedLeft = floorToInt(kept.x - wanted.x);
    frame->storedTop = floorToInt(kept.y - wanted.y);
    return frame;
}

std::shared_ptr<Image> Image::copy() const {
    auto whole = std::make_shared<Image>(unitsWide, unitsHigh, pixelsPerUnit);
    whole->draw(*this, bounds(), {});
    return whole;
}

void Image::draw(const Image& source, const Rect& cell, Point to) {
    const Matrix toPixels = pixelsToUnits().inverted();
    Canvas canvas(editPixels());
    canvas.clip(toPixels.apply(Rect{to.x, to.y, cell.width, cell.height}));
    canvas.draw(source.stored, toPixels * Matrix::translation(to.x - cell.x, to.y - cell.y) * source.pixelsToUnits(),
                1);
}

Pixels& Image::editPixels() {
    ++changes;
    return stored;
}

Matrix Image::pixelsToUnits() const {
    return Matrix::scaling(1.0 / pixelsPerUnit) * Matrix::translation(storedLeft, storedTop);
}

}  // namespace engine
