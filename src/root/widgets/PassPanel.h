#pragma once

#include "economy/Countdowns.h"
#include "platform/Element.h"

namespace game {

/// Draws a `pass-panel` piece: the time left while the pass runs, and otherwise nothing.
void showPass(const GameRoot& root, platform::Element& panel, Pass which);

} // namespace game
