#pragma once

#include "backend/Config.h"
#include "backend/Database.h"
#include "backend/Form.h"
#include "protocol/Nickname.h"

#include <cstdint>
#include <random>
#include <string>

namespace backend {

using UserNumber = std::int64_t;

/// Everything that the rules act on.
struct World {
    Database database;
    Config config;
    /// Judges new nicknames against the config's reserved ones.
    protocol::NicknameJudge nicknames;
    std::mt19937_64 random;
    /// The server's clock in seconds, read once for each transaction.
    std::int64_t now = 0;

    /// Unlike the standard distributions, this draws the same numbers from a seed with every compiler.
    std::int64_t roll(Range range) {
        return range.min + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(range.max - range.min + 1));
    }

    std::string rollDigits(int length) {
        std::string digits;
        while (std::ssize(digits) < length) {
            digits += static_cast<char>(roll({'0', '9'}));
        }
        return digits;
    }

    bool chance(int percent) { return roll({1, 100}) <= percent; }
};

} // namespace backend
