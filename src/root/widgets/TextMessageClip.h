#pragma once

#include "platform/Element.h"

#include <string_view>

namespace game {

/// A short message that slides over a screen once: the `sliding-message` piece.
class TextMessageClip {
public:
    explicit TextMessageClip(platform::Element& clip) : clip_(clip) {}

    /// `then` runs a second later, while the words are still there to be read.
    void show(std::string_view text, platform::Element::Handler then = {});
    /// Takes the message away without running what was to follow it.
    void hide() { clip_.gotoAndStop(1); }

private:
    platform::Element& clip_;
};

} // namespace game
