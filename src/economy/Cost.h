#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace game {

/// Gold, Cash or experience.
using Amount = std::int64_t;

/// One of the 17 jewels or of the 17 materials.
struct Piece {
    enum class Type { Jewel, Material };

    Type type = Type::Jewel;
    int number = 0;

    static constexpr Piece jewel(int kind) { return {Type::Jewel, kind}; }
    static constexpr Piece material(int number) { return {Type::Material, number}; }

    constexpr bool isJewel() const { return type == Type::Jewel; }
    /// "j3" or "m14": the label of the picture state that shows the piece.
    std::string label() const { return (isJewel() ? "j" : "m") + std::to_string(number); }

    bool operator==(const Piece&) const = default;
};

/// So many of one piece.
struct Need {
    Piece piece;
    int count = 0;
};

/// Up to four needs, numbered from 1.
class Needs {
public:
    constexpr Needs() = default;
    constexpr Needs(std::initializer_list<Need> needs) {
        for (const Need& need : needs) {
            add(need);
        }
    }

    constexpr void add(const Need& need) { needs_.at(size_++) = need; }

    constexpr int size() const { return static_cast<int>(size_); }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const Need& operator[](int number) const { return needs_.at(static_cast<std::size_t>(number - 1)); }
    constexpr const Need* begin() const { return needs_.data(); }
    constexpr const Need* end() const { return needs_.data() + size_; }

private:
    std::array<Need, 4> needs_{};
    std::size_t size_ = 0;
};

/// What something costs.
struct Cost {
    Needs needs;
    Amount gold = 0;
    Amount cash = 0;
};

} // namespace game
