/*
 * Keeps a picture as pixels at a fixed density, and for a cut frame just the inked part with its
 * offset inside the full cell. Drawing carries source pixels through units into this picture's
 * pixels and blends them with a Canvas. It obtains its pixels from editPixels, which raises the
 * revision and drops the cached opaque rectangle, so that solidPart is worked out again when next
 * asked for.
 */
#include "engine/graphics/Image.h"

#include <utility>

#include "engine/Math.h"
#include "engine/graphics/BulkPixels.h"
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
        // A blank row ends with first == end, and united passes over its zero width.
        inked = inked.united({1.0 * first, 1.0 * y, 1.0 * (end - first), 1});
    }
    // The spare pixel is clipped to the area again, so it cannot take in pixels of a neighbouring
    // cell.
    return inked.isEmpty() ? Rect{} : inked.grown(1, 1).intersected(area);
}

/// The longest opaque stretch of a row.
Rect opaqueRun(const Pixels& pixels, int y) {
    const auto isOpaque = [](std::uint32_t pixel) { return pixel >= 0xff000000; };
    const std::uint32_t* row = pixels.row(y);
    const std::uint32_t* rowEnd = row + pixels.width;
    Rect longest;
    // When no opaque pixel is left, both searches return rowEnd and the loop stops. Of equally
    // long runs the leftmost is kept.
    for (const std::uint32_t* end = row; end != rowEnd;) {
        const std::uint32_t* first = std::find_if(end, rowEnd, isOpaque);
        end = std::find_if_not(first, rowEnd, isOpaque);
        if (end - first > longest.width) longest = {1.0 * (first - row), 1.0 * y, 1.0 * (end - first), 1};
    }
    return longest;
}

/// The largest rectangle that the longest opaque stretches of neighbouring rows have in common.
Rect opaquePart(const Pixels& pixels) {
    std::vector<Rect> runs;
    runs.reserve(pixels.height);
    for (int y = 0; y < pixels.height; ++y) runs.push_back(opaqueRun(pixels, y));

    Rect largest;
    for (int top = 0; top < pixels.height; ++top) {
        // One that starts a row higher would be larger.
        if (top > 0 && runs[top - 1].x <= runs[top].x && runs[top - 1].right() >= runs[top].right()) continue;

        double left = 0;
        double right = pixels.width;
        // Another row can only narrow the shared span, so every height is weighed. Rows that span
        // 0 to 10 and 2 to 8 give 10 * 1 = 10, then 6 * 2 = 12, which wins. A row without opaque
        // pixels has a zero Rect, which empties the span and ends the loop.
        for (int y = top; y < pixels.height && left < right; ++y) {
            left = std::max(left, runs[y].x);
            right = std::min(right, runs[y].right());
            const Rect part{left, 1.0 * top, right - left, y + 1.0 - top};
            if (part.width * part.height > largest.width * largest.height) largest = part;
        }
    }
    return largest;
}

/// Without the rim into which smoothing mixes the pixels around it. The picture's own edges have none around them.
Rect withoutRim(const Rect& part, const Rect& whole) {
    const auto rim = [](double edge, double outerEdge) { return edge == outerEdge ? 0 : 1; };
    const int left = rim(part.x, whole.x);
    const int top = rim(part.y, whole.y);
    // An empty part gets a negative or zero size here, which intersected turns into a zero Rect. A
    // part from 0 to 6 in a picture 10 wide keeps its left edge and loses one pixel on the right,
    // leaving a width of 5.
    return whole.intersected({part.x + left, part.y + top, part.width - left - rim(part.right(), whole.right()),
                              part.height - top - rim(part.bottom(), whole.bottom())});
}

}  // namespace

Image::Image(int width, int height, int density) : Image(Pixels(width * density, height * density), density) {}

// The units are read from `stored`, which is declared first and so is filled by then; `pixels` has
// already been moved from. The division drops a remainder: 5 pixels at density 2 make 2 units.
Image::Image(Pixels pixels, int density)
    : stored(std::move(pixels)),
      pixelsPerUnit(density),
      unitsWide(stored.width / density),
      unitsHigh(stored.height / density) {}

std::shared_ptr<Image> Image::cut(const Rect& cell) const {
    // From units to indices into `stored`, which may itself be trimmed. At density 2 with
    // storedLeft 3, a cell at x = 10 starts at 20 - 3 = 17.
    const Rect wanted{cell.x * pixelsPerUnit - storedLeft, cell.y * pixelsPerUnit - storedTop,
                      cell.width * pixelsPerUnit, cell.height * pixelsPerUnit};
    const Rect kept = inkedPart(stored, wanted.roundedOut().intersected(stored.bounds()));

    Pixels part = bulkPixels(floorToInt(kept.width), floorToInt(kept.height));
    for (int y = 0; y < part.height; ++y)
        std::copy_n(stored.row(floorToInt(kept.y) + y) + floorToInt(kept.x), part.width, part.row(y));

    auto frame = std::make_shared<Image>(std::move(part), pixelsPerUnit);
    // The constructor took the size from the trimmed pixels, but the frame must measure as much as
    // the whole cell.
    frame->unitsWide = ceilToInt(cell.width);
    frame->unitsHigh = ceilToInt(cell.height);
    frame->storedLeft = floorToInt(kept.x - wanted.x);
    frame->storedTop = floorToInt(kept.y - wanted.y);
    return frame;
}

std::shared_ptr<Image> Image::copy() const {
    // The new picture has pixels for its full size, so that drawing can also reach margins which a
    // cut frame does not store.
    auto whole = std::make_shared<Image>(unitsWide, unitsHigh, pixelsPerUnit);
    whole->draw(*this, bounds(), {});
    return whole;
}

void Image::draw(const Image& source, const Rect& cell, Point to) {
    const Matrix toPixels = pixelsToUnits().inverted();
    Canvas canvas(editPixels());
    // Without the clip, whatever `source` holds outside the cell would be painted as well.
    canvas.clip(toPixels.apply(Rect{to.x, to.y, cell.width, cell.height}));
    // Read from right to left: source pixels to source units, a shift that brings the cell's
    // corner to `to`, then units to pixels of this picture.
    canvas.draw(source.stored, toPixels * Matrix::translation(to.x - cell.x, to.y - cell.y) * source.pixelsToUnits(),
                1);
}

Pixels& Image::editPixels() {
    // Changes count when the reference is fetched, not when pixels are written, so fetch it anew
    // for each round of edits.
    ++changes;
    solid.reset();
    return stored;
}

Rect Image::solidPart() const {
    if (!solid) solid = withoutRim(opaquePart(stored), stored.bounds());
    return *solid;
}

Matrix Image::pixelsToUnits() const {
    // The offset is in pixels and is added before scaling: with storedLeft 3 at density 2, stored
    // pixel 0 lies at 1.5 units.
    return Matrix::scaling(1.0 / pixelsPerUnit) * Matrix::translation(storedLeft, storedTop);
}

}  // namespace engine
