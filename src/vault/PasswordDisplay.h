#pragma once

#include "platform/Element.h"

#include <string_view>

namespace game {

/// Centres the `length` places that a password uses, of four that stand `pitch` apart, by moving their group. A
/// negative pitch is for a password that uses the last places and not the first.
inline void centrePlaces(platform::Element& places, int length, float pitch) {
    places.setX(static_cast<float>(4 - length) * pitch / 2);
}

/// Gives a page's `password-display` piece one well for each digit.
inline void fitDisplay(platform::Element& page, std::string_view field, int length) {
    constexpr float wellPitch = 60;
    page.at("mc_wells").gotoAndStop(length);
    centrePlaces(page.at(field), length, -wellPitch);
}

} // namespace game
