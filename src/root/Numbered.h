#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace game {

/// A list of fixed length whose entries are numbered from 1, like the game's kinds, slots and levels.
template <typename T, int N>
class Numbered {
public:
    constexpr Numbered() = default;
    /// From `{{first, second, ...}}`; the entries left out are empty.
    template <std::size_t Given>
    constexpr Numbered(const T (&given)[Given]) { // NOLINT(*-avoid-c-arrays): only an array counts its entries
        static_assert(Given <= N);
        std::copy_n(given, Given, entries_.begin());
    }

    static constexpr int size() { return N; }
    static constexpr bool has(int number) { return number >= 1 && number <= N; }

    static constexpr Numbered filledWith(const T& value) {
        Numbered list;
        list.entries_.fill(value);
        return list;
    }

    constexpr T& operator[](int number) { return entries_.at(indexOf(number)); }
    constexpr const T& operator[](int number) const { return entries_.at(indexOf(number)); }

    constexpr T* begin() { return entries_.data(); }
    constexpr T* end() { return entries_.data() + N; }
    constexpr const T* begin() const { return entries_.data(); }
    constexpr const T* end() const { return entries_.data() + N; }

    bool operator==(const Numbered&) const = default;

private:
    static constexpr std::size_t indexOf(int number) { return static_cast<std::size_t>(number - 1); }

    std::array<T, N> entries_{};
};

} // namespace game
