#pragma once

#include "backend/GameServer.h"
#include "platform/Network.h"

#include <string_view>
#include <vector>

namespace drive {

/// The address under which a game reaches a server in the same program.
inline constexpr std::string_view directAddress = "http://server.invalid";

/// Puts a request for `directAddress` to the server as HTTP would, but without a socket.
platform::HttpResponse askServer(backend::GameServer& server, const platform::HttpRequest& request);

/// A faultless network to a server in the same program.
class DirectNetwork final : public platform::Network {
public:
    explicit DirectNetwork(backend::GameServer& server) : server_(server) {}

    void post(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> done) override;
    void deliver(platform::Milliseconds patience) override;
    void drain() override { answers_.clear(); }

private:
    backend::GameServer& server_;
    std::vector<std::function<void()>> answers_;
};

} // namespace drive
