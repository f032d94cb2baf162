#pragma once

#include "platform/MemoryStore.h"

#include <filesystem>

namespace platform {

/// A store kept as one JSON object in `<name>.json`. Whoever runs the app flushes it at the end of each event; what
/// was set after the last flush is gone with the object.
class FileStore final : public MemoryStore {
public:
    /// Makes the folder when it is missing; throws when it cannot.
    explicit FileStore(std::filesystem::path folder);

    /// A file that does not parse is set aside with a message. One that cannot be read is an error, since going on
    /// would replace the player's key.
    void open(std::string_view name) override;
    void set(std::string_view key, Json value) override;
    /// Writes only when something was set.
    bool flush() override;

private:
    void setAside() const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    bool changed_ = false;
    bool failing_ = false;
};

} // namespace platform
