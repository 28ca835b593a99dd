/*
 * Combines rectangles by their edges and turns the result back into an origin and a size, and
 * composes, applies and inverts affine matrices. Results that would be empty or undefined collapse
 * to fixed values, a zero Rect or the identity.
 */
#include "engine/graphics/Geometry.h"

namespace engine {
namespace {

Rect fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

}  // namespace

Point Rect::clamp(Point p) const {
    // The edges are sorted first because std::clamp requires low <= high, which a negative width
    // or height would break.
    const auto within = [](double value, double a, double b) {
        return std::clamp(value, std::min(a, b), std::max(a, b));
    };
    return {within(p.x, x, right()), within(p.y, y, bottom())};
}

Rect Rect::united(const Rect& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const {
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                  std::min(bottom(), other.bottom()));
    // Rectangles that lie apart give a negative size here, so one zero Rect stands for every empty
    // result.
    return common.isEmpty() ? Rect{} : common;
}

Rect Rect::roundedOut() const {
    return fromEdges(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Negative components pull the corner back. With a = 0, b = 1, c = -1, d = 0, a 4 by 2
    // rectangle at the origin has down.x = -2, so its box starts at x = -2 and is 2 wide and 4
    // high.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    if (!isInvertible()) return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
