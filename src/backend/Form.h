#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// The whole numbers from `min` to `max`, both included.
struct Range {
    std::int64_t min;
    std::int64_t max;
};

/// User numbers, serials and request counts.
inline constexpr Range anyIdentifier{0, std::numeric_limits<std::int64_t>::max()};

/// The number that the whole text spells in decimal, if it lies in the range.
std::optional<std::int64_t> parseNumber(std::string_view text, Range range);

/// Whether the text consists of so many digits.
bool isDigits(std::string_view text, Range length);

/// Throws the Rejection for a variable that is missing or has an impossible value.
[[noreturn]] void rejectVariable(std::string_view name);

/// The variables of a URL-encoded request body. Whatever is missing or malformed is thrown as a Rejection.
class Form {
public:
    explicit Form(std::string_view body);

    /// Always valid UTF-8.
    const std::string& text(std::string_view name) const;
    std::int64_t number(std::string_view name, Range range = anyIdentifier) const;

private:
    std::map<std::string, std::string, std::less<>> variables_;
};

} // namespace backend
