#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Whether other players would read a nickname as it is. The account screen and the server judge it alike.
namespace protocol {

enum class NicknameLook {
    /// Something shows: letters, digits, signs or emoji, with blanks between them if need be.
    Readable,
    /// Nothing shows but blanks and characters that are drawn as nothing.
    Blank,
    /// It holds what no player should see in a name: a control, a format or direction character, a noncharacter, or
    /// bytes that are no UTF-8.
    Hidden,
};

namespace characters {

/// The code points from `first` to `last`, both included.
struct Span {
    char32_t first;
    char32_t last;
};

/// Controls and format characters, the latter including the direction marks and overrides and the byte order mark.
inline constexpr Span hidden[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

/// Blanks, and the characters that are drawn as nothing where they stand alone, such as the Hangul fillers and the
/// variation selectors.
inline constexpr Span blank[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x034F, 0x034F}, {0x115F, 0x1160}, {0x1680, 0x1680},   {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F},   {0x3000, 0x3000},
    {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0xE0000, 0xE0FFF},
};

/// The pictures that the zero-width joiner may bind into one emoji.
inline constexpr Span pictures[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122}, {0x2139, 0x2139},
    {0x2194, 0x21AA}, {0x231A, 0x23FF}, {0x24C2, 0x24C2}, {0x25AA, 0x25FE}, {0x2600, 0x27BF}, {0x2934, 0x2935},
    {0x2B05, 0x2B55}, {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3297}, {0x3299, 0x3299}, {0x1F000, 0x1FAFF},
};

inline constexpr char32_t zeroWidthJoiner = 0x200D;
inline constexpr char32_t emojiPresentation = 0xFE0F;
/// A black flag followed by tag characters and a cancel tag is the flag of a region, such as Scotland's.
inline constexpr char32_t blackFlag = 0x1F3F4;
inline constexpr Span tags{0xE0020, 0xE007F};

/// Whether the spans rise without overlapping, as a search needs.
constexpr bool ordered(std::span<const Span> spans) {
    return std::ranges::adjacent_find(spans, [](Span one, Span next) {
               return one.first > one.last || one.last >= next.first;
           }) == spans.end();
}
static_assert(ordered(hidden) && ordered(blank) && ordered(pictures));

constexpr bool within(std::span<const Span> spans, char32_t code) {
    const auto found = std::ranges::lower_bound(spans, code, {}, &Span::last);
    return found != spans.end() && found->first <= code;
}

constexpr bool isTag(char32_t code) {
    return code >= tags.first && code <= tags.last;
}

constexpr bool isNoncharacter(char32_t code) {
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

/// The code points of UTF-8 text; none at all when it is not UTF-8 (overlong forms and surrogates included).
inline std::optional<std::u32string> decode(std::string_view text) {
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        if (length == 0 || at + length > text.size()) {
            return std::nullopt;
        }
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if ((byte & 0xC0) != 0x80) {
                return std::nullopt;
            }
            code = (code << 6) | (byte & 0x3F);
        }
        const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < shortest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return std::nullopt;
        }
        codes += code;
        at += length;
    }
    return codes;
}

/// Whether the hidden character at `at` is part of an emoji: a joiner between two pictures, or a tag of a flag.
inline bool bindsAnEmoji(const std::u32string& codes, std::size_t at) {
    const char32_t code = codes[at];
    const char32_t before = at > 0 ? codes[at - 1] : 0;
    if (code == zeroWidthJoiner) {
        return at + 1 < codes.size() && (before == emojiPresentation || within(pictures, before)) &&
               within(pictures, codes[at + 1]);
    }
    return isTag(code) && (before == blackFlag || (isTag(before) && before != tags.last));
}

} // namespace characters

inline NicknameLook nicknameLook(std::string_view text) {
    using namespace characters;
    const std::optional<std::u32string> codes = decode(text);
    if (!codes) {
        return NicknameLook::Hidden;
    }
    bool shows = false;
    for (std::size_t at = 0; at < codes->size(); ++at) {
        const char32_t code = (*codes)[at];
        if (isNoncharacter(code) || (within(hidden, code) && !bindsAnEmoji(*codes, at))) {
            return NicknameLook::Hidden;
        }
        shows = shows || !(within(hidden, code) || within(blank, code));
    }
    return shows ? NicknameLook::Readable : NicknameLook::Blank;
}

} // namespace protocol
