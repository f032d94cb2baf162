#pragma once

namespace platform::sdl {

/// Under X, keeps an app that closes its window from dying of a message that SDL sent that window just before.
///
/// SDL wakes its own wait for events by sending its window a message through a second connection to the X server.
/// The server may carry out that message only after the window is gone, and the error comes back as SDL closes that
/// connection at its end, where Xlib's own handler would end the program with status 1. Call this before SDL starts:
/// SDL's handler passes every error on to the one that it found, and puts that one back before it closes.
void bearMessagesToVanishedWindows();

} // namespace platform::sdl
