#pragma once

#include "drive/Camera.h"
#include "drive/HeadlessApp.h"
#include "drive/VirtualClock.h"
#include "platform/Json.h"

#include <string>

namespace drive {

/// Carries out the commands of `quorvel-drive` on a running game.
class Driver {
public:
    Driver(HeadlessApp& app, VirtualClock& clock, platform::sdl::Viewport shotSize)
        : app_(app), clock_(clock), camera_(app.stage(), shotSize) {}

    /// One line of JSON, without its line feed, for one line of input.
    std::string answer(std::string line);

private:
    platform::Json perform(const std::string& command, const std::string& argument);
    void runFrames(long long count);
    void tap(const std::string& path);

    HeadlessApp& app_;
    VirtualClock& clock_;
    Camera camera_;
};

} // namespace drive
