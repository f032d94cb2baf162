#pragma once

#include <cstdint>

namespace platform {

/// Uniform random numbers that a seed repeats exactly, on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// In [0, 1).
    double uniform() { return static_cast<double>(next() >> 11U) * 0x1.0p-53; }
    /// From `lowest` to `highest`, both included.
    int between(int lowest, int highest) { return lowest + static_cast<int>(uniform() * (highest - lowest + 1)); }

    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31U);
    }

private:
    std::uint64_t state_;
};

} // namespace platform
