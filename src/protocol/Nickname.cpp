#include "protocol/Nickname.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

namespace protocol {
namespace {

constexpr UChar32 zeroWidthNonJoiner = 0x200C;
constexpr UChar32 zeroWidthJoiner = 0x200D;
constexpr UChar32 textPresentation = 0xFE0E;
constexpr UChar32 emojiPresentation = 0xFE0F;
/// The free variation selectors of Mongolian come before all others.
constexpr UChar32 lastMongolianSelector = 0x180F;
/// The tags, from the tag space to the cancel tag. They spell a subdivision's code after a black flag.
constexpr UChar32 firstTag = 0xE0020;
constexpr UChar32 cancelTag = 0xE007F;
/// The combining class of the viramas, after which the joiners choose how Indic consonants meet.
constexpr std::uint8_t virama = 9;

/// Unicode gives these a shape of their own, as symbols, yet they are drawn empty: the blank of braille, the object
/// replacement character and the null notehead.
constexpr UChar32 drawnEmpty[] = {0x2800, 0xFFFC, 0x1D159};

void require(UErrorCode status) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Unicode's data cannot be used: ") + u_errorName(status));
    }
}

/// The code points of UTF-8 text; none at all when it is not UTF-8 (overlong forms and surrogates included).
std::optional<icu::UnicodeString> decode(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    const auto size = static_cast<std::int32_t>(text.size());
    icu::UnicodeString codes;
    for (std::int32_t at = 0; at < size;) {
        UChar32 code = 0;
        U8_NEXT(text.data(), at, size, code);
        if (code < 0) {
            return std::nullopt;
        }
        codes.append(code);
    }
    return codes;
}

/// Takes room and shows nothing in it.
bool isBlank(UChar32 code) {
    return u_charType(code) == U_SPACE_SEPARATOR || std::ranges::find(drawnEmpty, code) != std::end(drawnEmpty);
}

bool isMark(UChar32 code) {
    return (U_GET_GC_MASK(code) & U_GC_M_MASK) != 0;
}

/// Unassigned, a control, a format character, a line or paragraph separator, or ignored in drawing.
bool isHidden(UChar32 code) {
    const auto category = static_cast<UCharCategory>(u_charType(code));
    return category == U_UNASSIGNED || category == U_CONTROL_CHAR || category == U_FORMAT_CHAR ||
           category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR ||
           u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// One grapheme cluster of a text: what a reader takes for one character.
struct Cluster {
    const icu::UnicodeString& codes;
    std::int32_t start;
    std::int32_t end;

    UChar32 base() const { return codes.char32At(start); }

    /// The code point before the one at `at` within the cluster, if there is one.
    std::optional<UChar32> before(std::int32_t at) const {
        return at > start ? std::optional(codes.char32At(codes.moveIndex32(at, -1))) : std::nullopt;
    }

    /// The code point after the one at `at` within the cluster, if there is one.
    std::optional<UChar32> after(std::int32_t at) const {
        const std::int32_t next = codes.moveIndex32(at, 1);
        return next < end ? std::optional(codes.char32At(next)) : std::nullopt;
    }

    bool has(UProperty property) const {
        return u_stringHasBinaryProperty(codes.getBuffer() + start, end - start, property);
    }
};

UJoiningType joiningType(UChar32 code) {
    return static_cast<UJoiningType>(u_getIntPropertyValue(code, UCHAR_JOINING_TYPE));
}

/// How the nearest letter before or after `at` joins, looking through the marks that joining passes.
UJoiningType joiningOfNeighbour(const icu::UnicodeString& codes, std::int32_t at, int step) {
    for (;;) {
        if (step < 0 ? at == 0 : codes.moveIndex32(at, 1) >= codes.length()) {
            return U_JT_NON_JOINING;
        }
        at = codes.moveIndex32(at, step);
        if (const UJoiningType type = joiningType(codes.char32At(at)); type != U_JT_TRANSPARENT) {
            return type;
        }
    }
}

bool followsVirama(const icu::UnicodeString& codes, std::int32_t at) {
    return at > 0 && u_getCombiningClass(codes.char32At(codes.moveIndex32(at, -1))) == virama;
}

/// Whether the non-joiner at `at` keeps apart two letters that would join without it, as in Persian, or shows a
/// virama, as in Devanagari. These are the places where it draws something.
bool nonJoinerWorks(const icu::UnicodeString& codes, std::int32_t at) {
    const UJoiningType left = joiningOfNeighbour(codes, at, -1);
    const UJoiningType right = joiningOfNeighbour(codes, at, 1);
    return followsVirama(codes, at) || ((left == U_JT_LEFT_JOINING || left == U_JT_DUAL_JOINING) &&
                                        (right == U_JT_RIGHT_JOINING || right == U_JT_DUAL_JOINING));
}

/// Whether the joiner at `at` makes a half form of the consonant before the virama, as in Devanagari, or binds
/// pictures into one emoji.
bool joinerWorks(const Cluster& cluster, std::int32_t at) {
    const std::optional<UChar32> next = cluster.after(at);
    return followsVirama(cluster.codes, at) || (u_hasBinaryProperty(cluster.base(), UCHAR_EXTENDED_PICTOGRAPHIC) &&
                                                next && u_hasBinaryProperty(*next, UCHAR_EXTENDED_PICTOGRAPHIC));
}

/// Whether the variation selector at `at` chooses a form of the character before it: the emoji's picture or its text,
/// one of an ideograph's forms, or a form of a Mongolian letter.
bool selectorWorks(const Cluster& cluster, std::int32_t at) {
    const UChar32 selector = cluster.codes.char32At(at);
    const std::optional<UChar32> base = cluster.before(at);
    if (!base) {
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    return ((selector == textPresentation || selector == emojiPresentation) &&
            u_hasBinaryProperty(*base, UCHAR_EMOJI)) ||
           u_hasBinaryProperty(*base, UCHAR_IDEOGRAPHIC) ||
           (selector <= lastMongolianSelector && uscript_getScript(*base, &status) == USCRIPT_MONGOLIAN);
}

/// Whether the code point at `at` may stand where it stands. The tags may only spell the subdivision flags of the
/// emoji standard's list, such as Scotland's, for any other tags carry text that nobody sees.
bool fits(const Cluster& cluster, std::int32_t at) {
    const UChar32 code = cluster.codes.char32At(at);
    if (code >= firstTag && code <= cancelTag) {
        return cluster.has(UCHAR_RGI_EMOJI_TAG_SEQUENCE);
    }
    if (code == zeroWidthNonJoiner) {
        return nonJoinerWorks(cluster.codes, at);
    }
    if (code == zeroWidthJoiner) {
        return joinerWorks(cluster, at);
    }
    if (u_hasBinaryProperty(code, UCHAR_VARIATION_SELECTOR)) {
        return selectorWorks(cluster, at);
    }
    return !isHidden(code);
}

NicknameVerdict judgeSight(const icu::UnicodeString& codes) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    require(status);
    clusters->setText(codes);
    bool shows = false;
    for (std::int32_t start = clusters->first(), end = clusters->next(); end != icu::BreakIterator::DONE;
         start = end, end = clusters->next()) {
        const Cluster cluster{codes, start, end};
        for (std::int32_t at = start; at < end; at = codes.moveIndex32(at, 1)) {
            if (!fits(cluster, at)) {
                return NicknameVerdict::Hidden;
            }
        }
        // Marks stand on the base of their cluster, and show nothing on a blank.
        shows = shows || !(isBlank(cluster.base()) || isMark(cluster.base()));
    }
    return shows ? NicknameVerdict::Readable : NicknameVerdict::Blank;
}

const USpoofChecker& spoofChecker() {
    static const USpoofChecker* const checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        require(status);
        return opened;
    }();
    return *checker;
}

/// The confusable skeleton: text that looks alike has the same one.
icu::UnicodeString skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString result;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, text, result, &status);
    require(status);
    return result;
}

/// Small capitals as the small letters that they are drawn like, found by their names: LATIN LETTER SMALL CAPITAL L
/// is LATIN SMALL LETTER L. The skeletons leave most of them as they are.
icu::UnicodeString smallLetters(const icu::UnicodeString& text) {
    constexpr std::string_view smallCapital = " LETTER SMALL CAPITAL ";
    icu::UnicodeString letters;
    for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        UChar32 code = text.char32At(at);
        std::array<char, 128> name{};
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t length =
            code < 0x80 || !u_islower(code)
                ? 0
                : u_charName(code, U_UNICODE_CHAR_NAME, name.data(), static_cast<std::int32_t>(name.size()), &status);
        const std::string_view named(name.data(), U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
        if (const std::size_t found = named.find(smallCapital); found != std::string_view::npos) {
            const std::string small = std::string(named.substr(0, found)) + " SMALL LETTER " +
                                      std::string(named.substr(found + smallCapital.size()));
            const UChar32 letter = u_charFromName(U_UNICODE_CHAR_NAME, small.c_str(), &status);
            code = U_SUCCESS(status) ? letter : code;
        }
        letters.append(code);
    }
    return letters;
}

/// How the nickname looks, for telling it from a reserved one: one space for each run of blanks and none at the ends,
/// nothing for what is ignored in drawing, compatibility forms such as fullwidth letters as what they stand for, and
/// the confusable skeleton regardless of letter case. The skeletons do tell capitals apart (Greek Μ looks like M, its
/// small μ like no Latin letter), so the text is taken in capitals first and in small letters after.
std::u16string shape(const icu::UnicodeString& codes) {
    icu::UnicodeString written;
    bool blank = false;
    for (std::int32_t at = 0; at < codes.length(); at = codes.moveIndex32(at, 1)) {
        const UChar32 code = codes.char32At(at);
        if (isBlank(code)) {
            blank = true;
            continue;
        }
        if (blank && !written.isEmpty()) {
            written.append(u' ');
        }
        blank = false;
        written.append(code);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* const fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    require(status);
    written = smallLetters(fold->normalize(written, status));
    written.toUpper(icu::Locale::getRoot());
    written = skeleton(fold->normalize(skeleton(written), status));
    require(status);
    return {written.getBuffer(), static_cast<std::size_t>(written.length())};
}

} // namespace

NicknameJudge::NicknameJudge(std::span<const std::string> reserved) {
    for (const std::string& word : reserved) {
        if (const std::optional<icu::UnicodeString> codes = decode(word)) {
            reserved_.insert(shape(*codes));
        }
    }
}

NicknameVerdict NicknameJudge::judge(std::string_view nickname) const {
    const std::optional<icu::UnicodeString> codes = decode(nickname);
    if (!codes) {
        return NicknameVerdict::Hidden;
    }
    const NicknameVerdict verdict = judgeSight(*codes);
    return verdict == NicknameVerdict::Readable && reserved_.contains(shape(*codes)) ? NicknameVerdict::Reserved
                                                                                     : verdict;
}

} // namespace protocol
