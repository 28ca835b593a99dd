/*
 * Draws on the caller's pixels through a cairo context, without copying them. transform, setColor
 * and clip change the context for whatever follows, while fill and draw save and restore it around
 * their own work.
 */
#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the pixels' memory, which must stay in place while cairo uses it.
Surface surfaceOn(const Pixels& pixels) {
    // Cairo has one constructor for sources and targets alike; it does not write to a source.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data.data()));
    return {
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.stride()),
        cairo_surface_destroy};
}

}  // namespace

// The surface is let go at once, since the context holds its own reference to it.
Canvas::Canvas(Pixels& target) : owned(cairo_create(surfaceOn(target).get()), cairo_destroy) {}

void Canvas::transform(const Matrix& matrix) {
    const cairo_matrix_t native{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(context(), &native);
}

void Canvas::setColor(Color color, double alpha) {
    // For 0x3b1f3a the shift by 16 gives 0x3b, or 59, and so a red of about 0.23.
    const auto channel = [color](int shift) { return ((color >> shift) & 0xff) / 255.0; };
    cairo_set_source_rgba(context(), channel(16), channel(8), channel(0), alpha);
}

void Canvas::clip(const Rect& area) {
    cairo_set_antialias(context(), CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(context(), area.x, area.y, area.width, area.height);
    cairo_clip(context());
    cairo_set_antialias(context(), CAIRO_ANTIALIAS_DEFAULT);
}

void Canvas::fill(const Rect& area, const Matrix& matrix, Color color, double alpha) {
    // A matrix without an inverse would put the context into an error state, and cairo would
    // ignore all later drawing on it.
    if (!matrix.isInvertible()) return;

    cairo_save(context());
    transform(matrix);
    // Clipping and painting gives a rectangle the same hard edges as an axis-aligned picture.
    clip(area);
    setColor(color, alpha);
    cairo_paint(context());
    cairo_restore(context());
}

void Canvas::draw(const Pixels& source, const Matrix& matrix, double alpha) {
    if (source.data.empty() || !matrix.isInvertible()) return;

    cairo_save(context());
    transform(matrix);
    // Set after the transform, since cairo ties a source to the matrix in force at that moment.
    cairo_set_source_surface(context(), surfaceOn(source).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context()), CAIRO_FILTER_BILINEAR);
    if (matrix.isAxisAligned()) {
        // Hard edges, so that pictures laid side by side show no seam.
        cairo_pattern_set_extend(cairo_get_source(context()), CAIRO_EXTEND_PAD);
        // The padding repeats the edge pixels without end, so the clip must stop it at the
        // picture's bounds.
        clip(source.bounds());
    }
    cairo_paint_with_alpha(context(), alpha);
    cairo_restore(context());
}

}  // namespace engine
