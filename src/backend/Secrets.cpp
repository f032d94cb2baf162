/*
 * Draws user keys and hashes texts with libsodium, which each path starts through startSodium()
 * before using it.
 */
#include "backend/Secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace backend {
namespace {

void startSodium() {
    // sodium_init() returns 1 when the library is already running, so only a negative result is a
    // failure.
    static const bool hasStarted = sodium_init() >= 0;
    if (!hasStarted) {
        throw std::runtime_error("libsodium could not start");
    }
}

} // namespace

std::string newUserKey() {
    startSodium();
    std::array<unsigned char, 24> bits{};
    randombytes_buf(bits.data(), bits.size());
    std::array<char, 2 * bits.size() + 1> digits{};
    return sodium_bin2hex(digits.data(), digits.size(), bits.data(), bits.size());
}

Hash hashOf(std::string_view secret) {
    startSodium();
    Hash hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return hash;
}

std::int64_t fingerprintOf(std::string_view text) {
    const Hash hash = hashOf(text);
    std::uint64_t bits = 0;
    for (std::size_t index = 0; index < sizeof bits; ++index) {
        // Placing the first byte highest gives the same number on every machine; it can be
        // negative once cast.
        bits = bits << 8 | hash[index];
    }
    return static_cast<std::int64_t>(bits);
}

} // namespace backend
