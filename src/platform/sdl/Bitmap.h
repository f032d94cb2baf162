#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::sdl {

/// 0xAARRGGBB with the colours already multiplied by the opacity, so that smoothing leaves no dark fringes.
using Pixel = std::uint32_t;

inline constexpr Pixel opaqueBlack = 0xff000000;
inline constexpr Pixel opaqueWhite = 0xffffffff;

/// A rectangle of whole pixels; the right and bottom edges lie outside it.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// With each edge on the nearest pixel boundary.
    static Area nearest(const Rect& rect);
    /// Every pixel that the rectangle touches.
    static Area around(const Rect& rect);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Area intersected(const Area& other) const;
    Area united(const Area& other) const;

    bool operator==(const Area&) const = default;
};

/// Pixels in memory, row by row.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel colour = 0)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, colour) {}

    Pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Each channel times `factor` / 255.
constexpr Pixel faded(Pixel pixel, std::uint32_t factor) {
    constexpr std::uint32_t lanes = 0x00ff00ff;
    const std::uint32_t even = (pixel & lanes) * factor + 0x00800080;
    const std::uint32_t odd = (pixel >> 8U & lanes) * factor + 0x00800080;
    return ((even + (even >> 8U & lanes)) >> 8U & lanes) | ((odd + (odd >> 8U & lanes)) & ~lanes);
}

constexpr Pixel over(Pixel front, Pixel back) {
    return front + faded(back, 255 - (front >> 24U));
}

constexpr Pixel pixelOf(Colour colour) {
    return faded(opaqueBlack | Pixel{colour.r} << 16U | Pixel{colour.g} << 8U | colour.b, colour.a);
}

/// The pixel `share` / 256 of the way from one to the other.
constexpr Pixel between(Pixel from, Pixel to, std::uint32_t share) {
    constexpr std::uint32_t lanes = 0x00ff00ff;
    const std::uint32_t even = (from & lanes) * (256 - share) + (to & lanes) * share;
    const std::uint32_t odd = (from >> 8U & lanes) * (256 - share) + (to >> 8U & lanes) * share;
    return (even >> 8U & lanes) | (odd & ~lanes);
}

} // namespace platform::sdl
