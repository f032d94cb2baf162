#pragma once

#include "platform/DrawList.h"

#include <SDL.h>

#include <memory>

namespace platform::sdl {

/// Shows draw lists in a window, drawing nothing while they stay the same.
class Display {
public:
    virtual ~Display() = default;

    virtual void show(const DrawList& list) = 0;
    /// The window has lost its content.
    virtual void invalidate() = 0;
    /// The GPU has lost its textures.
    virtual void reset() { invalidate(); }
};

std::unique_ptr<Display> softwareDisplay(SDL_Window* window);
/// Null when there is no GPU. One that the processor only emulates is slower than drawing in software, so it counts
/// only when `evenEmulated`.
std::unique_ptr<Display> gpuDisplay(SDL_Window* window, bool evenEmulated);

} // namespace platform::sdl
