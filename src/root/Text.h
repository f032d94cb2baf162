#pragma once

#include <string_view>

namespace game {

/// A text in both of the game's languages; `GameRoot::say` picks the player's.
struct Text {
    std::string_view ko;
    std::string_view en;
};

} // namespace game
