#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/graphics/Raster.h"

namespace engine {

/// A line of straight and quadratic pieces, with gaps where it moves.
class Path {
public:
    struct Step {
        enum class Kind { move, line, curve } kind;
        Point to;
        Point control;
    };

    void moveTo(Point to) { all.push_back({Step::Kind::move, to, to}); }
    void lineTo(Point to) { all.push_back({Step::Kind::line, to, to}); }
    void curveTo(Point control, Point to) { all.push_back({Step::Kind::curve, to, control}); }
    void clear() { all.clear(); }

    [[nodiscard]] bool isEmpty() const { return all.empty(); }
    [[nodiscard]] const std::vector<Step>& steps() const { return all; }

private:
    std::vector<Step> all;
};

/// Vector drawing: filled rectangles, and above them stroked paths with round ends.
class Shape : public DisplayObject {
public:
    /// A rectangle without opacity is not drawn, but has its size and takes presses.
    void fillRect(const Rect& rect, Color color, double opacity = 1);
    void stroke(const Path& path, double lineWidth, Color color);
    void clear();

    /// Its rectangles, in its own units, with their colours and opacities.
    [[nodiscard]] const std::vector<FillRect>& filledRects() const { return fills; }

    [[nodiscard]] Rect localBounds() const override;

protected:
    void drawContent(DrawList& list, const Matrix& toPixels, double opacity) override;

private:
    struct Stroke {
        Path path;
        double width;
        Color color;
    };

    void paintStrokes(Canvas& canvas) const;

    std::vector<FillRect> fills;
    std::vector<Stroke> strokes;
    Rect strokeBounds;
    Raster raster;
};

}  // namespace engine
