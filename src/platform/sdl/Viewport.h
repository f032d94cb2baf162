#pragma once

#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

/// Where the stage lies in a window: as large as fits, centred between black bars.
struct Viewport {
    int width = stageWidth;
    int height = stageHeight;

    float scale() const {
        return std::min(static_cast<float>(width) / stageWidth, static_cast<float>(height) / stageHeight);
    }

    /// From stage pixels to the window's.
    Transform transform() const {
        const auto bar = [this](int window, float stage) {
            return std::floor((static_cast<float>(window) - std::round(stage * scale())) / 2);
        };
        return {scale(), 0, 0, scale(), bar(width, stageWidth), bar(height, stageHeight)};
    }

    bool operator==(const Viewport&) const = default;
};

} // namespace platform::sdl
