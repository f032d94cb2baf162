/*
 * Turns rectangles of fractional coordinates into whole pixels and combines the results edge by
 * edge.
 */
#include "platform/sdl/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

// Casting a float beyond the range of `int` is undefined, hence the limits; a NaN comes out as
// -1000000.
int whole(float coordinate) {
    constexpr float farAway = 1e6F;
    return static_cast<int>(std::fmin(std::fmax(coordinate, -farAway), farAway));
}

} // namespace

Area Area::nearest(const Rect& rect) {
    // Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
    const auto edge = [](float coordinate) { return whole(std::floor(coordinate + 0.5F)); };
    return {edge(rect.x), edge(rect.y), edge(rect.right()), edge(rect.bottom())};
}

Area Area::around(const Rect& rect) {
    return {whole(std::floor(rect.x)), whole(std::floor(rect.y)), whole(std::ceil(rect.right())),
            whole(std::ceil(rect.bottom()))};
}

// Areas apart from each other give crossed edges, such as left 10 and right 5, which `empty`
// reports.
Area Area::intersected(const Area& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Area Area::united(const Area& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

} // namespace platform::sdl
