#pragma once

#include "backend/World.h"
#include "protocol/Protocol.h"

#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// A request's place among those of one launch of the game, from its Idempotency-Key.
struct Stamp {
    /// A fingerprint of the launch's name.
    std::int64_t run = 0;
    std::int64_t n = 0;

    /// Throws a Rejection when the header is not `<run>-<n>`.
    static Stamp parse(std::string_view header);
};

/// Where the first answer to one request is kept, so that a resend gets it again and changes nothing.
class FirstAnswer {
public:
    /// A player's resend is recognised for at least this many of their later requests.
    static constexpr int keptPerPlayer = 256;

    /// `player` is 0 for the request that creates an account.
    FirstAnswer(Database& database, UserNumber player, Stamp stamp, protocol::Request kind, std::string_view body);

    /// Throws a Rejection when the stamp has been used for a different request.
    std::optional<std::string> recall();
    void remember(std::string_view answer);

private:
    Database& database_;
    UserNumber player_;
    Stamp stamp_;
    std::int64_t request_;
    /// The answers that contain a user key are kept in memory only.
    bool isSecret_;
};

} // namespace backend
