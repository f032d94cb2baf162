/*
 * Percent-encodes form fields byte by byte and judges addresses by their text alone, without
 * looking anything up.
 */
#include "platform/Web.h"

#include <algorithm>

namespace platform {
namespace {

void appendEscaped(std::string& body, std::string_view text) {
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    for (const char character : text) {
        if (plain.find(character) != std::string_view::npos) {
            body += character;
        } else {
            // Unsigned, since a negative `char` would give a wrong index: the UTF-8 bytes of é
            // become %C3%A9, and a space becomes %20.
            const auto byte = static_cast<unsigned char>(character);
            body += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
        }
    }
}

} // namespace

std::string encodeForm(const HttpRequest::Pairs& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Each pair adds at least its `=`, so the body is empty only before the first one.
        if (!body.empty()) {
            body += '&';
        }
        appendEscaped(body, name);
        body += '=';
        appendEscaped(body, value);
    }
    return body;
}

bool isWebAddress(std::string_view text) {
    if (!text.starts_with("http://") && !text.starts_with("https://")) {
        return false;
    }
    const std::string_view rest = text.substr(text.find(':') + 3);
    return !rest.empty() && rest.front() != '/' &&
           std::ranges::none_of(rest, [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; });
}

} // namespace platform
