#pragma once

#include "platform/Http.h"

#include <string>
#include <string_view>

namespace platform {

/// The body of a request of type application/x-www-form-urlencoded.
std::string encodeForm(const HttpRequest::Pairs& form);

/// Whether the text is an http or https address with a host, and free of blanks and control characters.
bool isWebAddress(std::string_view text);

} // namespace platform
