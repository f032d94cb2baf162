/*
 * Turns the raw attribute strings of one tag into typed values and remembers which were asked for.
 * The readers that take a name look it up through find, which sets the read mark, so refuseUnread
 * belongs after the last of them; called earlier it would reject valid attributes.
 */
#include "platform/Attributes.h"

#include "platform/Formula.h"
#include "platform/LayoutError.h"

#include <charconv>

namespace platform {
namespace {

// Shifting by 64 or more is undefined, so attributes past the 64th get no bit and refuseUnread
// rejects them.
std::uint64_t bit(std::size_t index) {
    return index < 64 ? std::uint64_t{1} << index : 0;
}

} // namespace

const std::string* Attributes::find(std::string_view name) {
    for (std::size_t i = 0; i < node_.attributes.size(); ++i) {
        if (const auto& [known, value] = node_.attributes[i]; known == name) {
            // An empty value counts as read too, though the caller is told there is none.
            read_ |= bit(i);
            return value.empty() ? nullptr : &value;
        }
    }
    return nullptr;
}

std::string Attributes::text(std::string_view name) {
    const std::string* value = find(name);
    return value == nullptr ? "" : *value;
}

float Attributes::numberIn(std::string_view text) const try {
    return static_cast<float>(toNumber(text));
} catch (const std::invalid_argument& fault) {
    fail(fault.what());
}

float Attributes::number(std::string_view name, float fallback) {
    const std::string* value = find(name);
    return value == nullptr ? fallback : numberIn(*value);
}

int Attributes::whole(std::string_view name, int fallback) {
    // The fraction is cut off, so "2.7" reads as 2.
    return static_cast<int>(number(name, static_cast<float>(fallback)));
}

bool Attributes::flag(std::string_view name, bool fallback) {
    const std::string* value = find(name);
    return value == nullptr ? fallback : isTrue(*value);
}

Colour Attributes::colour(std::string_view name, Colour fallback) {
    const std::string* value = find(name);
    if (value == nullptr) {
        return fallback;
    }
    // A colour without alpha becomes opaque: "#ff8000" turns into "#ff8000ff".
    const std::string digits = value->size() == 7 ? *value + "ff" : *value;
    const char* end = digits.data() + digits.size();
    std::uint32_t bits = 0;
    // Parsing must reach the end, so "#12g45678" fails at the g.
    if (digits.size() != 9 || digits.front() != '#' || std::from_chars(digits.data() + 1, end, bits, 16).ptr != end) {
        fail("\"" + *value + "\" is not a colour");
    }
    const auto byte = [bits](unsigned shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

void Attributes::refuseUnread() const {
    for (std::size_t i = 0; i < node_.attributes.size(); ++i) {
        if ((read_ & bit(i)) == 0) {
            fail("<" + node_.tag + "> has no attribute " + node_.attributes[i].first);
        }
    }
}

void Attributes::fail(const std::string& problem) const {
    throw LayoutError(node_.file, node_.line, problem);
}

} // namespace platform
