/*
 * Draws a text command into a sprite by way of a mask with one byte of cover per pixel. letter()
 * fits the words, draws the lines, underline and caret into the mask, then paints it in the text's
 * colour. An outline is a grown copy of the same mask, painted underneath first. The box sits
 * inside a margin, which is passed to the sprite along with the bitmap.
 */
#include "platform/sdl/Lettering.h"

#include "platform/sdl/TextFit.h"
#include "platform/sdl/Typeface.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

// With 10 to spare, the shift is 0, 5 or 10.
float aligned(TextStyle::Align align, float spare) {
    return align == TextStyle::Align::Start ? 0 : align == TextStyle::Align::Centre ? spare / 2 : spare;
}

void addBar(Coverage& ink, const Rect& bar) {
    // Cut to the mask, since filling past a row would write outside it.
    const Area area = Area::nearest(bar).intersected({0, 0, ink.width, ink.height});
    for (int y = area.top; y < area.bottom && !area.empty(); ++y) {
        std::fill_n(ink.row(y) + area.left, area.width(), 255);
    }
}

/// The ink grown by `radius` on every side, with round corners and a smooth edge.
Coverage grown(const Coverage& ink, float radius) {
    Coverage result(ink.width, ink.height);
    const int reach = static_cast<int>(std::ceil(radius));
    // Leaving out a border as wide as the reach keeps every write below inside the mask. The
    // margin in letter() is wider than this border.
    for (int y = reach; y < ink.height - reach; ++y) {
        const std::uint8_t* from = ink.row(y);
        // Narrows the row to its inked span; a blank row ends with first equal to end and is
        // skipped.
        int first = reach;
        int end = ink.width - reach;
        while (first < end && from[first] == 0) {
            ++first;
        }
        while (end > first && from[end - 1] == 0) {
            --end;
        }
        for (int down = -reach; down <= reach && first < end; ++down) {
            for (int across = -reach; across <= reach; ++across) {
                // For radius 2, full ink one pixel away gives 255, and two pixels down and across,
                // at distance 2.83, the gain is -211 and leaves 44. Blank pixels stay at 0, or a
                // positive gain would turn them into ink.
                const float within = radius - std::sqrt(static_cast<float>(across * across + down * down));
                const auto gain = static_cast<std::int16_t>(std::clamp(within, -1.0F, 1.0F) * 255);
                std::uint8_t* to = result.row(y + down);
                for (int x = first; x < end; ++x) {
                    const int cover = from[x] == 0 ? 0 : std::clamp(from[x] + gain, 0, 255);
                    to[x + across] = std::max(to[x + across], static_cast<std::uint8_t>(cover));
                }
            }
        }
    }
    return result;
}

void paint(Bitmap& bitmap, const Coverage& ink, Colour colour) {
    const Pixel pixel = pixelOf(colour);
    std::ranges::transform(ink.values, bitmap.pixels, bitmap.pixels.begin(),
                           [pixel](std::uint8_t cover, Pixel back) { return over(faded(pixel, cover), back); });
}

} // namespace

Sprite letter(Typeface& typeface, const DrawCommand& command, float scale) {
    const TextStyle& style = command.text->style;
    const TextFit fit = fitText(typeface, *command.text, command.box.w, command.box.h);
    const float size = fit.size * scale;
    const float outline = fit.outline * scale;
    // Room for what reaches past the box, such as the outline: size 24 with outline 2 gives 8 + 4
    // + 2 = 14.
    const float margin = std::ceil(size / 3 + 2 * outline) + 2;
    const Rect box{margin, margin, command.box.w * scale, command.box.h * scale};
    Coverage ink(static_cast<int>(box.right() + margin), static_cast<int>(box.bottom() + margin));

    float middle = box.y + aligned(style.verticalAlign, box.h - fit.height() * scale) + size / 2;
    Point end;
    for (const std::u32string& line : fit.lines) {
        const float width = typeface.width(line) * size;
        const float left = box.x + outline + aligned(style.align, box.w - 2 * outline - width);
        // Rounded so that each line sits on a whole pixel row. After the loop, end marks where the
        // last line stops, for the underline and caret.
        end = {left + width, std::round(middle + Typeface::middleHeight * size)};
        typeface.draw(line, size, left, static_cast<int>(end.y), ink);
        middle += lineSpacing * size;
    }

    const float stroke = std::max(1.0F, std::round(size / 12));
    const std::u32string_view last = fit.lines.back();
    // Covers the characters still being composed, at most the whole last line; with none, the
    // width is 0.
    const float underline = typeface.width(last.substr(last.size() - std::min(fit.composing, last.size()))) * size;
    addBar(ink, {end.x - underline, end.y + size * 0.2F, underline, stroke});
    if (command.caret) {
        addBar(ink, {end.x + stroke, end.y - size * (Typeface::middleHeight + 0.55F), stroke, size * 1.1F});
    }

    Bitmap bitmap(ink.width, ink.height);
    if (outline > 0) {
        // Grown before the ink is strengthened below, so the outline follows the original edges.
        paint(bitmap, grown(ink, outline), style.outlineColour);
        // Light strokes look starved inside a dark outline unless their soft edges are filled out.
        for (std::uint8_t& cover : ink.values) {
            // 128 becomes 128 + 63 = 191, while 0 and 255 stay as they are.
            cover = static_cast<std::uint8_t>(cover + cover * (255 - cover) / 255);
        }
    }
    paint(bitmap, ink, style.colour);
    return Sprite(bitmap, static_cast<int>(margin));
}

} // namespace platform::sdl
