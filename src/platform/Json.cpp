/*
 * Text becomes a Json in two steps: the nlohmann library parses it under a depth limit, and a
 * recursive conversion copies the result into the variant that Json holds. Writing goes the other
 * way through a visitor, which joins arrays and objects itself and leaves scalars to the library.
 * Readers answer a wrong type, an absent member or an index past the end with an empty optional or
 * the shared null, so that lookups can be chained without checks.
 */
#include "platform/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

using Document = nlohmann::ordered_json;

constexpr int deepestNesting = 64;
// Both lookups return a reference to this one when they find nothing, so it has to outlive the
// call.
const Json null;

Json convert(const Document& document) {
    switch (document.type()) {
    case Document::value_t::boolean: return document.get<bool>();
    case Document::value_t::number_unsigned:
        // A number above 9223372036854775807 does not fit the signed type and becomes a double,
        // which may round it; 5 falls through and stays whole.
        if (document.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
            return document.get<double>();
        }
        [[fallthrough]];
    case Document::value_t::number_integer: return document.get<std::int64_t>();
    case Document::value_t::number_float: return document.get<double>();
    case Document::value_t::string: return document.get<std::string>();
    case Document::value_t::array: {
        Json::Array array;
        for (const Document& entry : document) {
            array.push_back(convert(entry));
        }
        return array;
    }
    case Document::value_t::object: {
        Json::Object object;
        for (const auto& member : document.items()) {
            object.emplace_back(member.key(), convert(member.value()));
        }
        return object;
    }
    default: return {};
    }
}

std::string dumped(const Document& scalar) {
    // Invalid UTF-8 in a string is written as U+FFFD; the library's default would be to throw.
    return scalar.dump(-1, ' ', false, Document::error_handler_t::replace);
}

/// Writes each type of value as JSON text.
struct Writer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const auto& scalar) const { return dumped(scalar); }

    std::string operator()(const Json::Array& array) const {
        std::string text;
        for (const Json& entry : array) {
            // A value writes at least one character, so an empty text marks the first entry, which
            // takes no comma.
            text += (text.empty() ? "" : ",") + entry.dump();
        }
        return '[' + text + ']';
    }

    std::string operator()(const Json::Object& object) const {
        std::string text;
        for (const auto& [name, value] : object) {
            text += (text.empty() ? "" : ",") + dumped(name) + ':' + value.dump();
        }
        return '{' + text + '}';
    }
};

} // namespace

std::optional<Json> Json::parse(std::string_view text) {
    bool tooDeep = false;
    // Returning false drops just the value at hand, so the flag must remember it; else a text
    // nested too deeply would come back with a hole in it. The limit also bounds the recursion of
    // convert.
    const auto watchDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        tooDeep = tooDeep || depth > deepestNesting;
        return !tooDeep;
    };
    // With false as the last argument a malformed text gives a discarded document and no
    // exception.
    const Document document = Document::parse(text, watchDepth, false);
    if (tooDeep || document.is_discarded()) {
        return std::nullopt;
    }
    return convert(document);
}

std::string Json::dump() const {
    return std::visit(Writer{}, value_);
}

std::optional<std::int64_t> Json::integer() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) {
        return *whole;
    }
    // 3.0 gives 3, while 3.5 fails the trunc test. Below 2^53 a double holds whole numbers
    // exactly, so the cast cannot overflow; NaN and infinity fail one of the comparisons.
    if (const auto* real = std::get_if<double>(&value_);
        real && std::trunc(*real) == *real && std::abs(*real) < 0x1p53) {
        return static_cast<std::int64_t>(*real);
    }
    if (const std::string* digits = string()) {
        std::int64_t number = 0;
        const char* end = digits->data() + digits->size();
        const auto [stop, error] = std::from_chars(digits->data(), end, number);
        // The digits must fill the string: "-7" is a number, but "42a", "+7", " 7" and "" are not,
        // nor is one that overflows 64 bits.
        if (error == std::errc{} && stop == end) {
            return number;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Json::text() const {
    if (const std::string* words = string()) {
        return *words;
    }
    // Strings were answered above, so "007" keeps its zeros and does not become "7".
    if (const auto number = integer()) {
        return std::to_string(*number);
    }
    return std::nullopt;
}

const Json& Json::operator[](std::string_view member) const {
    if (const Object* members = object()) {
        for (const auto& [name, value] : *members) {
            if (name == member) {
                return value;
            }
        }
    }
    return null;
}

const Json& Json::operator[](std::size_t index) const {
    const Array* entries = array();
    return entries && index < entries->size() ? (*entries)[index] : null;
}

} // namespace platform
