#pragma once

#include "platform/sdl/Bitmap.h"

#include <memory>
#include <vector>

namespace platform::sdl {

/// A picture or a text rasterised at one size, without its clear margins.
struct Sprite {
    /// The columns of one row that show anything, and a stretch of them that hides what is behind.
    struct Row {
        int first = 0;
        int firstSolid = 0;
        int endSolid = 0;
        int end = 0;
    };

    /// The upper left corner of the element's box lies at (`margin`, `margin`) of `whole`.
    explicit Sprite(const Bitmap& whole, int margin = 0);

    Bitmap bitmap;
    /// Where the bitmap begins, from the upper left corner of the element's box.
    Point offset;
    std::vector<Row> rows;
    bool opaque = true;
};

/// A sprite or a plain rectangle at its place in the window. Equal placements draw equal pixels.
struct Placement {
    /// Null fills `area` with the colour.
    std::shared_ptr<const Sprite> sprite;
    /// From the sprite's pixels to the window's.
    Transform transform;
    /// Nothing is drawn outside it.
    Area area;
    /// Multiplies the sprite.
    Pixel colour = opaqueWhite;
    /// The transform only moves, by whole pixels.
    bool aligned = true;

    bool operator==(const Placement&) const = default;
};

/// All that the window shows, from back to front.
using Scene = std::vector<Placement>;

} // namespace platform::sdl
