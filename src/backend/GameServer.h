#pragma once

#include "backend/Config.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace backend {

/// One POST, reduced to what the rules read. A header that was not sent is empty.
struct Request {
    std::string path;
    std::string body;
    std::string authorization;
    std::string idempotencyKey;
};

/// An HTTP status and one JSON object.
struct Response {
    int status = 0;
    std::string body;

    bool operator==(const Response&) const = default;
};

inline constexpr std::size_t maxBodySize = 16 * 1024;

/// Enough residents to fill every social screen for a player who is alone on the server.
inline constexpr int usualResidentCount = 30;
inline constexpr int maxResidentCount = 1000;

/// The time of day where the server stands. Its midnight starts the players' new day.
std::chrono::local_seconds systemClock();

/// The whole game server but for its socket: it keeps the players' records and settles what happens between them.
/// Any thread may call it; requests take turns.
class GameServer {
public:
    struct Options {
        /// The SQLite file, created when it is missing, or ":memory:".
        std::string database = ":memory:";
        Config config;
        int residents = 0;
        std::function<std::chrono::local_seconds()> clock = systemClock;
        /// Makes everything repeatable but the user keys, which are always unpredictable.
        std::optional<std::uint64_t> seed;
        /// When off, Idempotency-Key is ignored: resends apply twice and late saves win. Tests turn it off to prove
        /// that they would notice.
        bool detectsRepeats = true;
    };

    /// Runs after each rule has made its changes, before its answer is kept. Tests throw from it to stand for a fault
    /// in a rule's code or for memory running out.
    using AfterRule = std::function<void(const Request&)>;

    /// Throws std::runtime_error when the database cannot be used.
    explicit GameServer(const Options& options, AfterRule afterRule = {});
    ~GameServer();

    /// Whatever the request changed is on disk by the time it is answered.
    Response handle(const Request& request);

    /// Answers the requests in order, waiting for the disk once for all of them. A request that meets a fault of its
    /// own (in a rule's code, or a statement's such as a constraint) is undone and answered 500, and the others stand.
    /// A fault that may pass when they are sent again fails them all with a 503: the storage's, or memory running out.
    std::vector<Response> handleTogether(std::span<const Request> requests);

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace backend
