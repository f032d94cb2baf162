#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

/// Whether other players would read a nickname as it is, and whether they would take it for a reserved one. The
/// account screen and the server judge it with the same judge, on Unicode's own data.
namespace protocol {

enum class NicknameVerdict {
    /// Something shows: letters, digits, signs or emoji, with blanks between them if need be.
    Readable,
    /// Nothing shows but blanks, characters that are drawn as nothing and marks with nothing to stand on.
    Blank,
    /// It holds what no player should see in a name: a control, a format character that does no work where it
    /// stands, a line or paragraph separator, a character that Unicode has not assigned or that is ignored in
    /// drawing, tags outside a subdivision's flag, or bytes that are no UTF-8.
    Hidden,
    /// It reads as one of the reserved nicknames, however it is written: in other letter case, with other blanks, or
    /// in letters that look alike, such as Cyrillic, Greek, small capitals, fullwidth or mathematical ones.
    Reserved,
};

/// Judges nicknames against one list of reserved ones.
class NicknameJudge {
public:
    explicit NicknameJudge(std::span<const std::string> reserved = {});

    NicknameVerdict judge(std::string_view nickname) const;

private:
    /// The shape of each reserved nickname: how it looks, whatever the letter case, the blanks and the lookalikes.
    std::set<std::u16string> reserved_;
};

} // namespace protocol
