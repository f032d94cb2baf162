#pragma once

#include "platform/MemoryStore.h"

#include <utility>

namespace support {

/// A store like a device's: what was set and not flushed is gone when the app is killed.
class DeviceStore final : public platform::MemoryStore {
public:
    bool flush() override {
        flushed_ = members_;
        ++flushes_;
        return true;
    }

    const platform::Json::Object& flushed() const { return flushed_; }
    /// As it was at a flush.
    void restore(platform::Json::Object flushed) { members_ = flushed_ = std::move(flushed); }
    int flushes() const { return flushes_; }

private:
    platform::Json::Object flushed_;
    int flushes_ = 0;
};

} // namespace support
