#pragma once

#include "platform/Stage.h"

#include <string>
#include <vector>

namespace support {

/// One sentence for each text on the stage that is too small to read and each control too small to touch.
std::vector<std::string> legibilityFaults(platform::Stage& stage);

} // namespace support
