/*
 * Keeps a set of pixels in a Cairo region and converts between its integer boxes and Rect.
 */
#include "engine/graphics/Region.h"

#include "engine/Math.h"

namespace engine {
namespace {

cairo_rectangle_int_t native(const Rect& area) {
    // An empty Rect may have a negative size, so it is passed on as a box of zeros.
    if (area.isEmpty()) return {};
    // Position and size are rounded separately, which is exact just for rectangles that already
    // lie on whole pixels.
    return {roundToInt(area.x), roundToInt(area.y), roundToInt(area.width), roundToInt(area.height)};
}

}  // namespace

Region::Region(const Rect& area) : owned(cairo_region_create(), cairo_region_destroy) {
    add(area);
}

void Region::add(const Rect& area) {
    const auto box = native(area);
    cairo_region_union_rectangle(owned.get(), &box);
}

void Region::remove(const Rect& area) {
    const auto box = native(area);
    if (!area.isEmpty()) cairo_region_subtract_rectangle(owned.get(), &box);
}

bool Region::touches(const Rect& area) const {
    const auto box = native(area);
    // Partial and full overlap both count as touching.
    return !area.isEmpty() && cairo_region_contains_rectangle(owned.get(), &box) != CAIRO_REGION_OVERLAP_OUT;
}

Region Region::within(const Rect& area) const {
    // The intersection is made in a new region, so this one stays as it was.
    Region common(area);
    cairo_region_intersect(common.owned.get(), owned.get());
    return common;
}

std::vector<Rect> Region::rects() const {
    std::vector<Rect> parts;
    for (int i = 0; i < cairo_region_num_rectangles(owned.get()); ++i) {
        cairo_rectangle_int_t box;
        cairo_region_get_rectangle(owned.get(), i, &box);
        parts.push_back({1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height});
    }
    return parts;
}

}  // namespace engine
