/*
 * Crops a rasterised picture to the pixels that show: the constructor surveys the rows of the
 * whole bitmap, then takes the crop, the offset and the columns of each row from that one pass.
 */
#include "platform/sdl/Sprite.h"

#include <algorithm>

namespace platform::sdl {
namespace {

Sprite::Row survey(const Pixel* pixels, int width) {
    Sprite::Row row{.end = width};
    while (row.first < row.end && pixels[row.first] == 0) {
        ++row.first;
    }
    while (row.end > row.first && pixels[row.end - 1] == 0) {
        --row.end;
    }
    row.firstSolid = row.endSolid = row.first;
    // Keeps the longest solid stretch, the earlier of two equal ones. Columns clear, solid, solid,
    // half clear, solid, clear give first 1, firstSolid 1, endSolid 3 and end 5.
    for (int x = row.first, start = x; x < row.end; ++x) {
        if (pixels[x] < opaqueBlack) {
            start = x + 1;
        } else if (x + 1 - start > row.endSolid - row.firstSolid) {
            row.firstSolid = start;
            row.endSolid = x + 1;
        }
    }
    return row;
}

} // namespace

Sprite::Sprite(const Bitmap& whole, int margin) {
    Area ink{whole.width, whole.height, 0, 0};
    for (int y = 0; y < whole.height; ++y) {
        const Row& row = rows.emplace_back(survey(whole.row(y), whole.width));
        if (row.first < row.end) {
            ink = ink.united({row.first, y, row.end, y + 1});
        }
    }
    if (ink.empty()) {
        ink = {};
    }

    bitmap = Bitmap(ink.width(), ink.height());
    offset = {static_cast<float>(ink.left - margin), static_cast<float>(ink.top - margin)};
    rows = {rows.begin() + ink.top, rows.begin() + ink.bottom};
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(whole.row(ink.top + y) + ink.left, bitmap.width, bitmap.row(y));
        Row& row = rows[y];
        // A blank row between inked ones has all four columns at `whole.width`, so here they may
        // land beyond the bitmap; first equal to end marks it empty.
        row = {row.first - ink.left, row.firstSolid - ink.left, row.endSolid - ink.left, row.end - ink.left};
        opaque = opaque && row.endSolid - row.firstSolid == bitmap.width;
    }
}

} // namespace platform::sdl
