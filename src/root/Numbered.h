#pragma once

#include <cstddef>
#include <stdexcept>

namespace game {

/// A list of fixed length whose entries are numbered from 1, like the game's kinds, slots and levels.
template <typename T, int N>
struct Numbered {
    T entries[static_cast<std::size_t>(N)]{}; // NOLINT(*-avoid-c-arrays): keeps the braces of std::array

    static constexpr int size() { return N; }
    static constexpr bool has(int number) { return number >= 1 && number <= N; }

    static constexpr Numbered filledWith(const T& value) {
        Numbered list;
        for (T& entry : list) {
            entry = value;
        }
        return list;
    }

    constexpr T& operator[](int number) { return entries[indexOf(number)]; }
    constexpr const T& operator[](int number) const { return entries[indexOf(number)]; }

    constexpr T* begin() { return entries; }
    constexpr T* end() { return entries + N; }
    constexpr const T* begin() const { return entries; }
    constexpr const T* end() const { return entries + N; }

    bool operator==(const Numbered&) const = default;

private:
    static constexpr int indexOf(int number) {
        if (!has(number)) {
            throw std::out_of_range("no entry of this number");
        }
        return number - 1;
    }
};

} // namespace game
