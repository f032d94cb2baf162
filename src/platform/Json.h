#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A JSON value that is safe to pick apart: whatever is missing reads as null.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool value) : value_(value) {}
    Json(int value) : value_(std::int64_t{value}) {}
    Json(std::int64_t value) : value_(value) {}
    Json(double value) : value_(value) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(Array value) : value_(std::move(value)) {}
    Json(Object value) : value_(std::move(value)) {}

    /// Nothing when the text is not JSON or is nested absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    /// On one line.
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    /// Each is null when the value is of another type.
    const bool* boolean() const { return std::get_if<bool>(&value_); }
    const std::string* string() const { return std::get_if<std::string>(&value_); }
    const Array* array() const { return std::get_if<Array>(&value_); }
    const Object* object() const { return std::get_if<Object>(&value_); }
    /// A whole number, given as a number or as a decimal text.
    std::optional<std::int64_t> integer() const;
    /// A text, or a whole number as its decimal text.
    std::optional<std::string> text() const;

    const Json& operator[](std::string_view member) const;
    const Json& operator[](std::size_t index) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

} // namespace platform
