/*
 * Draws a scene, listed from back to front, into one area of a bitmap. `drawScene` starts at the
 * frontmost placement that hides the whole area, then sends the visible part of each one to a
 * plain fill, a pixel-for-pixel copy for aligned sprites, or a resampling one for the others. All
 * three work on premultiplied pixels and do not check the bounds of the target, so the area must
 * lie within it.
 */
#include "platform/sdl/Blitter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform::sdl {
namespace {

// Adding 1 to the tint lets a shift stand in for the division by 255: 255 leaves a channel as it
// is, 0 clears it, and 200 tinted by 128 gives 200 * 129 >> 8 = 100.
Pixel tinted(Pixel pixel, Pixel colour) {
    Pixel result = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        result |= ((pixel >> shift & 255U) * ((colour >> shift & 255U) + 1) >> 8U) << shift;
    }
    return result;
}

void blend(const Pixel* from, Pixel* to, int count, Pixel colour) {
    if (colour == opaqueWhite) {
        for (int x = 0; x < count; ++x) {
            to[x] = over(from[x], to[x]);
        }
    } else {
        for (int x = 0; x < count; ++x) {
            to[x] = over(tinted(from[x], colour), to[x]);
        }
    }
}

void fill(Pixel colour, const Area& area, Bitmap& target) {
    const int width = area.width();
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* to = target.row(y) + area.left;
        // The opacity is the top byte, so this holds exactly for opaque colours.
        if (colour >= opaqueBlack) {
            std::fill_n(to, width, colour);
        } else {
            std::transform(to, to + width, to, [colour](Pixel back) { return over(colour, back); });
        }
    }
}

void drawAligned(const Placement& placement, const Area& area, Bitmap& target) {
    const Sprite& sprite = *placement.sprite;
    const int left = static_cast<int>(placement.transform.tx);
    const int top = static_cast<int>(placement.transform.ty);
    // Limits a sprite column to the area: with the sprite at 100 and the area from 110 to 130, a
    // row from 4 to 50 becomes 10 to 30. A row wholly outside gets equal ends and draws nothing.
    const auto within = [&](int column) { return std::clamp(column, area.left - left, area.right - left); };
    for (int y = area.top; y < area.bottom; ++y) {
        const Sprite::Row& row = sprite.rows[y - top];
        const int first = within(row.first);
        const int end = within(row.end);
        // Solid pixels are copied without blending unless a tint applies; then the solid span is
        // empty and the first `blend` does the whole row.
        const int firstSolid = placement.colour == opaqueWhite ? within(row.firstSolid) : end;
        const int endSolid = placement.colour == opaqueWhite ? within(row.endSolid) : end;
        const Pixel* from = sprite.bitmap.row(y - top);
        Pixel* to = target.row(y);
        blend(from + first, to + (left + first), firstSolid - first, placement.colour);
        std::copy(from + firstSolid, from + endSolid, to + (left + firstSolid));
        blend(from + endSolid, to + (left + endSolid), end - endSolid, placement.colour);
    }
}

/// The channels of two pixels side by side, for the processor to work on at once.
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));

Channels channelsOf(const Pixel* pair) {
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    std::uint64_t both = 0;
    std::memcpy(&both, pair, sizeof both);
    const auto bytes = std::bit_cast<Bytes>(Halves{both, 0});
    // Doubling each byte and shifting widens it to 16 bits: 0x80 becomes 0x8080, then 0x0080.
    return std::bit_cast<Channels>(
               __builtin_shufflevector(bytes, bytes, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7)) >>
           8;
}

/// The bitmap's colour at a point given in 65536ths of a pixel, mixed from its four neighbours; clear outside.
Pixel sample(const Bitmap& bitmap, std::int64_t u, std::int64_t v) {
    // The shift rounds down, so a point just left of the sprite falls in column -1 and mixes the
    // edge with clear, which smooths the outline.
    const auto x = static_cast<int>(u >> 16);
    const auto y = static_cast<int>(v >> 16);
    const auto inside = [](int place, int size) { return static_cast<unsigned>(place) < static_cast<unsigned>(size); };
    Channels upper;
    Channels lower;
    // Less one, because the column to the right and the row below are read as well.
    if (inside(x, bitmap.width - 1) && inside(y, bitmap.height - 1)) [[likely]] {
        upper = channelsOf(bitmap.row(y) + x);
        lower = channelsOf(bitmap.row(y + 1) + x);
    } else {
        const auto at = [&](int column, int row) {
            return inside(column, bitmap.width) && inside(row, bitmap.height) ? bitmap.row(row)[column] : 0;
        };
        const std::array neighbours{at(x, y), at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)};
        upper = channelsOf(&neighbours[0]);
        lower = channelsOf(&neighbours[2]);
    }
    const auto mixed = [](Channels from, Channels to, std::int64_t place) {
        // The difference may wrap in 16 bits, but the sum is at most 255 * 256 and comes out
        // right: from 200 to 100 at 128 gives 51200 - 12800 = 38400, then 150.
        return ((from << 8) + (to - from) * static_cast<std::uint16_t>(place >> 8 & 255)) >> 8;
    };
    const Channels pair = mixed(upper, lower, v);
    // The right pixel moves into the lower four lanes to be mixed with the left one; the upper
    // four are not used.
    const Channels one = mixed(pair, __builtin_shufflevector(pair, pair, 4, 5, 6, 7, 4, 5, 6, 7), u);
    const auto packed = __builtin_convertvector(one, std::uint8_t __attribute__((vector_size(8))));
    return std::bit_cast<std::array<Pixel, 2>>(packed)[0];
}

/// Narrows the columns `first` to `end` to those in which `start + column * step` can lie on a sprite of that size.
void narrow(std::int64_t start, std::int64_t step, int size, int& first, int& end) {
    const std::int64_t low = -0x10000 - start;
    const std::int64_t high = std::int64_t{size} * 0x10000 - start;
    if (step == 0) {
        end = low < 0 && high > 0 ? end : first;
        return;
    }
    // The division drops fractions and a negative step swaps the bounds, so the range is widened a
    // little; the extra columns sample as clear. Starting at -2 pixels with step 0.5 and size 4,
    // the bounds are 2 and 12, and columns 1 to 13 remain.
    first = static_cast<int>(std::clamp<std::int64_t>(std::min(low / step, high / step) - 1, first, end));
    end = static_cast<int>(std::clamp<std::int64_t>(std::max(low / step, high / step) + 2, first, end));
}

void drawTransformed(const Placement& placement, const Area& area, Bitmap& target) {
    const Bitmap& bitmap = placement.sprite->bitmap;
    const Transform& transform = placement.transform;
    const auto fixed = [](double value) { return static_cast<std::int64_t>(std::llround(value * 0x10000)); };
    const double determinant = double{transform.a} * transform.d - double{transform.b} * transform.c;
    const std::int64_t stepU = fixed(transform.d / determinant);
    const std::int64_t stepV = fixed(-transform.b / determinant);

    constexpr int runLength = 256;
    std::array<Pixel, runLength> run;
    for (int y = area.top; y < area.bottom; ++y) {
        const double right = 0.5 - transform.tx;
        const double down = y + 0.5 - transform.ty;
        // Maps the centre of column 0, not of `area.left`, back into the sprite; the last 0.5 puts
        // whole numbers on the centres of its pixels. At scale 2 without offset this gives 0.25 -
        // 0.5 = -0.25.
        const std::int64_t startU = fixed((transform.d * right - transform.c * down) / determinant - 0.5);
        const std::int64_t startV = fixed((transform.a * down - transform.b * right) / determinant - 0.5);
        int first = area.left;
        int end = area.right;
        narrow(startU, stepU, bitmap.width, first, end);
        narrow(startV, stepV, bitmap.height, first, end);
        for (int x = first; x < end; x += runLength) {
            const int count = std::min(runLength, end - x);
            for (int index = 0; index < count; ++index) {
                run[index] = sample(bitmap, startU + (x + index) * stepU, startV + (x + index) * stepV);
            }
            blend(run.data(), target.row(y) + x, count, placement.colour);
        }
    }
}

bool hides(const Placement& placement, const Area& area) {
    return placement.colour >= opaqueBlack && placement.aligned && (!placement.sprite || placement.sprite->opaque) &&
           placement.area.intersected(area) == area;
}

} // namespace

void drawScene(const Scene& scene, const Area& area, Bitmap& target) {
    const auto backmost =
        std::find_if(scene.rbegin(), scene.rend(), [&](const Placement& placement) { return hides(placement, area); });
    // With nothing to hide the area, black goes first, so that no earlier picture shows through.
    if (backmost == scene.rend()) {
        fill(opaqueBlack, area, target);
    }
    // `base()` lies one past the element found, hence the step back: when 3 and 7 of ten
    // placements hide the area, drawing starts at 7.
    for (auto placement = backmost == scene.rend() ? scene.begin() : backmost.base() - 1; placement != scene.end();
         ++placement) {
        const Area part = placement->area.intersected(area);
        if (part.empty()) {
            continue;
        }
        if (!placement->sprite) {
            fill(placement->colour, part, target);
        } else if (placement->aligned) {
            drawAligned(*placement, part, target);
        } else {
            drawTransformed(*placement, part, target);
        }
    }
}

} // namespace platform::sdl
