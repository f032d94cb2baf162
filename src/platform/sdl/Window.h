#pragma once

#include "platform/DrawList.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/Handle.h"
#include "platform/sdl/RealDevice.h"
#include "platform/sdl/Viewport.h"

#include <memory>
#include <string>

namespace platform::sdl {

/// The app's resizable window. SDL runs for as long as it lives.
class Window {
public:
    /// `icon` may be null. Throws when there is no screen to open it on.
    Window(const std::string& title, const Picture* icon, Drawing drawing);

    /// Draws nothing while the window is hidden.
    void show(const DrawList& list);
    void hide() { SDL_HideWindow(window_.get()); }
    Display& display() { return *display_; }
    /// In the units of mouse events, which on a dense screen are larger than pixels.
    Viewport viewport() const;

private:
    /// SDL itself, which must end after all that it made.
    struct Library {
        Library();
        ~Library() { SDL_Quit(); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
    };

    Library library_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<Display> display_;
};

} // namespace platform::sdl
