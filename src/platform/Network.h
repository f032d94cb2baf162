#pragma once

#include "platform/Http.h"
#include "platform/Timer.h"

namespace platform {

/// How long the requests already sent get to arrive when the app ends.
inline constexpr Milliseconds partingTime{2000};

/// The HTTP client as whoever runs the app sees it.
class Network : public Http {
public:
    /// Waits up to `patience` for the requests under way, then hands out the answers that are there.
    virtual void deliver(Milliseconds patience) = 0;
    /// The app is ending: waits up to `partingTime` for the requests under way and drops their answers.
    virtual void drain() = 0;
};

} // namespace platform
