#pragma once

#include "platform/Element.h"
#include "platform/Timer.h"

#include <functional>

namespace game {

/// A button that steps once when tapped, and again and again once it has been held for a second.
class HoldButton {
public:
    /// `repeat` says whether a further step is possible.
    HoldButton(platform::Element& button, platform::Element::Handler step, std::function<bool()> repeat);

    /// Lifting the finger, anywhere, does this too.
    void stop();

private:
    platform::Timer delay_;
    platform::Timer repetition_;
};

} // namespace game
