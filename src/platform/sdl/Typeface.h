#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::sdl {

/// How much of each pixel the ink covers, row by row.
struct Coverage {
    Coverage(int columns, int rows) : width(columns), height(rows), values(static_cast<std::size_t>(columns) * rows) {}

    std::uint8_t* row(int y) { return values.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const std::uint8_t* row(int y) const { return values.data() + static_cast<std::ptrdiff_t>(y) * width; }

    int width;
    int height;
    std::vector<std::uint8_t> values;
};

/// The game's rounded face, with a plainer one behind it for the rarer Hangul syllables.
class Typeface {
public:
    /// How far the middle of capitals and Hangul lies above the baseline, at size 1.
    static constexpr float middleHeight = 0.35F;

    Typeface();
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    /// At size 1; it grows in proportion, so that lines break alike in a window of any size.
    float width(std::u32string_view characters);
    /// Adds one line, `size` pixels high, to `ink`.
    void draw(std::u32string_view characters, float size, float left, int baseline, Coverage& ink);

private:
    class Face;

    struct Glyph {
        Face* face;
        char16_t code;
        float advance;
    };

    const Glyph& glyph(char32_t character);

    /// Each is opened when first needed.
    std::array<std::unique_ptr<Face>, 2> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace platform::sdl
