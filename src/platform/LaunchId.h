#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace platform {

/// A number that no seed decides.
inline std::uint64_t entropy() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

/// A fresh value for `Device::launchId`.
inline std::string newLaunchId() {
    return std::to_string(entropy());
}

} // namespace platform
