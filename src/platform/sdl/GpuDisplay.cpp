/*
 * Shows the composer's scene through an SDL renderer, and decides whether such a renderer is worth
 * using. show() redraws the whole scene whenever the composer reports damage; draw() makes each
 * placement a filled rectangle or two textured triangles. Textures are made on first use and kept
 * by weak reference to their sprite, so they do not hold sprites in memory.
 */
#include "platform/sdl/Composer.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/Surfaces.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

namespace platform::sdl {
namespace {

using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

// The source is added at full weight because its colour is already multiplied by its alpha.
// Half-covered white, 128 in each channel, gives 128 over black; SDL's ordinary blending would
// multiply by alpha again and give about 64.
SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Alpha is the highest byte, then red, green and blue: 0x80400000 becomes red 64 with alpha 128.
SDL_Color colourOf(Pixel pixel) {
    const auto channel = [pixel](unsigned shift) { return static_cast<Uint8>(pixel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

/// Draws the scene as textured quadrilaterals.
class GpuDisplay final : public Display {
public:
    explicit GpuDisplay(Renderer renderer) : renderer_(std::move(renderer)) {}

    void show(const DrawList& list) override {
        Viewport viewport;
        SDL_GetRendererOutputSize(renderer_.get(), &viewport.width, &viewport.height);
        // The areas themselves are not used: what the back buffer holds after a present is
        // undefined, so any change means drawing everything.
        if (composer_.compose(list, viewport).empty()) {
            return;
        }
        // Comes after compose(), whose trimming of the cache may have let sprites go.
        std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });

        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        for (const Placement& placement : composer_.scene()) {
            draw(placement);
        }
        SDL_RenderPresent(renderer_.get());
    }

    void invalidate() override { composer_.invalidate(); }

    void reset() override {
        // With the map empty, the next show() uploads each sprite it draws again.
        textures_.clear();
        invalidate();
    }

private:
    void draw(const Placement& placement) {
        const SDL_Rect area = rectOf(placement.area);
        const SDL_Color colour = colourOf(placement.colour);
        SDL_RenderSetClipRect(renderer_.get(), &area);
        if (!placement.sprite) {
            SDL_SetRenderDrawColor(renderer_.get(), colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(renderer_.get(), &area);
            return;
        }
        // u and v span the bordered texture, so 0 and 1 lie one pixel outside the sprite: for a
        // width of 10 they map to -1 and 11. The vertex colour multiplies the texture, which gives
        // the sprite its tint and opacity.
        const auto corner = [&](float u, float v) {
            const Bitmap& bitmap = placement.sprite->bitmap;
            const Point place = placement.transform.apply(
                Point{u * static_cast<float>(bitmap.width + 2) - 1, v * static_cast<float>(bitmap.height + 2) - 1});
            return SDL_Vertex{{place.x, place.y}, colour, {u, v}};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        if (SDL_Texture* texture = textureOf(placement.sprite)) {
            SDL_RenderGeometry(renderer_.get(), texture, corners.data(), corners.size(), triangles.data(),
                               triangles.size());
        }
    }

    /// A texture has a clear border of one pixel, which smooths its edges when it is turned.
    SDL_Texture* textureOf(const std::shared_ptr<const Sprite>& sprite) {
        // A new sprite gets an empty handle here. If its texture cannot be created the handle
        // stays empty, the placement is skipped, and the next draw tries again.
        auto& texture = textures_[sprite];
        if (!texture) {
            const Bitmap& bitmap = sprite->bitmap;
            Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
            for (int y = 0; y < bitmap.height; ++y) {
                std::copy_n(bitmap.row(y), bitmap.width, bordered.row(y + 1) + 1);
            }
            texture.reset(
                SDL_CreateTextureFromSurface(renderer_.get(), surfaceOver(bordered, SDL_PIXELFORMAT_ARGB8888).get()));
            SDL_SetTextureBlendMode(texture.get(), premultipliedBlending());
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }
        return texture.get();
    }

    // Declared before textures_, so that the textures are destroyed first, while their renderer
    // still exists.
    Renderer renderer_;
    Composer composer_;
    /// Each lives as long as the cache keeps its sprite.
    std::map<std::weak_ptr<const Sprite>, Handle<SDL_Texture, SDL_DestroyTexture>, std::owner_less<>> textures_;
};

/// Merely asking an emulated OpenGL for its name loads a hundred megabytes, so Linux is first asked for a GPU's node.
bool mayHaveGpu() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") {
        return true;
    }
    // Passing an error code keeps exists() from throwing; a node that cannot be examined counts as
    // absent.
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* node) { return std::filesystem::exists(node, ignored); });
}

// Needs a current OpenGL context, so it is called after the renderer is created. Without one the
// name stays null and the answer is no.
bool openGlIsEmulated() {
    constexpr unsigned rendererName = 0x1F01;
    using GetString = const char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name =
        getString != nullptr && SDL_GL_GetCurrentContext() != nullptr ? getString(rendererName) : nullptr;
    return name != nullptr &&
           std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software", "SwiftShader"},
                               [name](const char* word) { return SDL_strstr(name, word) != nullptr; });
}

} // namespace

std::unique_ptr<Display> gpuDisplay(SDL_Window* window, bool evenEmulated) {
    if (!evenEmulated && !mayHaveGpu()) {
        return nullptr;
    }
    Renderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // A renderer that rejects the premultiplied blend mode is turned down as well, since the
    // sprites could not be drawn correctly. Returning null destroys the renderer.
    if (!renderer || (!evenEmulated && openGlIsEmulated()) ||
        SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlending()) != 0) {
        return nullptr;
    }
    return std::make_unique<GpuDisplay>(std::move(renderer));
}

} // namespace platform::sdl
