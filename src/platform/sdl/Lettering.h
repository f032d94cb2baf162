#pragma once

#include "platform/DrawList.h"
#include "platform/sdl/Sprite.h"

namespace platform::sdl {

class Typeface;

/// The words of a text command with their outline, caret and underline, at `scale` pixels to the stage's one.
Sprite letter(Typeface& typeface, const DrawCommand& command, float scale);

} // namespace platform::sdl
