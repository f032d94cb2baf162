#pragma once

#include "platform/Http.h"
#include "platform/Store.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// The requests that the app posts, held until the device's store has kept what was set with them.
///
/// Whoever runs the app ends each event that it hands the app (a touch, a key, an answer, the timers' ticks, a display
/// frame) with `settle`: the store is flushed once, and only then do the requests of the event leave. An answer is an
/// event of its own, settled as soon as its handler returns. The app never flushes the store itself, so an app that
/// ends at any instant has kept all of an event or none of it, and no request reaches the server before what was set
/// with it is kept. Settling less often only delays: events settled together are kept together.
class Outgoing final : public Http {
public:
    Outgoing(Store& store, Http& network) : store_(store), network_(network) {}

    /// Held until the next `settle`. `done` is followed by a `settle` of its own.
    void post(HttpRequest request, std::function<void(const HttpResponse&)> done) override;

    /// Flushes the store, then lets the held requests leave in the order in which they were posted. When the flush
    /// fails they stay held, and the next settle tries again; false then.
    bool settle();
    std::size_t held() const { return held_.size(); }

private:
    Store& store_;
    Http& network_;
    std::vector<std::pair<HttpRequest, std::function<void(const HttpResponse&)>>> held_;
};

} // namespace platform
