#pragma once

#include "platform/Json.h"

#include <string_view>

namespace platform {

/// The device's key-value store. What is set is kept by the end of the display frame at the latest.
class Store {
public:
    virtual ~Store() = default;

    /// Reads the store of that name; comes before every other call.
    virtual void open(std::string_view name) = 0;
    virtual bool empty() const = 0;
    /// Null for a missing key.
    virtual Json get(std::string_view key) const = 0;
    virtual void set(std::string_view key, Json value) = 0;
    /// Keeps what was set now; false when that failed.
    virtual bool flush() = 0;
};

} // namespace platform
