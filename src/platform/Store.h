#pragma once

#include "platform/Json.h"

#include <string_view>

namespace platform {

/// The device's key-value store. What is set is kept at the next flush, all of it or, when the device ends first,
/// none of it; only whoever runs the app flushes, once at the end of each event (see `Outgoing`).
class Store {
public:
    virtual ~Store() = default;

    /// Reads the store of that name; comes before every other call.
    virtual void open(std::string_view name) = 0;
    virtual bool empty() const = 0;
    /// Null for a missing key.
    virtual Json get(std::string_view key) const = 0;
    virtual void set(std::string_view key, Json value) = 0;
    /// Keeps at once all that was set since the last flush; false when that failed, and then nothing of it is kept.
    virtual bool flush() = 0;
};

} // namespace platform
