#include "platform/sdl/Canvas.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/Surfaces.h"

namespace platform::sdl {
namespace {

/// Copies what changed on a canvas to the window's own surface.
class SoftwareDisplay final : public Display {
public:
    explicit SoftwareDisplay(SDL_Window* window) : window_(window) {}

    void show(const DrawList& list) override {
        SDL_Surface* screen = SDL_GetWindowSurface(window_);
        if (screen == nullptr) {
            fail("cannot draw in the window");
        }
        const std::vector<Area>& damage = canvas_.draw(list, {screen->w, screen->h});
        if (damage.empty()) {
            return;
        }

        const Surface picture = surfaceOver(canvas_.bitmap(), SDL_PIXELFORMAT_RGB888);
        rects_.clear();
        for (const Area& area : damage) {
            SDL_Rect target = rectOf(area);
            SDL_BlitSurface(picture.get(), &rects_.emplace_back(target), screen, &target);
        }
        SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }

    void invalidate() override { canvas_.invalidate(); }

private:
    SDL_Window* window_;
    Canvas canvas_;
    std::vector<SDL_Rect> rects_;
};

} // namespace

std::unique_ptr<Display> softwareDisplay(SDL_Window* window) {
    // Left alone, SDL would put the surface on the screen through OpenGL even where that is emulated.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return std::make_unique<SoftwareDisplay>(window);
}

} // namespace platform::sdl
