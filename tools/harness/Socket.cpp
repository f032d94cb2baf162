/*
 * Writes HTTP/1.1 requests by hand and reads the answers over one blocking loopback connection.
 * Bytes read gather in input_ until receive can cut a whole answer from its front, and whatever
 * follows stays there for the next call. A failed send is not reported, so callers learn of it
 * from receive and ended.
 */
#include "harness/Socket.h"

#include "protocol/Protocol.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace harness {

std::string httpText(const backend::Request& request) {
    std::string text = "POST " + request.path + " HTTP/1.1\r\n";
    // A header with an empty value is left out altogether, so a request without a key carries no
    // such line. An empty body still gets its length, as "0".
    const auto addHeader = [&](std::string_view name, const std::string& value) {
        if (!value.empty()) {
            text.append(name).append(": ").append(value).append("\r\n");
        }
    };
    addHeader("Host", "127.0.0.1");
    addHeader("Content-Type", "application/x-www-form-urlencoded");
    addHeader("Content-Length", std::to_string(request.body.size()));
    addHeader(protocol::authorizationHeader, request.authorization);
    addHeader(protocol::idempotencyHeader, request.idempotencyKey);
    return text + "\r\n" + request.body;
}

Socket::Socket(std::uint16_t port, const std::string& from, int receiveBuffer)
    : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in source{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    // Set before connecting, because TCP settles its window scaling in the handshake.
    if (receiveBuffer > 0) {
        setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (descriptor_ < 0 || bind(descriptor_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Kept first, since close may overwrite errno. The destructor does not run for a
        // constructor that throws, so the descriptor is closed here.
        const int reason = errno;
        close(descriptor_);
        throw std::system_error(reason, std::generic_category(), "cannot connect to the server");
    }
}

Socket::~Socket() {
    close(descriptor_);
}

void Socket::waitAtMost(std::chrono::milliseconds patience) {
    // Split because timeval holds whole seconds and the rest apart: 1500 ms becomes 1 s and 500000
    // µs. Zero means waiting without limit.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(patience);
    const timeval time{.tv_sec = seconds.count(),
                       .tv_usec = std::chrono::duration_cast<std::chrono::microseconds>(patience - seconds).count()};
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &time, sizeof time);
}

void Socket::send(std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would end the process with SIGPIPE.
        // The call may take only part of the bytes, hence the loop.
        const ssize_t sent = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;
        }
        bytes.remove_prefix(sent);
    }
}

std::optional<backend::Response> Socket::receive() {
    constexpr std::string_view blankLine = "\r\n\r\n";
    while (input_.find(blankLine) == std::string::npos) {
        if (!readMore()) {
            return std::nullopt;
        }
    }
    const std::size_t start = input_.find(blankLine) + blankLine.size();
    // Looks only within the headers: a label found in the body, or not at all (npos), lies past
    // `start` and gives 0.
    const auto numberAfter = [&](std::string_view label) {
        const std::size_t found = input_.find(label);
        return found < start ? std::atoi(&input_[found + label.size()]) : 0;
    };
    const std::size_t length = numberAfter("Content-Length: ");
    while (input_.size() < start + length) {
        if (!readMore()) {
            // The partial answer stays in input_, so a later call can pick it up where this one
            // ran out of patience.
            return std::nullopt;
        }
    }
    // Both numbers are read from input_, so this has to come before the erase.
    backend::Response response{numberAfter("HTTP/1.1 "), input_.substr(start, length)};
    input_.erase(0, start + length);
    return response;
}

std::optional<backend::Response> Socket::post(const backend::Request& request) {
    send(httpText(request));
    return receive();
}

bool Socket::readMore() {
    char bytes[4096];
    const ssize_t count = read(descriptor_, bytes, sizeof bytes);
    if (count > 0) {
        input_.append(bytes, count);
    }
    // A timeout or an interrupted read leaves the connection usable, so only end of stream or
    // another error marks it as ended, and that mark stays.
    ended_ = ended_ || count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
    return count > 0;
}

} // namespace harness
