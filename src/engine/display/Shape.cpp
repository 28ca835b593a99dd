/*
 * Draws each filled rectangle as a command of its own and all strokes through one raster that is
 * kept between draws. So a change to the strokes must invalidate the raster, while adding a fill
 * need not. The strokes lie above the fills, whatever the order in which they were added.
 */
#include "engine/display/Shape.h"

#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

// Follows the end of the last step, since a curve starts there. A curve from (0, 0) to (6, 0) with
// control (3, 3) gets the cubic control points (2, 2) and (4, 2).
void trace(cairo_t* context, const Path& path) {
    Point from;
    for (const auto& [kind, to, control] : path.steps()) {
        if (kind == Path::Step::Kind::move) {
            cairo_move_to(context, to.x, to.y);
        } else if (kind == Path::Step::Kind::line) {
            cairo_line_to(context, to.x, to.y);
        } else {
            // Cairo's curves are cubic; these two control points give the same curve.
            const Point first = from + (control - from) * (2.0 / 3);
            const Point second = to + (control - to) * (2.0 / 3);
            cairo_curve_to(context, first.x, first.y, second.x, second.y, to.x, to.y);
        }
        from = to;
    }
}

}  // namespace

void Shape::fillRect(const Rect& rect, Color color, double opacity) {
    // A negative size reaches the other way from the corner.
    fills.push_back({Matrix{}.apply(rect), {}, color, opacity});
}

void Shape::stroke(const Path& path, double lineWidth, Color color) {
    strokes.push_back({path, lineWidth, color});
    // A curve stays within the hull of its end points and control point, so joining these, each
    // grown by half the line width, covers it without finding its true extent. The raster is given
    // this area, so it must not be too small.
    for (const Path::Step& step : path.steps())
        for (const Point point : {step.to, step.control})
            strokeBounds = strokeBounds.united(Rect{point.x, point.y, 0, 0}.grown(lineWidth / 2, lineWidth / 2));
    raster.invalidate();
}

void Shape::clear() {
    fills.clear();
    strokes.clear();
    strokeBounds = {};
    raster.invalidate();
}

Rect Shape::localBounds() const {
    Rect around = strokeBounds;
    for (const FillRect& fill : fills) around = around.united(fill.rect);
    return around;
}

void Shape::drawContent(DrawList& list, const Matrix& toPixels, double opacity) {
    // The matrix stored with a fill is only a blank; the current one takes its place at each draw,
    // so fills follow the shape as it moves.
    for (const FillRect& fill : fills)
        if (fill.alpha > 0) list.emplace_back(FillRect{fill.rect, toPixels, fill.color, fill.alpha * opacity});
    raster.addTo(list, toPixels, opacity, strokeBounds, [this](Canvas& canvas) { paintStrokes(canvas); });
}

void Shape::paintStrokes(Canvas& canvas) const {
    cairo_t* context = canvas.context();
    // Round caps and joins reach no further than half the line width, as strokeBounds assumes; a
    // mitred corner could reach beyond it.
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    for (const Stroke& line : strokes) {
        trace(context, line.path);
        canvas.setColor(line.color);
        cairo_set_line_width(context, line.width);
        // Stroking also empties Cairo's path, so the next line starts clean with its own colour
        // and width.
        cairo_stroke(context);
    }
}

}  // namespace engine
