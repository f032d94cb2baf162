#pragma once

#include "platform/Geometry.h"
#include "platform/Layouts.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// Reads the attributes of one layout tag; every fault is a `LayoutError` at the tag's line.
class Attributes {
public:
    explicit Attributes(const LayoutNode& node) : node_(node) {}

    /// Null for an attribute that is missing or empty.
    const std::string* find(std::string_view name);
    std::string text(std::string_view name);
    float number(std::string_view name, float fallback);
    int whole(std::string_view name, int fallback);
    bool flag(std::string_view name, bool fallback = false);
    /// "#rrggbb" or "#rrggbbaa".
    Colour colour(std::string_view name, Colour fallback);

    /// The value of the choice named; the first choice is the default.
    template <typename Value>
    Value choice(std::string_view name, std::initializer_list<std::pair<std::string_view, Value>> choices) {
        const std::string* given = find(name);
        for (const auto& [word, value] : choices) {
            if (given == nullptr || *given == word) {
                return value;
            }
        }
        fail(std::string(name) + " cannot be \"" + *given + "\"");
    }

    float numberIn(std::string_view text) const;
    /// Fails for an attribute that nothing has asked for, which is most likely a slip of the pen.
    void refuseUnread() const;
    [[noreturn]] void fail(const std::string& problem) const;

private:
    const LayoutNode& node_;
    /// One bit for each attribute.
    std::uint64_t read_ = 0;
};

} // namespace platform
