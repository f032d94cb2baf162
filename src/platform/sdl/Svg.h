#pragma once

#include "platform/Pictures.h"
#include "platform/sdl/Bitmap.h"

namespace platform::sdl {

/// The picture stretched to a size in pixels. The borders of a sliced one take `scale` pixels to the stage's one.
Bitmap rasterise(const Picture& picture, int width, int height, float scale);

} // namespace platform::sdl
