/*
 * Swallows one kind of X error, BadWindow in reply to SendEvent, and hands the others to the
 * handler found at installation.
 */
#include "platform/sdl/XErrors.h"

#ifdef QUORVEL_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {

XErrorHandler xlibHandler = nullptr;

int bearVanishedWindow(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        return 0;
    }
    return xlibHandler(display, error);
}

} // namespace
#endif

namespace platform::sdl {

void bearMessagesToVanishedWindows() {
#ifdef QUORVEL_X11
    // A second installation would return bearVanishedWindow itself, which would then call itself
    // without end.
    if (xlibHandler == nullptr) {
        xlibHandler = XSetErrorHandler(&bearVanishedWindow);
    }
#endif
}

} // namespace platform::sdl
