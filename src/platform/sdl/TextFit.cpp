/*
 * Finds the size for a text by trial: it decodes the text once, then breaks it into lines at ever
 * smaller sizes until they fit the box. Widths are measured at size 1 and the room is divided by
 * the size instead, so a trial needs no new font size. Each trial overwrites the lines of the one
 * before.
 */
#include "platform/sdl/TextFit.h"

#include "platform/sdl/Typeface.h"

#include <algorithm>
#include <bit>

namespace platform::sdl {
namespace {

constexpr float smallestSize = 3;
constexpr float sizeStep = 0.5F;
/// A word is split only when it is still too wide at this share of the size asked for.
constexpr float shrinkBeforeSplitting = 0.7F;

// The count of leading ones tells a byte's role: one continues a character, none or more start
// one. For é, 0xC3 leaves 3, then 0xA9 makes 3 * 64 + 41 = 233.
std::u32string decoded(std::string_view utf8) {
    std::u32string characters;
    for (const char code : utf8) {
        const auto byte = static_cast<unsigned char>(code);
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6U | (byte & 0x3fU);
        } else if (byte != '\r') {
            characters.push_back(byte & (0x7fU >> leadingOnes));
        }
    }
    return characters;
}

/// Breaks at line feeds and, when wrapping, at the last blank that keeps a line within `room` (at size 1).
void breakLines(Typeface& typeface, std::u32string_view text, float room, bool wrap, TextFit& fit) {
    fit.lines.assign(1, {});
    fit.splitsWord = false;
    float used = 0;
    for (const char32_t character : text) {
        if (character == U'\n') {
            fit.lines.emplace_back();
            used = 0;
            continue;
        }
        const float advance = typeface.width({&character, 1});
        // A blank never starts a new line, and an empty line takes any character, so even a room
        // narrower than one letter makes progress.
        if (wrap && character != U' ' && used > 0 && used + advance > room) {
            std::u32string& line = fit.lines.back();
            std::u32string carried;
            if (const std::size_t blank = line.rfind(U' '); blank == std::u32string::npos) {
                fit.splitsWord = true;
            } else {
                carried = line.substr(blank + 1);
                line.erase(line.find_last_not_of(U' ', blank) + 1);
            }
            used = typeface.width(carried);
            fit.lines.push_back(std::move(carried));
        }
        fit.lines.back() += character;
        used += advance;
    }
}

} // namespace

TextFit fitText(Typeface& typeface, const TextBlock& block, float width, float height) {
    const TextStyle& style = block.style;
    const std::u32string text = decoded(block.text + block.composing);
    TextFit fit{.composing = decoded(block.composing).size()};
    for (fit.size = style.size;; fit.size -= sizeStep) {
        fit.outline = style.outline * fit.size / style.size;
        // With a width of 100, an outline of 2 and a size of 24 the room is 96 / 24 = 4.
        const float room = (width - 2 * fit.outline) / fit.size;
        breakLines(typeface, text, room, style.wrap, fit);
        // At an asked size of 20, a split word is refused until the size is down to 14. Widths are
        // checked again because unwrapped lines, or a single wide character, can exceed the room.
        const bool fits =
            fit.height() <= height && (!fit.splitsWord || fit.size <= style.size * shrinkBeforeSplitting) &&
            std::ranges::all_of(fit.lines, [&](const std::u32string& line) { return typeface.width(line) <= room; });
        // Ends the search even when the text still overflows.
        if (fits || fit.size <= smallestSize) {
            return fit;
        }
    }
}

} // namespace platform::sdl
