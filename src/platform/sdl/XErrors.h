#pragma once

namespace platform::sdl {

/// Under X, keeps an app that closes its window from dying of a message that SDL sent that window just before.
///
/// SDL wakes its own wait for events by sending its window a message through a second connection to the X server.
/// The server may carry out that message only after the window is gone, and the error comes back as SDL closes that
/// connection at its end. Xlib's own answer would end the program there, with status 1. Comes before SDL starts, whose
/// handler passes on every error to this one, and which hands the errors of its end back to it.
void bearMessagesToVanishedWindows();

} // namespace platform::sdl
