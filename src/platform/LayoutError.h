#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A fault in a layout, or code asking a layout for what it does not have.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    LayoutError(std::string_view file, int line, const std::string& problem)
        : std::runtime_error(std::string(file) + ":" + std::to_string(line) + ": " + problem) {}
};

} // namespace platform
