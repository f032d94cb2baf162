#pragma once

#include "platform/MemoryStore.h"

#include <functional>
#include <utility>
#include <vector>

namespace support {

/// A store like a device's: what was set and not flushed is gone when the app is killed. It counts the flushes that
/// keep something new, the writes, and can switch the device off at any one of them.
class DeviceStore final : public platform::MemoryStore {
public:
    void set(std::string_view key, platform::Json value) override {
        MemoryStore::set(key, std::move(value));
        changed_ = true;
    }

    /// A device switched off keeps nothing, so nothing set after that instant may leave it either.
    bool flush() override {
        ++flushes_;
        if (off_) {
            return false;
        }
        if (!changed_) {
            return true;
        }
        if (full_) {
            return false;
        }
        changed_ = false;
        ++writes_;
        const bool ending = writes_ == endingWrite_;
        if (!ending || keepsTheEndingWrite_) {
            flushed_ = members_;
        }
        if (writes_ == watchedWrite_ && watcher_) {
            std::exchange(watcher_, {})();
        }
        if (ending) {
            off_ = true;
            if (ending_) {
                ending_();
            }
        }
        return !ending || keepsTheEndingWrite_;
    }

    const platform::Json::Object& flushed() const { return flushed_; }
    /// As it was at a flush; the device is on again.
    void restore(platform::Json::Object flushed) {
        members_ = flushed_ = std::move(flushed);
        changed_ = off_ = false;
        endingWrite_ = watchedWrite_ = 0;
        ending_ = watcher_ = nullptr;
    }
    /// The flushes so far that kept something new.
    int writes() const { return writes_; }
    /// Every flush asked for, kept or not.
    int flushes() const { return flushes_; }

    /// While full, as a disk can be, every flush fails and what was set waits for one that works.
    void fill(bool full) { full_ = full; }

    /// The device is switched off at write number `write`: just after it is kept or, unless `kept`, just before. From
    /// then on nothing more is kept and every flush fails, and `ending` runs at that instant, within the flush.
    void switchOffAt(int write, bool kept, std::function<void()> ending = {}) {
        endingWrite_ = write;
        keepsTheEndingWrite_ = kept;
        ending_ = std::move(ending);
    }
    bool off() const { return off_; }
    /// `then` runs just after write number `write` is kept, or at once when that write is past.
    void watchWrite(int write, std::function<void()> then) {
        if (write <= writes_) {
            then();
            return;
        }
        watchedWrite_ = write;
        watcher_ = std::move(then);
    }

private:
    platform::Json::Object flushed_;
    bool changed_ = false;
    bool full_ = false;
    int writes_ = 0;
    int flushes_ = 0;
    int endingWrite_ = 0;
    bool keepsTheEndingWrite_ = true;
    std::function<void()> ending_;
    bool off_ = false;
    int watchedWrite_ = 0;
    std::function<void()> watcher_;
};

} // namespace support
