/*
 * Decodes a form-encoded request body and hands out its variables in checked form. The constructor
 * splits and decodes the whole body once, so a broken pair anywhere turns the request down before
 * a rule sees it. Lookups then throw a rejection that names the variable when it is missing or
 * unfit, so callers use what they get without testing for absence.
 */
#include "backend/Form.h"

#include "backend/Rejection.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace backend {
namespace {

[[noreturn]] void rejectForm() {
    throw Rejection{Status::BadRequest, "Malformed form"};
}

// Succeeds only if the number takes up the entire text. from_chars accepts no leading space or
// plus sign, and an empty text or an overflow comes back as an error.
template <class Number>
bool parseWhole(std::string_view text, Number& number, int base) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    return error == std::errc() && stop == end;
}

bool isUtf8(std::string_view text) {
    // The smallest character that needs each length. A smaller one was encoded too long: C0 80
    // decodes to 0, which is below 0x80, and is refused.
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length in bytes: none for ASCII, three for E2. A single
        // one marks a continuation byte, which cannot start a character.
        const int length = std::countl_one(lead);
        if (length == 0) {
            continue;
        }
        if (length == 1 || length > 4) {
            return false;
        }
        // Keeps the lead byte's payload, to which each further byte adds six bits: E2 82 AC goes
        // from 2 to 0x82 to 0x20AC.
        char32_t character = lead & (0x7f >> length);
        for (int taken = 1; taken < length; ++taken, ++at) {
            if (at == text.size() || (text[at] & 0xc0) != 0x80) {
                return false;
            }
            character = character << 6 | (text[at] & 0x3f);
        }
        const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
        if (character < smallestOfLength[length] || character > 0x10ffff || isSurrogate) {
            return false;
        }
    }
    return true;
}

std::string decode(std::string_view encoded) {
    std::string text;
    text.reserve(encoded.size());
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        if (encoded[at] != '%') {
            text += encoded[at] == '+' ? ' ' : encoded[at];
            continue;
        }
        // Near the end substr gives fewer than two characters, which the size check refuses.
        const std::string_view digits = encoded.substr(at + 1, 2);
        unsigned char byte = 0;
        if (digits.size() != 2 || !parseWhole(digits, byte, 16)) {
            rejectForm();
        }
        text += static_cast<char>(byte);
        at += 2;
    }
    // Checked only after decoding, because escapes can spell out the bytes of a character one by
    // one.
    if (!isUtf8(text)) {
        rejectForm();
    }
    return text;
}

} // namespace

std::optional<std::int64_t> parseNumber(std::string_view text, Range range) {
    std::int64_t number = 0;
    if (!parseWhole(text, number, 10) || number < range.min || number > range.max) {
        return std::nullopt;
    }
    return number;
}

bool isDigits(std::string_view text, Range length) {
    return std::ssize(text) >= length.min && std::ssize(text) <= length.max &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

void rejectVariable(std::string_view name) {
    throw Rejection{Status::BadRequest, "Missing or invalid: " + std::string(name)};
}

Form::Form(std::string_view body) {
    while (!body.empty()) {
        const std::string_view pair = body.substr(0, body.find('&'));
        // The last pair has no & behind it, so the length is capped: of a=1&b=2 first 4 characters
        // go, then 3 rather than 4.
        body.remove_prefix(std::min(pair.size() + 1, body.size()));
        const std::size_t equals = pair.find('=');
        // Only the first equals sign divides, so a value may contain more. Names are compared once
        // decoded, and a repeated one is refused rather than overwritten.
        if (equals == std::string_view::npos ||
            !variables_.emplace(decode(pair.substr(0, equals)), decode(pair.substr(equals + 1))).second) {
            rejectForm();
        }
    }
}

const std::string& Form::text(std::string_view name) const {
    const auto found = variables_.find(name);
    if (found == variables_.end()) {
        rejectVariable(name);
    }
    return found->second;
}

std::int64_t Form::number(std::string_view name, Range range) const {
    const std::optional<std::int64_t> number = parseNumber(text(name), range);
    if (!number) {
        rejectVariable(name);
    }
    return *number;
}

} // namespace backend
