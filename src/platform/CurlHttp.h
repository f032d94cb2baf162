#pragma once

#include "platform/Network.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

/// Posts through libcurl's multi interface, which works only while the game's thread calls it.
class CurlHttp final : public Network {
public:
    static constexpr Milliseconds usualTimeout{10'000};
    static constexpr std::size_t largestAnswer = std::size_t{1024} * 1024;

    explicit CurlHttp(Milliseconds timeout = usualTimeout);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void post(HttpRequest request, std::function<void(const HttpResponse&)> done) override;
    void deliver(Milliseconds patience) override;
    void drain() override;

private:
    struct Transfer;

    void work(Milliseconds patience);

    Milliseconds timeout_;
    void* multi_;
    /// In the order of sending.
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace platform
