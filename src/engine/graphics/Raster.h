#pragma once

#include <functional>

#include "engine/graphics/DrawList.h"

namespace engine {

class Canvas;

/// Vector art drawn at the resolution at which it is shown, and kept until it or that resolution changes.
class Raster {
public:
    void invalidate() { image.reset(); }

    /// Adds the art to the list. When it must be drawn anew, `paint` draws it, in units, within `bounds`.
    void addTo(DrawList& list, const Matrix& matrix, double alpha, const Rect& bounds,
               const std::function<void(Canvas&)>& paint);

private:
    ImagePtr image;
    Point corner;
    double scale = 0;
};

}  // namespace engine
