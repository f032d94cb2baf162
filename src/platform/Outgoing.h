#pragma once

#include "platform/Http.h"
#include "platform/Shell.h"
#include "platform/Store.h"
#include "platform/Timer.h"

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// The requests that the app posts, held until the device's store has kept what was set with them.
///
/// Whoever runs the app ends each event that it hands the app (a touch, a key, the answers of a frame, the timers'
/// ticks, a display frame) with `settle`: the store is flushed once, and only then do the requests of the event leave.
/// The app never flushes the store itself, so an app that ends at any instant has kept all of an event or none of it,
/// and no request reaches the server before what was set with it is kept. Settling less often only delays: events
/// settled together are kept together.
///
/// A store that cannot be written (a full disk) keeps the requests held. The shell tells the app when that begins
/// and when a flush keeps everything again, and meanwhile flushes are tried at growing intervals of the device's
/// clock instead of at every event.
class Outgoing final : public Http {
public:
    static constexpr Milliseconds firstPause{1000};
    static constexpr Milliseconds longestPause{32'000};

    /// `clock` is the time that whoever runs the app gives the timers.
    Outgoing(Store& store, Http& network, const Scheduler& clock, Shell& shell)
        : store_(store), network_(network), clock_(clock), shell_(shell) {}

    /// Held until a settle has kept the store.
    void post(HttpRequest request, std::function<void(const HttpResponse&)> done) override;

    /// Flushes the store, then lets the held requests leave in the order in which they were posted; false while they
    /// stay held. After a failed flush the next one waits for its pause: once a second at first, then twice as long
    /// each time.
    bool settle();
    /// The same without waiting for the pause, when the app may be stopped next: it goes to the background or ends.
    bool settleNow();

private:
    bool failing() const { return pause_ > Milliseconds{0}; }

    Store& store_;
    Http& network_;
    const Scheduler& clock_;
    Shell& shell_;
    std::vector<std::pair<HttpRequest, std::function<void(const HttpResponse&)>>> held_;
    /// Zero while the store is written.
    Milliseconds pause_{0};
    Milliseconds nextTry_{0};
};

} // namespace platform
