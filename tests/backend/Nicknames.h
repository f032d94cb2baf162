#pragma once

#include "protocol/Nickname.h"

/// Nicknames as the server and the account screen must both judge them.
namespace nicknames {

using enum protocol::NicknameLook;

struct Case {
    const char* nickname;
    protocol::NicknameLook look;
    const char* what;
};

inline constexpr Case judged[] = {
    {"Ann", Readable, "Latin letters"},
    {"광부 김씨", Readable, "Hangul with a blank between"},
    {"ㅋㅋ 7", Readable, "Hangul jamo and a digit"},
    {"Miner 42", Readable, "letters and digits"},
    {" Bo ", Readable, "blanks around a name"},
    {"Zoe\u0308 Zoë", Readable, "a mark on a letter"},
    {"\u26cf\ufe0f 광부", Readable, "an emoji with its presentation selector"},
    {"\U0001F468\u200d\U0001F469\u200d\U0001F467\u200d\U0001F466", Readable, "a family emoji"},
    {"\U0001F469\U0001F3FD\u200d\U0001F527", Readable, "a joined emoji with a skin tone"},
    {"\U0001F1F0\U0001F1F7 Kim", Readable, "a national flag"},
    // A region's flag is a black flag, the tags of its code ("gbsct" for Scotland) and a cancel tag.
    {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F Scot", Readable, "a region's flag"},
    {"\U0001F3F4 Bo", Readable, "a black flag"},

    {" \u3000\u3164", Blank, "blanks and the Hangul filler"},
    {"\u2800", Blank, "the blank of braille"},
    {"\u2800\u2800\u2800", Blank, "blanks of braille"},
    {"\u0301", Blank, "a mark alone"},
    {" \u0301\u20dd\u0489", Blank, "marks on a blank"},
    {"\U0001D159", Blank, "the null notehead"},
    {"\ufffc\ufffc", Blank, "object replacement characters"},
    {"\ufe0f\u115f\u1160", Blank, "a variation selector and the conjoining fillers"},

    {"Ann\u2028Bo", Hidden, "a line separator in a name"},
    {"Ann\u2029", Hidden, "a paragraph separator"},
    {"\u2028", Hidden, "a line separator alone"},
    {"Ann\u200b", Hidden, "a zero-width space"},
    {"Ann\ufeff", Hidden, "a byte order mark"},
    {"\u202eBo", Hidden, "a direction override"},
    {"Di\u2066", Hidden, "a direction isolate"},
    {"Cy\xc2\x85", Hidden, "a control"},
    {"\uffff", Hidden, "a noncharacter"},
    {"a\u200db", Hidden, "a joiner between letters"},
    // A region's flag is a black flag, the tags of its code ("gbsct" for Scotland) and a cancel tag.
    {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074", Hidden, "a region's tags without the cancel tag"},
    {"\U0001F3F4\U000E0068\U000E0069 Bo", Hidden, "hidden text after a black flag"},
    {"\U0001F3F4\U000E0047\U000E0042\U000E007F", Hidden, "tags that are no region's code"},
    {"\U0001F3F4\U000E007F", Hidden, "a cancel tag alone"},
    {"Bo\U000E0067\U000E0062\U000E007F", Hidden, "tags after a letter"},
};

} // namespace nicknames
