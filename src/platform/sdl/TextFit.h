#pragma once

#include "platform/DrawList.h"

#include <string>
#include <vector>

namespace platform::sdl {

class Typeface;

/// From one baseline to the next, at size 1.
inline constexpr float lineSpacing = 1.28F;

/// A text broken into lines at the largest size at which it fits its box; all in stage pixels.
struct TextFit {
    std::vector<std::u32string> lines;
    float size = 0;
    float outline = 0;
    /// How many of the last characters are still being composed.
    std::size_t composing = 0;
    /// Whether a word had to be split between two lines.
    bool splitsWord = false;

    float height() const { return size * (1 + lineSpacing * static_cast<float>(lines.size() - 1)); }
};

TextFit fitText(Typeface& typeface, const TextBlock& block, float width, float height);

} // namespace platform::sdl
