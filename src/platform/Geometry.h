#pragma once

#include <cstdint>

namespace platform {

inline constexpr int stageWidth = 800;
inline constexpr int stageHeight = 480;

/// A position in pixels; y grows downwards.
struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

/// An upright rectangle, from its upper left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    /// The smallest rectangle round both; an empty one adds nothing.
    Rect united(const Rect& other) const;
    Rect grown(float margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }

    bool operator==(const Rect&) const = default;
};

inline constexpr Rect stageRect{0, 0, stageWidth, stageHeight};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Point position, Point scale, float degrees);

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle round the transformed one.
    Rect apply(const Rect& rect) const;
    /// The point that `apply` takes to the given one; not a number when the transform flattens everything.
    Point unapply(Point point) const;
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const;

    bool operator==(const Transform&) const = default;
};

/// A colour with its opacity.
struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Colour&) const = default;
};

} // namespace platform
