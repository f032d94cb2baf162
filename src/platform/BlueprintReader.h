#pragma once

#include "platform/Blueprint.h"
#include "platform/Layouts.h"

namespace platform {

/// False for `<state>` and `<key>`, which describe the element that they stand in.
bool isElement(const LayoutNode& node);

/// What an expanded tag says of its element. `clip` is the nearest clip above it, if any.
Blueprint readBlueprint(const LayoutNode& node, const Blueprint* clip, Pictures& pictures);

} // namespace platform
