#pragma once

#include "platform/Layouts.h"

#include <string_view>

namespace platform {

/// A piece with its default parameters, written out in full: no pieces, repetitions, conditions, slots or formulas
/// remain in it.
LayoutNode expandPiece(const Layouts& layouts, std::string_view name);

} // namespace platform
