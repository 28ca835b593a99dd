#pragma once

#include <memory>
#include <vector>

#include <cairo.h>

#include "engine/graphics/Geometry.h"

namespace engine {

/// A set of whole pixels, made of rectangles that lie on them. Like Canvas, it is for the engine's own sources.
class Region {
public:
    explicit Region(const Rect& area = {});

    void add(const Rect& area);
    void remove(const Rect& area);

    [[nodiscard]] bool touches(const Rect& area) const;
    [[nodiscard]] Region within(const Rect& area) const;

    /// They do not overlap.
    [[nodiscard]] std::vector<Rect> rects() const;

private:
    std::unique_ptr<cairo_region_t, decltype(&cairo_region_destroy)> owned;
};

}  // namespace engine
