#pragma once

#include "platform/Stage.h"
#include "platform/sdl/Canvas.h"

#include <optional>
#include <string>

namespace drive {

/// Takes screenshots of one stage, as a window of a given size would show it.
class Camera {
public:
    Camera(const platform::Stage& stage, platform::sdl::Viewport size) : stage_(stage), size_(size) {}

    /// Writes a PNG; throws when it cannot.
    void shoot(const std::string& file);

private:
    const platform::Stage& stage_;
    platform::sdl::Viewport size_;
    platform::sdl::Canvas canvas_;
};

/// Reads a size such as "1920x1080"; nothing for any other text or an absurd size.
std::optional<platform::sdl::Viewport> parseSize(const std::string& text);

} // namespace drive
