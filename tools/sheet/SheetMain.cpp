// Draws every picture of a set side by side with its name beneath, as the game draws it, to judge the set by eye.
//   quorvel-sheet [--scale S] [--width W] [--over PICTURE,...] OUTPUT.png SET...

#include "platform/Pictures.h"
#include "platform/sdl/Bitmap.h"
#include "platform/sdl/Handle.h"
#include "platform/sdl/Surfaces.h"
#include "platform/sdl/Svg.h"
#include "platform/sdl/Typeface.h"

#include <CLI/CLI.hpp>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace platform::sdl;

// Used around the sheet's edge, between cells, and between a picture and its stretched copy.
constexpr int gap = 12;
constexpr int nameSize = 13;
constexpr int nameHeight = 20;
/// A stretchable picture is also shown this many times longer, to show how it stretches.
constexpr float stretch = 2.5F;

// One picture with its name and, if it can stretch, a longer copy to its right. A width of 0 in
// `stretched` means there is no copy.
struct Cell {
    std::string name;
    Bitmap picture;
    Bitmap stretched;
    int nameWidth;

    // A picture 40 wide with a copy 100 wide takes 40 + 12 + 100 = 152, or the name's width if
    // that is larger, so neighbouring names never overlap.
    int width() const { return std::max(picture.width + (stretched.width > 0 ? gap + stretched.width : 0), nameWidth); }
    int height() const { return std::max(picture.height, stretched.height) + nameHeight; }
};

// Blends `from` over what is already there, cutting off what passes the right or bottom edge.
// `left` and `top` must not be negative, as nothing checks them.
void place(const Bitmap& from, Bitmap& to, int left, int top) {
    for (int y = 0; y < from.height && top + y < to.height; ++y) {
        for (int x = 0; x < from.width && left + x < to.width; ++x) {
            Pixel& back = to.row(top + y)[left + x];
            back = over(from.row(y)[x], back);
        }
    }
}

void label(Typeface& typeface, const std::string& name, Bitmap& to, int left, int top) {
    const std::u32string characters(name.begin(), name.end());
    // The typeface measures for a size of 1, so the width is multiplied by the size. The 2 extra
    // pixels make up for the fraction that the cast drops.
    Coverage ink(static_cast<int>(typeface.width(characters) * nameSize) + 2, nameHeight);
    typeface.draw(characters, nameSize, 1, nameHeight - 6, ink);
    const Pixel inkColour = pixelOf({74, 44, 23, 255});
    for (int y = 0; y < ink.height && top + y < to.height; ++y) {
        for (int x = 0; x < ink.width && left + x < to.width; ++x) {
            Pixel& back = to.row(top + y)[left + x];
            // The ink's coverage of each pixel sets how strongly the colour shows, which keeps the
            // letters' edges smooth.
            back = over(faded(inkColour, ink.row(y)[x]), back);
        }
    }
}

// Rounds to the nearest pixel but never below 1, so a tiny picture at a small scale still has a
// size: 0.4 becomes 1, not 0.
int pixels(float length, float scale) {
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}

// `widen` and `heighten` change only the target size while the scale stays the same, so rasterise
// can tell stretching from plain enlargement.
Bitmap drawn(const platform::Picture& picture, float scale, float widen = 1, float heighten = 1) {
    return rasterise(picture, pixels(picture.width * widen, scale), pixels(picture.height * heighten, scale), scale);
}

/// The names of a folder's pictures in the order a reader counts: 2 before 10. A picture's own name stands for itself.
std::vector<std::string> namesIn(const std::filesystem::path& root, const std::string& set) {
    if (!std::filesystem::is_directory(root / set)) {
        // Not checked here: a name that is no picture either makes `found` throw later.
        return {set};
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root / set)) {
        if (entry.path().extension() == ".svg") {
            names.push_back(set + "/" + entry.path().stem().string());
        }
    }
    // Shorter names come first and equal lengths go by alphabet. All share the folder's prefix, so
    // "jewels/2" comes before "jewels/10".
    std::ranges::sort(names, [](const std::string& x, const std::string& y) {
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
    return names;
}

const platform::Picture& found(platform::Pictures& pictures, const std::string& name) {
    const platform::Picture* picture = pictures.find(name);
    if (picture == nullptr) {
        throw std::runtime_error("no picture " + name + " with a size");
    }
    return *picture;
}

} // namespace

int main(int argc, char** argv) try {
    float scale = 1;
    int sheetWidth = 1600;
    std::string output;
    std::string root = "assets/pictures";
    std::vector<std::string> sets;
    std::vector<std::string> overlays;

    CLI::App options("Draws pictures side by side with their names beneath, as the game draws them.", "quorvel-sheet");
    options.add_option("--scale", scale, "Pixels to the stage's one")->capture_default_str();
    options.add_option("--width", sheetWidth, "The width of the sheet in pixels")->capture_default_str();
    options.add_option("--pictures", root, "Where the sets lie")->capture_default_str();
    // Takes one argument each time, split at commas. Otherwise it would go on to swallow the
    // output and the sets that follow it.
    options.add_option("--over", overlays, "Pictures laid over every one, such as a cap over the miner's poses")
        ->delimiter(',')
        ->allow_extra_args(false);
    options.add_option("output", output, "The PNG file to write")->required();
    options.add_option("sets", sets, "Folders such as jewels, or single pictures such as miner/stand")->required();
    // Returns from main by itself after --help or a wrong option.
    CLI11_PARSE(options, argc, argv);

    Typeface typeface;
    platform::Pictures pictures(root);
    // Drawn once, at the same scale as the pictures, and reused for every cell.
    std::vector<Bitmap> layers;
    for (const std::string& name : overlays) {
        layers.push_back(drawn(found(pictures, name), scale));
    }
    std::vector<Cell> cells;
    for (const std::string& set : sets) {
        for (const std::string& name : namesIn(root, set)) {
            const platform::Picture& picture = found(pictures, name);
            const std::u32string characters(name.begin(), name.end());
            Cell cell{.name = name,
                      .picture = drawn(picture, scale),
                      .stretched = {},
                      .nameWidth = static_cast<int>(std::ceil(typeface.width(characters) * nameSize)) + 2};
            // Layers share the picture's top left corner and are cut to its size. The stretched
            // copy goes without them.
            for (const Bitmap& layer : layers) {
                place(layer, cell.picture, 0, 0);
            }
            if (picture.sliced) {
                // Along its longer side, as a rope or a bar is stretched.
                const bool tall = picture.height > picture.width;
                // At scale 1, a picture of 20 by 80 gets a copy of 20 by 200, and one of 80 by 20
                // a copy of 200 by 20.
                cell.stretched = drawn(picture, scale, tall ? 1 : stretch, tall ? stretch : 1);
            }
            cells.push_back(std::move(cell));
        }
    }

    // Row by row, as many as fit.
    struct Spot {
        int left;
        int top;
    };
    // Places are worked out before anything is drawn, because the sheet's height is known only
    // after the last row.
    std::vector<Spot> spots;
    int left = gap;
    int top = gap;
    int rowHeight = 0;
    for (const Cell& cell : cells) {
        // The first cell of a row stays even if it is too wide, since a new row would not help;
        // `place` cuts it off. At width 1600, cells 500 wide start at 12, 524 and 1036, and the
        // fourth, due at 1548, moves down.
        if (left > gap && left + cell.width() > sheetWidth) {
            left = gap;
            top += rowHeight + gap;
            rowHeight = 0;
        }
        spots.push_back({left, top});
        left += cell.width() + gap;
        rowHeight = std::max(rowHeight, cell.height());
    }

    // rowHeight still holds the last row's height, which the loop has not yet added to `top`.
    Bitmap sheet(sheetWidth, top + rowHeight + gap, pixelOf({214, 200, 172, 255}));
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Cell& cell = cells[index];
        const auto [x, y] = spots[index];
        place(cell.picture, sheet, x, y);
        if (cell.stretched.width > 0) {
            place(cell.stretched, sheet, x + cell.picture.width + gap, y);
        }
        // Names start below the taller of the picture and its copy, so a long copy never runs into
        // the text.
        label(typeface, cell.name, sheet, x, y + cell.height() - nameHeight);
    }
    // The temporary surface lives until the whole condition has been evaluated, so its pointer
    // stays valid during the save.
    if (IMG_SavePNG(surfaceOver(sheet, SDL_PIXELFORMAT_ARGB8888).get(), output.c_str()) != 0) {
        throw std::runtime_error("cannot write " + output);
    }
    return 0;
} catch (const std::exception& error) {
    // Catches whatever main's body throws, such as a missing picture or a failed save, so that a
    // script sees a non-zero exit code.
    std::cerr << "quorvel-sheet: " << error.what() << '\n';
    return 1;
}
