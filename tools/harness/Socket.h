#pragma once

#include "backend/GameServer.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace harness {

/// A request as it travels.
std::string httpText(const backend::Request& request);

/// A bare connection to a server on loopback, which can also send what no HTTP library would.
class Socket {
public:
    /// Connects from the loopback address `from`, any of 127.0.0.0/8, so that one machine can play many hosts. A
    /// small `receiveBuffer`, in bytes, makes a client that reads slowly stop the server's writing sooner.
    explicit Socket(std::uint16_t port, const std::string& from = "127.0.0.1", int receiveBuffer = 0);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    int descriptor() const { return descriptor_; }

    /// How long `receive` waits for each piece of an answer before it gives up, as on a closed connection.
    void waitAtMost(std::chrono::milliseconds patience);

    /// A closed connection shows only in the next `receive`.
    void send(std::string_view bytes);

    /// Waits for one whole answer, or for the server to close the connection. An answer without a length, such as
    /// "100 Continue", has no body.
    std::optional<backend::Response> receive();

    std::optional<backend::Response> post(const backend::Request& request);

    /// Whether a `receive` has met the end of the connection, rather than running out of patience.
    bool ended() const { return ended_; }

private:
    bool readMore();

    int descriptor_;
    std::string input_;
    bool ended_ = false;
};

} // namespace harness
