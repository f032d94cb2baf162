#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Whether other players would read a nickname as it is, and what it looks like. The account screen and the server
/// judge it alike.
namespace protocol {

enum class NicknameLook {
    /// Something shows: letters, digits, signs or emoji, with blanks between them if need be.
    Readable,
    /// Nothing shows but blanks, characters that are drawn as nothing and marks with nothing to stand on.
    Blank,
    /// It holds what no player should see in a name: a control, a format or direction character, a line or paragraph
    /// separator, tags outside a region's flag, a noncharacter, or bytes that are no UTF-8.
    Hidden,
};

namespace characters {

/// The code points from `first` to `last`, both included.
struct Span {
    char32_t first;
    char32_t last;
};

/// Controls, format characters and the line and paragraph separators. The format characters include the direction
/// marks and overrides, the byte order mark and the tags.
inline constexpr Span hidden[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

/// The blanks: characters that take room and show nothing in it, such as the spaces, the blank of braille and the
/// Hangul fillers.
inline constexpr Span spaces[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A}, {0x202F, 0x202F},
    {0x205F, 0x205F}, {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0},
};

/// The characters that are drawn as nothing where they stand alone, such as the conjoining Hangul fillers, the
/// variation selectors, the object replacement character and the null notehead.
inline constexpr Span invisible[] = {
    {0x034F, 0x034F}, {0x115F, 0x1160}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0xFE00, 0xFE0F},
    {0xFFF0, 0xFFF8}, {0xFFFC, 0xFFFC}, {0x1D159, 0x1D159}, {0xE0000, 0xE0FFF},
};

/// The combining marks of every script, with the unassigned code points between them. A mark shows only on the
/// character before it.
inline constexpr Span marks[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF},   {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F},   {0x0670, 0x0670},
    {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8},   {0x06EA, 0x06ED},   {0x0711, 0x0711},
    {0x0730, 0x074A},   {0x07A6, 0x07B0},   {0x07EB, 0x07F3},   {0x07FD, 0x07FD},   {0x0816, 0x0819},
    {0x081B, 0x0823},   {0x0825, 0x0827},   {0x0829, 0x082D},   {0x0859, 0x085B},   {0x0898, 0x089F},
    {0x08CA, 0x08E1},   {0x08E3, 0x0903},   {0x093A, 0x093C},   {0x093E, 0x094F},   {0x0951, 0x0957},
    {0x0962, 0x0963},   {0x0981, 0x0983},   {0x09BC, 0x09BC},   {0x09BE, 0x09CD},   {0x09D7, 0x09D7},
    {0x09E2, 0x09E3},   {0x09FE, 0x0A03},   {0x0A3C, 0x0A51},   {0x0A70, 0x0A71},   {0x0A75, 0x0A75},
    {0x0A81, 0x0A83},   {0x0ABC, 0x0ABC},   {0x0ABE, 0x0ACD},   {0x0AE2, 0x0AE3},   {0x0AFA, 0x0B03},
    {0x0B3C, 0x0B3C},   {0x0B3E, 0x0B57},   {0x0B62, 0x0B63},   {0x0B82, 0x0B82},   {0x0BBE, 0x0BCD},
    {0x0BD7, 0x0BD7},   {0x0C00, 0x0C04},   {0x0C3C, 0x0C3C},   {0x0C3E, 0x0C56},   {0x0C62, 0x0C63},
    {0x0C81, 0x0C83},   {0x0CBC, 0x0CBC},   {0x0CBE, 0x0CD6},   {0x0CE2, 0x0CE3},   {0x0D00, 0x0D03},
    {0x0D3B, 0x0D3C},   {0x0D3E, 0x0D4D},   {0x0D57, 0x0D57},   {0x0D62, 0x0D63},   {0x0D81, 0x0D83},
    {0x0DCA, 0x0DDF},   {0x0DF2, 0x0DF3},   {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},
    {0x0EB1, 0x0EB1},   {0x0EB4, 0x0EBC},   {0x0EC8, 0x0ECD},   {0x0F18, 0x0F19},   {0x0F35, 0x0F35},
    {0x0F37, 0x0F37},   {0x0F39, 0x0F39},   {0x0F3E, 0x0F3F},   {0x0F71, 0x0F84},   {0x0F86, 0x0F87},
    {0x0F8D, 0x0FBC},   {0x0FC6, 0x0FC6},   {0x102B, 0x103E},   {0x1056, 0x1059},   {0x105E, 0x1060},
    {0x1062, 0x1064},   {0x1067, 0x106D},   {0x1071, 0x1074},   {0x1082, 0x108D},   {0x108F, 0x108F},
    {0x109A, 0x109D},   {0x135D, 0x135F},   {0x1712, 0x1715},   {0x1732, 0x1734},   {0x1752, 0x1753},
    {0x1772, 0x1773},   {0x17B4, 0x17D3},   {0x17DD, 0x17DD},   {0x180B, 0x180D},   {0x180F, 0x180F},
    {0x1885, 0x1886},   {0x18A9, 0x18A9},   {0x1920, 0x193B},   {0x1A17, 0x1A1B},   {0x1A55, 0x1A7F},
    {0x1AB0, 0x1B04},   {0x1B34, 0x1B44},   {0x1B6B, 0x1B73},   {0x1B80, 0x1B82},   {0x1BA1, 0x1BAD},
    {0x1BE6, 0x1BF3},   {0x1C24, 0x1C37},   {0x1CD0, 0x1CD2},   {0x1CD4, 0x1CE8},   {0x1CED, 0x1CED},
    {0x1CF4, 0x1CF4},   {0x1CF7, 0x1CF9},   {0x1DC0, 0x1DFF},   {0x20D0, 0x20F0},   {0x2CEF, 0x2CF1},
    {0x2D7F, 0x2D7F},   {0x2DE0, 0x2DFF},   {0x302A, 0x302F},   {0x3099, 0x309A},   {0xA66F, 0xA672},
    {0xA674, 0xA67D},   {0xA69E, 0xA69F},   {0xA6F0, 0xA6F1},   {0xA802, 0xA802},   {0xA806, 0xA806},
    {0xA80B, 0xA80B},   {0xA823, 0xA827},   {0xA82C, 0xA82C},   {0xA880, 0xA881},   {0xA8B4, 0xA8C5},
    {0xA8E0, 0xA8F1},   {0xA8FF, 0xA8FF},   {0xA926, 0xA92D},   {0xA947, 0xA953},   {0xA980, 0xA983},
    {0xA9B3, 0xA9C0},   {0xA9E5, 0xA9E5},   {0xAA29, 0xAA36},   {0xAA43, 0xAA43},   {0xAA4C, 0xAA4D},
    {0xAA7B, 0xAA7D},   {0xAAB0, 0xAAB0},   {0xAAB2, 0xAAB4},   {0xAAB7, 0xAAB8},   {0xAABE, 0xAABF},
    {0xAAC1, 0xAAC1},   {0xAAEB, 0xAAEF},   {0xAAF5, 0xAAF6},   {0xABE3, 0xABEA},   {0xABEC, 0xABED},
    {0xFB1E, 0xFB1E},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},   {0x101FD, 0x101FD}, {0x102E0, 0x102E0},
    {0x10376, 0x1037A}, {0x10A01, 0x10A0F}, {0x10A38, 0x10A3F}, {0x10AE5, 0x10AE6}, {0x10D24, 0x10D27},
    {0x10EAB, 0x10EAC}, {0x10F46, 0x10F50}, {0x10F82, 0x10F85}, {0x11000, 0x11002}, {0x11038, 0x11046},
    {0x11070, 0x11070}, {0x11073, 0x11074}, {0x1107F, 0x11082}, {0x110B0, 0x110BA}, {0x110C2, 0x110C2},
    {0x11100, 0x11102}, {0x11127, 0x11134}, {0x11145, 0x11146}, {0x11173, 0x11173}, {0x11180, 0x11182},
    {0x111B3, 0x111C0}, {0x111C9, 0x111CC}, {0x111CE, 0x111CF}, {0x1122C, 0x11237}, {0x1123E, 0x1123E},
    {0x112DF, 0x112EA}, {0x11300, 0x11303}, {0x1133B, 0x1133C}, {0x1133E, 0x1134D}, {0x11357, 0x11357},
    {0x11362, 0x11374}, {0x11435, 0x11446}, {0x1145E, 0x1145E}, {0x114B0, 0x114C3}, {0x115AF, 0x115C0},
    {0x115DC, 0x115DD}, {0x11630, 0x11640}, {0x116AB, 0x116B7}, {0x1171D, 0x1172B}, {0x1182C, 0x1183A},
    {0x11930, 0x1193E}, {0x11940, 0x11940}, {0x11942, 0x11943}, {0x119D1, 0x119E0}, {0x119E4, 0x119E4},
    {0x11A01, 0x11A0A}, {0x11A33, 0x11A39}, {0x11A3B, 0x11A3E}, {0x11A47, 0x11A47}, {0x11A51, 0x11A5B},
    {0x11A8A, 0x11A99}, {0x11C2F, 0x11C3F}, {0x11C92, 0x11CB6}, {0x11D31, 0x11D45}, {0x11D47, 0x11D47},
    {0x11D8A, 0x11D97}, {0x11EF3, 0x11EF6}, {0x16AF0, 0x16AF4}, {0x16B30, 0x16B36}, {0x16F4F, 0x16F4F},
    {0x16F51, 0x16F92}, {0x16FE4, 0x16FF1}, {0x1BC9D, 0x1BC9E}, {0x1CF00, 0x1CF46}, {0x1D165, 0x1D169},
    {0x1D16D, 0x1D172}, {0x1D17B, 0x1D182}, {0x1D185, 0x1D18B}, {0x1D1AA, 0x1D1AD}, {0x1D242, 0x1D244},
    {0x1DA00, 0x1DA36}, {0x1DA3B, 0x1DA6C}, {0x1DA75, 0x1DA75}, {0x1DA84, 0x1DA84}, {0x1DA9B, 0x1DAAF},
    {0x1E000, 0x1E02A}, {0x1E130, 0x1E136}, {0x1E2AE, 0x1E2AE}, {0x1E2EC, 0x1E2EF}, {0x1E8D0, 0x1E8D6},
    {0x1E944, 0x1E94A}, {0xE0100, 0xE01EF},
};

/// The pictures that the zero-width joiner may bind into one emoji.
inline constexpr Span pictures[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122}, {0x2139, 0x2139},
    {0x2194, 0x21AA}, {0x231A, 0x23FF}, {0x24C2, 0x24C2}, {0x25AA, 0x25FE}, {0x2600, 0x27BF}, {0x2934, 0x2935},
    {0x2B05, 0x2B55}, {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3297}, {0x3299, 0x3299}, {0x1F000, 0x1FAFF},
};

/// A run of characters that are another way of writing a run of ASCII: `first` looks like `as`, the next like the
/// character after `as`, and so on. These are the fullwidth forms, the mathematical, circled and squared letters and
/// digits, the superscripts and subscripts, the modifier letters, the letterlike symbols and the roman numerals.
struct Lookalike {
    char32_t first;
    char32_t last;
    char as;
};

inline constexpr Lookalike lookalikes[] = {
    {0x00AA, 0x00AA, 'a'},   {0x00B2, 0x00B3, '2'},   {0x00B9, 0x00B9, '1'},   {0x00BA, 0x00BA, 'o'},
    {0x017F, 0x017F, 's'},   {0x02B0, 0x02B0, 'h'},   {0x02B2, 0x02B2, 'j'},   {0x02B3, 0x02B3, 'r'},
    {0x02B7, 0x02B7, 'w'},   {0x02B8, 0x02B8, 'y'},   {0x02E1, 0x02E1, 'l'},   {0x02E2, 0x02E2, 's'},
    {0x02E3, 0x02E3, 'x'},   {0x037E, 0x037E, ';'},   {0x1D2C, 0x1D2C, 'A'},   {0x1D2E, 0x1D2E, 'B'},
    {0x1D30, 0x1D31, 'D'},   {0x1D33, 0x1D3A, 'G'},   {0x1D3C, 0x1D3C, 'O'},   {0x1D3E, 0x1D3E, 'P'},
    {0x1D3F, 0x1D3F, 'R'},   {0x1D40, 0x1D41, 'T'},   {0x1D42, 0x1D42, 'W'},   {0x1D43, 0x1D43, 'a'},
    {0x1D47, 0x1D47, 'b'},   {0x1D48, 0x1D49, 'd'},   {0x1D4D, 0x1D4D, 'g'},   {0x1D4F, 0x1D4F, 'k'},
    {0x1D50, 0x1D50, 'm'},   {0x1D52, 0x1D52, 'o'},   {0x1D56, 0x1D56, 'p'},   {0x1D57, 0x1D58, 't'},
    {0x1D5B, 0x1D5B, 'v'},   {0x1D62, 0x1D62, 'i'},   {0x1D63, 0x1D63, 'r'},   {0x1D64, 0x1D65, 'u'},
    {0x1D9C, 0x1D9C, 'c'},   {0x1DA0, 0x1DA0, 'f'},   {0x1DBB, 0x1DBB, 'z'},   {0x1FEF, 0x1FEF, '`'},
    {0x2024, 0x2024, '.'},   {0x2070, 0x2070, '0'},   {0x2071, 0x2071, 'i'},   {0x2074, 0x2079, '4'},
    {0x207A, 0x207A, '+'},   {0x207C, 0x207C, '='},   {0x207D, 0x207E, '('},   {0x207F, 0x207F, 'n'},
    {0x2080, 0x2089, '0'},   {0x208A, 0x208A, '+'},   {0x208C, 0x208C, '='},   {0x208D, 0x208E, '('},
    {0x2090, 0x2090, 'a'},   {0x2091, 0x2091, 'e'},   {0x2092, 0x2092, 'o'},   {0x2093, 0x2093, 'x'},
    {0x2095, 0x2095, 'h'},   {0x2096, 0x2099, 'k'},   {0x209A, 0x209A, 'p'},   {0x209B, 0x209C, 's'},
    {0x2102, 0x2102, 'C'},   {0x210A, 0x210A, 'g'},   {0x210B, 0x210B, 'H'},   {0x210C, 0x210C, 'H'},
    {0x210D, 0x210D, 'H'},   {0x210E, 0x210E, 'h'},   {0x2110, 0x2110, 'I'},   {0x2111, 0x2111, 'I'},
    {0x2112, 0x2112, 'L'},   {0x2113, 0x2113, 'l'},   {0x2115, 0x2115, 'N'},   {0x2119, 0x211B, 'P'},
    {0x211C, 0x211C, 'R'},   {0x211D, 0x211D, 'R'},   {0x2124, 0x2124, 'Z'},   {0x2128, 0x2128, 'Z'},
    {0x212A, 0x212A, 'K'},   {0x212C, 0x212D, 'B'},   {0x212F, 0x212F, 'e'},   {0x2130, 0x2131, 'E'},
    {0x2133, 0x2133, 'M'},   {0x2134, 0x2134, 'o'},   {0x2139, 0x2139, 'i'},   {0x2145, 0x2145, 'D'},
    {0x2146, 0x2147, 'd'},   {0x2148, 0x2149, 'i'},   {0x2160, 0x2160, 'I'},   {0x2164, 0x2164, 'V'},
    {0x2169, 0x2169, 'X'},   {0x216C, 0x216C, 'L'},   {0x216D, 0x216E, 'C'},   {0x216F, 0x216F, 'M'},
    {0x2170, 0x2170, 'i'},   {0x2174, 0x2174, 'v'},   {0x2179, 0x2179, 'x'},   {0x217C, 0x217C, 'l'},
    {0x217D, 0x217E, 'c'},   {0x217F, 0x217F, 'm'},   {0x2460, 0x2468, '1'},   {0x24B6, 0x24CF, 'A'},
    {0x24D0, 0x24E9, 'a'},   {0x24EA, 0x24EA, '0'},   {0x2C7C, 0x2C7C, 'j'},   {0x2C7D, 0x2C7D, 'V'},
    {0xA7F2, 0xA7F2, 'C'},   {0xA7F3, 0xA7F3, 'F'},   {0xA7F4, 0xA7F4, 'Q'},   {0xFB29, 0xFB29, '+'},
    {0xFE10, 0xFE10, ','},   {0xFE13, 0xFE14, ':'},   {0xFE15, 0xFE15, '!'},   {0xFE16, 0xFE16, '?'},
    {0xFE33, 0xFE33, '_'},   {0xFE34, 0xFE34, '_'},   {0xFE35, 0xFE36, '('},   {0xFE37, 0xFE37, '{'},
    {0xFE38, 0xFE38, '}'},   {0xFE47, 0xFE47, '['},   {0xFE48, 0xFE48, ']'},   {0xFE4D, 0xFE4D, '_'},
    {0xFE4E, 0xFE4E, '_'},   {0xFE4F, 0xFE4F, '_'},   {0xFE50, 0xFE50, ','},   {0xFE52, 0xFE52, '.'},
    {0xFE54, 0xFE54, ';'},   {0xFE55, 0xFE55, ':'},   {0xFE56, 0xFE56, '?'},   {0xFE57, 0xFE57, '!'},
    {0xFE59, 0xFE5A, '('},   {0xFE5B, 0xFE5B, '{'},   {0xFE5C, 0xFE5C, '}'},   {0xFE5F, 0xFE5F, '#'},
    {0xFE60, 0xFE60, '&'},   {0xFE61, 0xFE62, '*'},   {0xFE63, 0xFE63, '-'},   {0xFE64, 0xFE64, '<'},
    {0xFE65, 0xFE65, '>'},   {0xFE66, 0xFE66, '='},   {0xFE68, 0xFE68, '\\'},  {0xFE69, 0xFE6A, '$'},
    {0xFE6B, 0xFE6B, '@'},   {0xFF01, 0xFF5E, '!'},   {0x107A5, 0x107A5, 'q'}, {0x1D400, 0x1D419, 'A'},
    {0x1D41A, 0x1D433, 'a'}, {0x1D434, 0x1D44D, 'A'}, {0x1D44E, 0x1D454, 'a'}, {0x1D456, 0x1D467, 'i'},
    {0x1D468, 0x1D481, 'A'}, {0x1D482, 0x1D49B, 'a'}, {0x1D49C, 0x1D49C, 'A'}, {0x1D49E, 0x1D49F, 'C'},
    {0x1D4A2, 0x1D4A2, 'G'}, {0x1D4A5, 0x1D4A6, 'J'}, {0x1D4A9, 0x1D4AC, 'N'}, {0x1D4AE, 0x1D4B5, 'S'},
    {0x1D4B6, 0x1D4B9, 'a'}, {0x1D4BB, 0x1D4BB, 'f'}, {0x1D4BD, 0x1D4C3, 'h'}, {0x1D4C5, 0x1D4CF, 'p'},
    {0x1D4D0, 0x1D4E9, 'A'}, {0x1D4EA, 0x1D503, 'a'}, {0x1D504, 0x1D505, 'A'}, {0x1D507, 0x1D50A, 'D'},
    {0x1D50D, 0x1D514, 'J'}, {0x1D516, 0x1D51C, 'S'}, {0x1D51E, 0x1D537, 'a'}, {0x1D538, 0x1D539, 'A'},
    {0x1D53B, 0x1D53E, 'D'}, {0x1D540, 0x1D544, 'I'}, {0x1D546, 0x1D546, 'O'}, {0x1D54A, 0x1D550, 'S'},
    {0x1D552, 0x1D56B, 'a'}, {0x1D56C, 0x1D585, 'A'}, {0x1D586, 0x1D59F, 'a'}, {0x1D5A0, 0x1D5B9, 'A'},
    {0x1D5BA, 0x1D5D3, 'a'}, {0x1D5D4, 0x1D5ED, 'A'}, {0x1D5EE, 0x1D607, 'a'}, {0x1D608, 0x1D621, 'A'},
    {0x1D622, 0x1D63B, 'a'}, {0x1D63C, 0x1D655, 'A'}, {0x1D656, 0x1D66F, 'a'}, {0x1D670, 0x1D689, 'A'},
    {0x1D68A, 0x1D6A3, 'a'}, {0x1D7CE, 0x1D7D7, '0'}, {0x1D7D8, 0x1D7E1, '0'}, {0x1D7E2, 0x1D7EB, '0'},
    {0x1D7EC, 0x1D7F5, '0'}, {0x1D7F6, 0x1D7FF, '0'}, {0x1F12B, 0x1F12B, 'C'}, {0x1F12C, 0x1F12C, 'R'},
    {0x1F130, 0x1F149, 'A'}, {0x1FBF0, 0x1FBF9, '0'},
};

/// A character that is another way of writing several ASCII letters, such as the ligatures and the squared units.
struct Ligature {
    char32_t code;
    std::string_view as;
};

inline constexpr Ligature ligatures[] = {
    {0x0132, "IJ"},  {0x0133, "ij"},   {0x01C7, "LJ"},   {0x01C8, "Lj"},  {0x01C9, "lj"},   {0x01CA, "NJ"},
    {0x01CB, "Nj"},  {0x01CC, "nj"},   {0x01F1, "DZ"},   {0x01F2, "Dz"},  {0x01F3, "dz"},   {0x20A8, "Rs"},
    {0x2116, "No"},  {0x2120, "SM"},   {0x2121, "TEL"},  {0x2122, "TM"},  {0x213B, "FAX"},  {0x2161, "II"},
    {0x2162, "III"}, {0x2163, "IV"},   {0x2165, "VI"},   {0x2166, "VII"}, {0x2167, "VIII"}, {0x2168, "IX"},
    {0x216A, "XI"},  {0x216B, "XII"},  {0x2171, "ii"},   {0x2172, "iii"}, {0x2173, "iv"},   {0x2175, "vi"},
    {0x2176, "vii"}, {0x2177, "viii"}, {0x2178, "ix"},   {0x217A, "xi"},  {0x217B, "xii"},  {0x3250, "PTE"},
    {0x32CC, "Hg"},  {0x32CD, "erg"},  {0x32CE, "eV"},   {0x32CF, "LTD"}, {0x3371, "hPa"},  {0x3372, "da"},
    {0x3373, "AU"},  {0x3374, "bar"},  {0x3375, "oV"},   {0x3376, "pc"},  {0x3377, "dm"},   {0x337A, "IU"},
    {0x3380, "pA"},  {0x3381, "nA"},   {0x3383, "mA"},   {0x3384, "kA"},  {0x3385, "KB"},   {0x3386, "MB"},
    {0x3387, "GB"},  {0x3388, "cal"},  {0x3389, "kcal"}, {0x338A, "pF"},  {0x338B, "nF"},   {0x338E, "mg"},
    {0x338F, "kg"},  {0x3390, "Hz"},   {0x3391, "kHz"},  {0x3392, "MHz"}, {0x3393, "GHz"},  {0x3394, "THz"},
    {0x3396, "ml"},  {0x3397, "dl"},   {0x3398, "kl"},   {0x3399, "fm"},  {0x339A, "nm"},   {0x339C, "mm"},
    {0x339D, "cm"},  {0x339E, "km"},   {0x33A9, "Pa"},   {0x33AA, "kPa"}, {0x33AB, "MPa"},  {0x33AC, "GPa"},
    {0x33AD, "rad"}, {0x33B0, "ps"},   {0x33B1, "ns"},   {0x33B3, "ms"},  {0x33B4, "pV"},   {0x33B5, "nV"},
    {0x33B7, "mV"},  {0x33B8, "kV"},   {0x33B9, "MV"},   {0x33BA, "pW"},  {0x33BB, "nW"},   {0x33BD, "mW"},
    {0x33BE, "kW"},  {0x33BF, "MW"},   {0x33C3, "Bq"},   {0x33C4, "cc"},  {0x33C5, "cd"},   {0x33C8, "dB"},
    {0x33C9, "Gy"},  {0x33CA, "ha"},   {0x33CB, "HP"},   {0x33CC, "in"},  {0x33CD, "KK"},   {0x33CE, "KM"},
    {0x33CF, "kt"},  {0x33D0, "lm"},   {0x33D1, "ln"},   {0x33D2, "log"}, {0x33D3, "lx"},   {0x33D4, "mb"},
    {0x33D5, "mil"}, {0x33D6, "mol"},  {0x33D7, "PH"},   {0x33D9, "PPM"}, {0x33DA, "PR"},   {0x33DB, "sr"},
    {0x33DC, "Sv"},  {0x33DD, "Wb"},   {0x33FF, "gal"},  {0xFB00, "ff"},  {0xFB01, "fi"},   {0xFB02, "fl"},
    {0xFB03, "ffi"}, {0xFB04, "ffl"},  {0xFB05, "st"},   {0xFB06, "st"},  {0x1F12D, "CD"},  {0x1F12E, "WZ"},
    {0x1F14A, "HV"}, {0x1F14B, "MV"},  {0x1F14C, "SD"},  {0x1F14D, "SS"}, {0x1F14E, "PPV"}, {0x1F14F, "WC"},
    {0x1F16A, "MC"}, {0x1F16B, "MD"},  {0x1F16C, "MR"},  {0x1F190, "DJ"},
};

inline constexpr char32_t zeroWidthJoiner = 0x200D;
inline constexpr char32_t emojiPresentation = 0xFE0F;
/// A black flag followed by the tags of a region's code and a cancel tag is the flag of that region, such as
/// Scotland's.
inline constexpr char32_t blackFlag = 0x1F3F4;
inline constexpr char32_t cancelTag = 0xE007F;
inline constexpr Span tagDigits{0xE0030, 0xE0039};
inline constexpr Span tagLetters{0xE0061, 0xE007A};

/// Whether the spans rise without overlapping, as a search needs.
template <typename Entry>
constexpr bool ordered(std::span<const Entry> entries) {
    return std::ranges::adjacent_find(entries, [](const Entry& one, const Entry& next) {
               return one.first > one.last || one.last >= next.first;
           }) == entries.end();
}
static_assert(ordered<Span>(hidden) && ordered<Span>(spaces) && ordered<Span>(invisible) && ordered<Span>(marks) &&
              ordered<Span>(pictures) && ordered<Lookalike>(lookalikes));
static_assert(std::ranges::is_sorted(ligatures, {}, &Ligature::code));

/// The entry whose span holds `code`, if there is one.
template <typename Entry>
constexpr const Entry* entryFor(std::span<const Entry> entries, char32_t code) {
    const auto found = std::ranges::lower_bound(entries, code, {}, &Entry::last);
    return found != entries.end() && found->first <= code ? &*found : nullptr;
}

constexpr bool within(std::span<const Span> spans, char32_t code) {
    return entryFor(spans, code) != nullptr;
}

constexpr bool within(Span span, char32_t code) {
    return code >= span.first && code <= span.last;
}

constexpr bool isNoncharacter(char32_t code) {
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

/// Whether the character takes no part in how a name looks, beyond leaving room.
constexpr bool showsNothing(char32_t code) {
    return within(hidden, code) || within(spaces, code) || within(invisible, code) || within(marks, code);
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

/// Whether the joiner at `at` stands between two pictures, binding them into one emoji.
inline bool joinsPictures(const std::u32string& codes, std::size_t at) {
    const char32_t before = at > 0 ? codes[at - 1] : 0;
    return at + 1 < codes.size() && (before == emojiPresentation || within(pictures, before)) &&
           within(pictures, codes[at + 1]);
}

/// Where the black flag at `at` ends: after the cancel tag that closes a region's code, or at once when no tag follows
/// it. Nowhere when tags follow it that are no region's code or that no cancel tag closes, for they would carry text
/// that nobody sees.
inline std::optional<std::size_t> flagEnd(const std::u32string& codes, std::size_t at) {
    std::size_t next = at + 1;
    while (next < codes.size() && (within(tagDigits, codes[next]) || within(tagLetters, codes[next]))) {
        ++next;
    }
    if (next == at + 1) {
        return next;
    }
    return next < codes.size() && codes[next] == cancelTag ? std::optional(next + 1) : std::nullopt;
}

/// A letter of the Latin, Greek or Cyrillic alphabet in small, and any other character as it is.
constexpr char32_t small(char32_t code) {
    const auto from = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    if (from(U'A', U'Z') || (from(0xC0, 0xDE) && code != 0xD7) || (from(0x391, 0x3A9) && code != 0x3A2) ||
        from(0x410, 0x42F)) {
        return code + 0x20;
    }
    return from(0x400, 0x40F) ? code + 0x50 : code;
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
        if (code == blackFlag) {
            const std::optional<std::size_t> end = flagEnd(*codes, at);
            if (!end) {
                return NicknameLook::Hidden;
            }
            shows = true;
            at = *end - 1;
            continue;
        }
        if (isNoncharacter(code) || (within(hidden, code) && !(code == zeroWidthJoiner && joinsPictures(*codes, at)))) {
            return NicknameLook::Hidden;
        }
        shows = shows || !showsNothing(code);
    }
    return shows ? NicknameLook::Readable : NicknameLook::Blank;
}

/// The nickname as it looks, for telling it from a reserved name: letters in small, the ASCII that a lookalike stands
/// for, each Hangul syllable in its jamo, one space for each run of blanks and none at the ends, and nothing for what
/// is drawn as nothing or hidden. Empty for text that is no UTF-8.
inline std::u32string nicknameShape(std::string_view text) {
    using namespace characters;
    constexpr char32_t firstSyllable = 0xAC00;
    constexpr char32_t syllableCount = 11'172;
    constexpr char32_t vowelCount = 21;
    constexpr char32_t finalCount = 28;

    std::u32string shape;
    bool blank = false;
    const auto add = [&](char32_t code) {
        if (blank && !shape.empty()) {
            shape += U' ';
        }
        blank = false;
        shape += small(code);
    };
    for (const char32_t code : decode(text).value_or(U"")) {
        const Lookalike* lookalike = entryFor<Lookalike>(lookalikes, code);
        const auto ligature = std::ranges::lower_bound(ligatures, code, {}, &Ligature::code);
        if (within(spaces, code)) {
            blank = true;
        } else if (within(hidden, code) || within(invisible, code)) {
            continue;
        } else if (code >= firstSyllable && code < firstSyllable + syllableCount) {
            const char32_t index = code - firstSyllable;
            add(0x1100 + index / (vowelCount * finalCount));
            add(0x1161 + index % (vowelCount * finalCount) / finalCount);
            if (index % finalCount != 0) {
                add(0x11A7 + index % finalCount);
            }
        } else if (lookalike) {
            add(static_cast<char32_t>(lookalike->as) + (code - lookalike->first));
        } else if (ligature != std::end(ligatures) && ligature->code == code) {
            std::ranges::for_each(ligature->as, add);
        } else {
            add(code);
        }
    }
    return shape;
}

} // namespace protocol
