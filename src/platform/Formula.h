#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The names that the braces of a layout can use: a piece's parameters and the counters of its repetitions.
struct Scope {
    std::vector<std::pair<std::string_view, std::string>> values;
    const Scope* outer = nullptr;

    const std::string* find(std::string_view name) const;
};

/// The text with each `{formula}` replaced by its value. A fault is a `std::invalid_argument`.
std::string expand(std::string_view text, const Scope& scope);

/// A text that is not wholly a number is a `std::invalid_argument`.
double toNumber(std::string_view text);

/// False for the empty text, "0" and "false".
bool isTrue(std::string_view text);

} // namespace platform
