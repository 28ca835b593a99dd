#pragma once

#include <memory>

#include <cairo.h>

#include "engine/graphics/Geometry.h"
#include "engine/graphics/Pixels.h"

namespace engine {

/// A cairo context on pixels that the caller keeps. For the engine's own sources; the game never sees cairo.
class Canvas {
public:
    explicit Canvas(Pixels& target);

    [[nodiscard]] cairo_t* context() const { return owned.get(); }

    void transform(const Matrix& matrix);
    void setColor(Color color, double alpha = 1);

    /// Narrows the drawing to a rectangle, its edges on whole pixels.
    void clip(const Rect& area);
    void fill(const Rect& area, const Matrix& matrix, Color color, double alpha);
    void draw(const Pixels& source, const Matrix& matrix, double alpha);

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owned;
};

}  // namespace engine
