#include "platform/sdl/Svg.h"

#include "platform/Files.h"
#include "platform/sdl/Handle.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

namespace platform::sdl {
namespace {

/// A picture of more pixels than this is drawn in bands, each on a thread of its own.
constexpr int pixelsPerBand = 800 * 120;
constexpr unsigned mostBands = 4;

/// SDL_image draws the last dash of a curve from points that it has not filled in. In memory that happens to hold
/// large numbers that is a stray line across the picture; in cleared memory it does no harm.
void* growCleared(void* block, std::size_t size) {
    const std::size_t kept = malloc_usable_size(block);
    auto* grown = static_cast<char*>(std::realloc(block, std::max<std::size_t>(size, 1)));
    if (grown != nullptr && size > kept) {
        std::fill(grown + kept, grown + malloc_usable_size(grown), 0);
    }
    return grown;
}

/// The width and height of the root's view box; every picture's begins at 0 0.
std::optional<Point> viewBoxOf(std::string_view root) {
    const std::size_t start = root.find("viewBox=\"");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::istringstream numbers(std::string(root.substr(start + 9, root.find('"', start + 9) - start - 9)));
    float left = 0;
    float top = 0;
    Point size;
    if (!(numbers >> left >> top >> size.x >> size.y)) {
        return std::nullopt;
    }
    return size;
}

/// Draws rows `top` to `bottom` of the picture at `width` by `height` into the bitmap; false when it cannot.
bool drawBand(std::string svg, std::size_t rootEnd, Point viewBox, int width, int height, int top, int bottom,
              Bitmap& bitmap) {
    // SDL_image scales only evenly, but its parser lets a later attribute overrule an earlier one.
    const float unitsPerRow = viewBox.y / static_cast<float>(height);
    std::ostringstream attributes;
    attributes << " width=\"" << width << "\" height=\"" << bottom - top << "\" viewBox=\"0 "
               << static_cast<float>(top) * unitsPerRow << ' ' << viewBox.x << ' '
               << static_cast<float>(bottom - top) * unitsPerRow << R"(" preserveAspectRatio="none")";
    svg.insert(rootEnd, attributes.str());
    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    const Surface surface(IMG_LoadSVG_RW(source.get()));
    if (!surface) {
        return false;
    }
    const int columns = std::min(width, surface->w);
    for (int y = top; y < std::min(bottom, top + surface->h); ++y) {
        const auto* bytes =
            static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y - top} * surface->pitch;
        Pixel* row = bitmap.row(y);
        for (int x = 0; x < columns; ++x, bytes += 4) {
            row[x] = pixelOf({bytes[0], bytes[1], bytes[2], bytes[3]});
        }
    }
    return true;
}

Bitmap stretched(const Picture& picture, int width, int height) {
    [[maybe_unused]] static const int installed =
        SDL_SetMemoryFunctions(std::malloc, std::calloc, growCleared, std::free);
    const std::string svg = readFile(picture.file).value_or("");
    const std::size_t rootEnd = svg.find('>', svg.find("<svg"));
    if (rootEnd == std::string::npos) {
        throw std::runtime_error("cannot read " + picture.file);
    }
    const Point viewBox =
        viewBoxOf(std::string_view(svg).substr(0, rootEnd)).value_or(Point{picture.width, picture.height});

    // A large picture, such as a backdrop, is drawn in bands side by side, so that a screen opens sooner.
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, mostBands));
    const int bands = std::clamp(width * height / pixelsPerBand, 1, threads);
    Bitmap bitmap(width, height);
    std::vector<char> drawn(static_cast<std::size_t>(bands), 0);
    const auto draw = [&](int band) {
        drawn[static_cast<std::size_t>(band)] =
            drawBand(svg, rootEnd, viewBox, width, height, height * band / bands, height * (band + 1) / bands, bitmap)
                ? 1
                : 0;
    };
    {
        std::vector<std::jthread> helpers;
        for (int band = 1; band < bands; ++band) {
            helpers.emplace_back(draw, band);
        }
        draw(0);
    }
    if (std::ranges::count(drawn, 0) > 0) {
        fail("cannot draw " + picture.file);
    }
    return bitmap;
}

/// Where one column or row of a stretched picture comes from: `share` / 256 of the way between two of the source.
struct Tap {
    int from;
    int to;
    std::uint32_t share;
};

std::vector<Tap> sliceTaps(int source, int target, float startBorder, float endBorder) {
    const int start = std::min(static_cast<int>(startBorder), (std::min(source, target) - 1));
    const int end = std::min(static_cast<int>(endBorder), std::min(source, target) - 1 - start);
    const int middle = source - start - end;
    const float step = static_cast<float>(middle) / static_cast<float>(target - start - end);

    std::vector<Tap> taps;
    for (int index = 0; index < target; ++index) {
        if (index < start || index >= target - end) {
            const int kept = index < start ? index : index - target + source;
            taps.push_back({kept, kept, 0});
            continue;
        }
        const float place =
            std::clamp((static_cast<float>(index - start) + 0.5F) * step - 0.5F, 0.0F, static_cast<float>(middle - 1));
        const int from = static_cast<int>(place);
        taps.push_back({start + from, start + std::min(from + 1, middle - 1),
                        static_cast<std::uint32_t>((place - static_cast<float>(from)) * 256)});
    }
    return taps;
}

Bitmap sliced(const Picture& picture, int width, int height, float scale) {
    const Picture::Slice& slice = picture.slice;
    // In a box smaller than the borders they shrink evenly, so that round corners stay round.
    scale = std::min({scale, static_cast<float>(width) / (slice.left + slice.right),
                      static_cast<float>(height) / (slice.top + slice.bottom)});
    const auto pixels = [scale](float length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    const Bitmap source = stretched(picture, pixels(picture.width), pixels(picture.height));
    const auto columns = sliceTaps(source.width, width, std::ceil(slice.left * scale), std::ceil(slice.right * scale));
    const auto rows = sliceTaps(source.height, height, std::ceil(slice.top * scale), std::ceil(slice.bottom * scale));

    Bitmap bitmap(width, height);
    std::vector<Pixel> line(source.width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            line[x] = between(source.row(rows[y].from)[x], source.row(rows[y].to)[x], rows[y].share);
        }
        for (int x = 0; x < width; ++x) {
            bitmap.row(y)[x] = between(line[columns[x].from], line[columns[x].to], columns[x].share);
        }
    }
    return bitmap;
}

} // namespace

Bitmap rasterise(const Picture& picture, int width, int height, float scale) {
    return picture.sliced ? sliced(picture, width, height, scale) : stretched(picture, width, height);
}

} // namespace platform::sdl
