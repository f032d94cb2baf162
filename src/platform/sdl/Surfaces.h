#pragma once

#include "platform/sdl/Bitmap.h"
#include "platform/sdl/Handle.h"

namespace platform::sdl {

/// Lets SDL read a bitmap's pixels where they are.
inline Surface surfaceOver(const Bitmap& bitmap, Uint32 format) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * 4, format));
}

inline SDL_Rect rectOf(const Area& area) {
    return {area.left, area.top, area.width(), area.height()};
}

} // namespace platform::sdl
