#pragma once

#include "platform/Geometry.h"
#include "platform/sdl/Viewport.h"

#include <SDL.h>

#include <optional>
#include <utility>

namespace platform {
class Element;
class HouseAds;
class Stage;
} // namespace platform

namespace platform::sdl {

/// Passes SDL's touches, mouse, keys and typing on to the stage.
class Input {
public:
    Input(Stage& stage, HouseAds& ads) : stage_(stage), ads_(ads) {}

    void handle(const SDL_Event& event, Viewport viewport);
    /// Ends the touch under way, whose release the app will not hear of.
    void cancelTouch();
    /// Shows the on-screen keyboard and the input method while an entry field has the focus.
    void followFocus(Viewport viewport);

private:
    enum class Phase { Press, Move, Release };
    /// A touch screen and a finger on it.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    void touch(Pointer pointer, Phase phase, Point point);
    void pressKey(const SDL_KeyboardEvent& event);

    Stage& stage_;
    HouseAds& ads_;
    /// The first to come down is the finger until it lifts.
    std::optional<Pointer> pointer_;
    const Element* typingIn_ = nullptr;
};

} // namespace platform::sdl
