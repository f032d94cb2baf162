#pragma once

#include "platform/Geometry.h"
#include "platform/Pictures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// How words are set in their box: they wrap, then shrink until they fit, and are never cut off.
struct TextStyle {
    enum class Align : std::uint8_t { Start, Centre, End };

    float size = 18;
    Colour colour;
    Colour outlineColour;
    /// In stage pixels at `size`; 0 for none.
    float outline = 0;
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;
    /// False keeps the words on one line, so that they only shrink.
    bool wrap = true;
};

/// The words of a text element or an entry field.
struct TextBlock {
    std::string text;
    /// The syllable being composed, shown underlined after the text.
    std::string composing;
    TextStyle style;
};

/// One thing to draw. Equal commands draw equal pixels, so a renderer finds what changed by comparing two lists.
struct DrawCommand {
    enum class Kind : std::uint8_t { Picture, Fill, Text };

    Kind kind = Kind::Fill;
    /// From the element's coordinates, in which `box` lies, to the stage's.
    Transform transform;
    Rect box;
    /// Nothing is drawn outside this rectangle of the stage.
    Rect clip;
    float opacity = 1;
    /// The scale that the layout gives the element, leaving out animation: the scale to rasterise at.
    float restingScale = 1;
    /// The colour of a fill; multiplies the colours of a picture or a text.
    Colour colour;
    const Picture* picture = nullptr;
    /// Valid until the tree next changes; `textKey` is a hash of all of it.
    const TextBlock* text = nullptr;
    std::uint64_t textKey = 0;
    /// Whether a caret shows after the text.
    bool caret = false;

    bool operator==(const DrawCommand&) const = default;
};

/// The stage from back to front.
using DrawList = std::vector<DrawCommand>;

} // namespace platform
