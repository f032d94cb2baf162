/*
 * Holds one table of nicknames, each with the verdict it must get and a few words on what makes it
 * special. A test walks the table, submits each nickname and compares the outcome with the
 * verdict. The rows are grouped by verdict, and many sit just on either side of a boundary, such
 * as a joiner inside an emoji, which is readable, and the same joiner between Latin letters, which
 * is hidden. The array is inline and constexpr, so several source files can include it and share
 * one definition.
 */
#pragma once

#include "protocol/Nickname.h"

/// Nicknames as the server and the account screen must both judge them, against the game's reserved nicknames.
namespace nicknames {

using enum protocol::NicknameVerdict;

// The order of the fields matters twice: the rows are filled in by position, and a loop over the
// table unpacks them by position too. The first and last fields have the same type, so swapping
// them would still compile and would submit the descriptions as nicknames. Plain pointers to
// literals keep the type usable in a constexpr array.
struct Case {
    const char* nickname;
    protocol::NicknameVerdict verdict;
    // Printed when a row fails, since the nickname itself may show nothing or look like another
    // row's.
    const char* what;
};

// A subdivision's flag is a black flag, the tags of its code ("gbsct" for Scotland) and a cancel tag.
inline constexpr Case judged[] = {
    {"Ann", Readable, "Latin letters"},
    {"광부 김씨", Readable, "Hangul with a blank between"},
    {"ㅋㅋ 7", Readable, "Hangul jamo and a digit"},
    {"Miner 42", Readable, "letters and digits"},
    {" Bo ", Readable, "blanks around a name"},
    {"Zoe\u0308 Zoë", Readable, "a mark on a letter"},
    {"\u26cf\ufe0f 광부", Readable, "an emoji with its presentation selector"},
    {"1\ufe0f\u20e3 Kim", Readable, "a keycap"},
    {"\U0001F468\u200d\U0001F469\u200d\U0001F467\u200d\U0001F466", Readable, "a family emoji"},
    {"\U0001F469\U0001F3FD\u200d\U0001F527", Readable, "a joined emoji with a skin tone"},
    {"\U0001F1F0\U0001F1F7 Kim", Readable, "a national flag"},
    {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F Scot", Readable, "Scotland's flag"},
    {"\U0001F3F4 Bo", Readable, "a black flag"},
    {"علی\u200cرضا", Readable, "Persian with a non-joiner between letters that would join"},
    {"लक्\u200dष्मी", Readable, "Devanagari with a joiner that makes a half form"},
    {"क्\u200cष", Readable, "Devanagari with a non-joiner that shows the virama"},
    {"葛\U000E0100城", Readable, "an ideograph with its variation selector"},
    {"Quorvel miner!", Readable, "a reserved nickname with more to it"},
    {"Lantern Moles", Readable, "a reserved nickname and a letter"},
    {"Lantern Mule", Readable, "a reserved nickname with another letter"},
    {"Lan tern Mole", Readable, "a reserved nickname with a blank inside a word"},
    {"Lantérn Mole", Readable, "a reserved nickname with an accent"},
    {"랜턴 몰래", Readable, "a reserved nickname and a syllable"},

    {"\u2800", Blank, "the blank of braille"},
    {"\u2800\u2800\u2800", Blank, "blanks of braille"},
    {" \u3000\u2800", Blank, "blanks of several kinds"},
    {"\u0301", Blank, "a mark alone"},
    {" \u0301\u20dd\u0489", Blank, "marks on a blank"},
    {"\U0001D159", Blank, "the null notehead"},
    {"\ufffc\ufffc", Blank, "object replacement characters"},

    {"Ann\u2028Bo", Hidden, "a line separator in a name"},
    {"Ann\u2029", Hidden, "a paragraph separator"},
    {"\u2028", Hidden, "a line separator alone"},
    {"Ann\u200b", Hidden, "a zero-width space"},
    {"Ann\ufeff", Hidden, "a byte order mark"},
    {"\u202eBo", Hidden, "a direction override"},
    {"Di\u2066", Hidden, "a direction isolate"},
    {"Cy\xc2\x85", Hidden, "a control"},
    {"\uffff", Hidden, "a noncharacter"},
    {"\u2065", Hidden, "an unassigned code point alone"},
    {"Ann\u2065", Hidden, "an unassigned code point after a letter"},
    {"Bo\xed\xa0\x80", Hidden, "a surrogate, which UTF-8 may not carry"},
    {" \u3000\u3164", Hidden, "the Hangul filler among blanks"},
    {"Ann\u3164Bo", Hidden, "the Hangul filler between letters"},
    {"\ufe0f\u115f\u1160", Hidden, "a variation selector and the conjoining fillers"},
    {"Ann\ufe0f", Hidden, "a variation selector after a letter without variants"},
    {"a\u200db", Hidden, "a joiner between letters"},
    {"Ann\u200c", Hidden, "a non-joiner after a letter that does not join"},
    {"علی\u200c", Hidden, "a non-joiner with no letter after it"},
    {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074", Hidden, "Scotland's tags without the cancel tag"},
    {"\U0001F3F4\U000E0068\U000E0069 Bo", Hidden, "hidden text after a black flag"},
    {"\U0001F3F4\U000E0075\U000E0073\U000E0063\U000E0061\U000E007F", Hidden, "a subdivision's code with no flag"},
    {"\U0001F3F4\U000E0047\U000E0042\U000E007F", Hidden, "tags that are no subdivision's code"},
    {"\U0001F3F4\U000E007F", Hidden, "a cancel tag alone"},
    {"Bo\U000E0067\U000E0062\U000E007F", Hidden, "tags after a letter"},
    {"Lantern\ufe0f Mole", Hidden, "a reserved nickname with a variation selector"},
    {"Lantern\u3164Mole", Hidden, "a reserved nickname with the Hangul filler"},

    {"Quorvel Mine!", Reserved, "a reserved nickname"},
    {"LANTERN MOLE", Reserved, "in capitals"},
    {"Lantern\u00a0Mole", Reserved, "with a no-break space"},
    {" lantern\u3000 mole\u2800", Reserved, "with other blanks"},
    {"쿼벨\u200a광산", Reserved, "in Hangul with a hair space"},
    {"\u1105\u1162\u11ab\u1110\u1165\u11ab \u1106\u1169\u11af", Reserved, "in Hangul jamo"},
    {"\uff2c\uff41\uff4e\uff54\uff45\uff52\uff4e \uff2d\uff4f\uff4c\uff45", Reserved, "in fullwidth letters"},
    {"\U0001D40B\U0001D41A\U0001D427\U0001D42D\U0001D41E\U0001D42B\U0001D427\U0001D40C\U0001D428\U0001D425"
     "\U0001D41E",
     Reserved, "in mathematical letters"},
    {"\u2112antern \u2133ole", Reserved, "in letterlike symbols"},
    {"\u33d6e Games", Reserved, "with a squared unit"},
    {"QUORVEL MINE\uff01", Reserved, "with a fullwidth sign"},
    {"Qu\u043erv\u0435l M\u0456ne", Reserved, "with Cyrillic о, е and і"},
    {"L\u03b1ntern M\u03bfle", Reserved, "with Greek small letters"},
    {"\u039cOLE G\u0391MES", Reserved, "with Greek capitals"},
    {"\u029f\u1d00\u0274\u1d1b\u1d07\u0280\u0274 \u1d0d\u1d0f\u029f\u1d07", Reserved, "in small capitals"},
};

} // namespace nicknames
