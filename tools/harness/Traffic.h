#pragma once

#include "backend/GameServer.h"
#include "protocol/Protocol.h"

#include <cstdint>
#include <random>
#include <string>

namespace harness {

/// A player as a device knows them.
struct Account {
    std::int64_t uid = 0;
    std::string key;
};

/// Makes up sound requests of every kind, about as often as the game sends each.
class Traffic {
public:
    /// Other players and serials are drawn from 1 to `population`.
    Traffic(std::uint64_t seed, std::int64_t population) : random_(seed), population_(population) {}

    backend::Request request(protocol::Request kind, const Account& sender);
    backend::Request anyRequest(const Account& sender);

    /// From `min` to `max`, both included.
    std::int64_t roll(std::int64_t min, std::int64_t max);

private:
    std::string fill(std::string_view placeholder, const Account& sender);

    std::mt19937_64 random_;
    std::int64_t population_;
};

} // namespace harness
