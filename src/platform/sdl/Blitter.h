#pragma once

#include "platform/sdl/Sprite.h"

namespace platform::sdl {

/// Draws one area of the scene in software. A pixel comes out the same in whichever area it is drawn.
void drawScene(const Scene& scene, const Area& area, Bitmap& target);

} // namespace platform::sdl
