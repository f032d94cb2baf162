/*
 * Combines upright rectangles, and builds, applies, inverts and chains the transforms between
 * coordinate spaces. The functions change nothing in place but return new values. Rectangles that
 * do not meet give an empty one, and a transform that cannot be inverted gives NaN, so callers
 * have to test for these.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Rect Rect::intersected(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // Spans 0 to 10 and 20 to 30 would give a width of -10; it is raised to 0.
    return {left, top, std::max(0.0F, std::min(right(), other.right()) - left),
            std::max(0.0F, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::united(const Rect& other) const {
    // Without these two checks, an empty rectangle at the origin would stretch the result to the
    // origin.
    if (other.empty()) {
        return *this;
    }
    if (empty()) {
        return other;
    }
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Transform Transform::of(Point position, Point scale, float degrees) {
    if (degrees == 0) {
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // By 90 degrees at scale 1, (1, 0) goes to about (0, 1), which is clockwise because y grows
    // downwards.
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
    const Point corner = apply(Point{rect.x, rect.y});
    // The two edges are transformed as vectors, and their negative parts move the corner. A 10 by
    // 4 rectangle at the origin, turned by 90 degrees, has edges (0, 10) and (-4, 0), which gives
    // x -4, y 0, width 4 and height 10.
    const Point across{a * rect.w, b * rect.w};
    const Point down{c * rect.h, d * rect.h};
    return {corner.x + std::min(0.0F, across.x) + std::min(0.0F, down.x),
            corner.y + std::min(0.0F, across.y) + std::min(0.0F, down.y), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Point Transform::unapply(Point point) const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        return {NAN, NAN};
    }
    const float dx = point.x - tx;
    const float dy = point.y - ty;
    return {(d * dx - c * dy) / determinant, (a * dy - b * dx) / determinant};
}

Transform Transform::operator*(const Transform& inner) const {
    // Order matters: doubling after an inner move by 5 puts the origin at 10, while moving by 5
    // after an inner doubling leaves it at 5.
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

} // namespace platform
