#pragma once

#include "backend/GameServer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace backend {

/// Serves a GameServer over HTTP on a thread of its own, from construction until destruction.
class HttpServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        /// 0 picks a free port.
        std::uint16_t port = 0;
        /// A connection is closed when it waits this long for the first byte of its next request, or for its
        /// answer to be taken.
        std::chrono::milliseconds idleTimeout = std::chrono::seconds(30);
        /// A request that has begun to arrive must be whole within this time of its first byte,
        std::chrono::milliseconds requestTimeout = std::chrono::seconds(30);
        /// and with no longer pause than this between its bytes, or its connection is closed.
        std::chrono::milliseconds pauseTimeout = std::chrono::seconds(10);
    };

    /// Listens on a free loopback port.
    explicit HttpServer(GameServer& game);

    /// Throws std::runtime_error when the address cannot be listened on.
    HttpServer(GameServer& game, const Options& options);

    ~HttpServer();

    /// Raises the process's limit on open files, which as a rule stops at about a thousand connections.
    static void allowManyConnections();

    /// "http://HOST:PORT", with the port that was really taken.
    std::string url() const;
    std::uint16_t port() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace backend
