#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace backend {

using Hash = std::array<unsigned char, 32>;

/// 192 unpredictable bits in hexadecimal.
std::string newUserKey();

/// What the database keeps in place of a user key or a coupon code.
Hash hashOf(std::string_view secret);

/// A short hash, to recognise a text without keeping it.
std::int64_t fingerprintOf(std::string_view text);

} // namespace backend
