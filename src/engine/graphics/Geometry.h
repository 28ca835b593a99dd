#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// 0xRRGGBB.
using Color = std::uint32_t;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    [[nodiscard]] double length() const { return std::sqrt(x * x + y * y); }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool isEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// The nearest point inside or on the edge.
    [[nodiscard]] Point clamp(Point p) const;
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect intersected(const Rect& other) const;
    [[nodiscard]] Rect grown(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

    /// The smallest rectangle of whole numbers that holds this one.
    [[nodiscard]] Rect roundedOut() const;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const Matrix&) const = default;

    [[nodiscard]] static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    [[nodiscard]] static Matrix scaling(double factor) { return {factor, 0, 0, factor, 0, 0}; }

    /// `inner` first, then this.
    [[nodiscard]] Matrix operator*(const Matrix& inner) const;
    [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The box around the transformed rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;

    [[nodiscard]] bool isInvertible() const { return std::abs(a * d - b * c) > 1e-12; }
    [[nodiscard]] bool isAxisAligned() const { return b == 0 && c == 0; }

    /// The identity, for a transform that flattens everything.
    [[nodiscard]] Matrix inverted() const;

    /// The larger of the stretches along the two axes.
    [[nodiscard]] double magnification() const { return std::max(Point{a, b}.length(), Point{c, d}.length()); }
};

}  // namespace engine
