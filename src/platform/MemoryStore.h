#pragma once

#include "platform/Store.h"

namespace platform {

/// A store that lasts as long as the object does.
class MemoryStore : public Store {
public:
    void open(std::string_view) override {}
    bool empty() const override { return members_.empty(); }
    Json get(std::string_view key) const override;
    void set(std::string_view key, Json value) override;
    bool flush() override { return true; }

protected:
    Json::Object members_;
};

} // namespace platform
