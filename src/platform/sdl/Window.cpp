/*
 * Starts SDL's video, opens the window and gives it something to draw with. Library runs first,
 * since the hints and the X error handler have to be in place before SDL_Init. The constructor
 * then makes the window hidden, settles on a GPU or software display, and shows the window last.
 */
#include "platform/sdl/Window.h"

#include "platform/sdl/Surfaces.h"
#include "platform/sdl/Svg.h"
#include "platform/sdl/XErrors.h"

namespace platform::sdl {

Window::Library::Library() {
    // A touch counts once, not again as the mouse event made from it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    bearMessagesToVanishedWindows();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail("cannot open a window");
    }

    // Without a screen SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the environment variable SDL_VIDEODRIVER, so such a driver is
    // accepted when it was asked for by name.
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // No destructor runs for an object whose constructor throws, so SDL is ended here by hand.
        SDL_Quit();
        throw std::runtime_error("cannot open a window: there is no display");
    }
    SDL_StopTextInput();
}

Window::Window(const std::string& title, const Picture* icon, Drawing drawing)
    : window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, stageWidth, stageHeight,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
    if (!window_) {
        fail("cannot open a window");
    }
    if (drawing != Drawing::Software) {
        display_ = gpuDisplay(window_.get(), drawing == Drawing::Gpu);
    }
    // Reached without a display when software was asked for or gpuDisplay gave none.
    if (!display_) {
        display_ = softwareDisplay(window_.get());
    }

    SDL_SetWindowMinimumSize(window_.get(), stageWidth / 2, stageHeight / 2);
    if (icon != nullptr) {
        constexpr int iconSize = 128;
        const Bitmap bitmap = rasterise(*icon, iconSize, iconSize, 1);
        // SDL keeps its own copy of the icon, so the surface may go at the end of this statement.
        SDL_SetWindowIcon(window_.get(), surfaceOver(bitmap, SDL_PIXELFORMAT_ARGB8888).get());
    }
    SDL_ShowWindow(window_.get());
}

void Window::show(const DrawList& list) {
    // A list that comes while the window is minimised is dropped, not kept for later.
    if ((SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0) {
        display_->show(list);
    }
}

Viewport Window::viewport() const {
    Viewport viewport;
    SDL_GetWindowSize(window_.get(), &viewport.width, &viewport.height);
    return viewport;
}

} // namespace platform::sdl
