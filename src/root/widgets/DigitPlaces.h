#pragma once

#include "platform/Element.h"

#include <string>
#include <string_view>

namespace game {

/// Writes on a `digit-places` piece from its first place on, hides the places left over and centres the rest.
void showDigits(platform::Element& places, std::string_view digits);

inline void showDigits(platform::Element& places, long long number) {
    showDigits(places, std::to_string(number));
}

} // namespace game
