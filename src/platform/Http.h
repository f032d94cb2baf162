#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A form to post; names and values are UTF-8.
struct HttpRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string url;
    Pairs form;
    Pairs headers;
};

/// What became of a request.
struct HttpResponse {
    /// 0 when there was no connection, the time ran out or the answer was too large.
    int status = 0;
    std::string body;

    /// Worth sending again whatever the body says: the server or a proxy before it cannot answer now, or it asks for
    /// the request again later (a time-out, too many requests). A 500 may be the server's own answer, for a request
    /// that met a fault there and was undone alone, or a proxy's; only the reader of the body can tell them apart.
    bool connectionFailed() const {
        return status == 0 || status > internalError || status == requestTimeout || status == tooManyRequests;
    }

    static constexpr int requestTimeout = 408;
    static constexpr int tooManyRequests = 429;
    static constexpr int internalError = 500;
};

/// Posts forms without ever blocking a frame.
class Http {
public:
    virtual ~Http() = default;

    /// `done` runs once, on the game's thread and never within this call, unless the app ends first.
    virtual void post(HttpRequest request, std::function<void(const HttpResponse&)> done) = 0;
};

} // namespace platform
