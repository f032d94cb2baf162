#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform::sdl {

/// Frees an SDL object with its own function.
template <typename Object, auto release>
struct Release {
    void operator()(Object* object) const { release(object); }
};

template <typename Object, auto release>
using Handle = std::unique_ptr<Object, Release<Object, release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Throws SDL's last error, after what could not be done.
[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace platform::sdl
