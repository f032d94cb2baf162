#pragma once

namespace support {

/// Counts what this thread allocates with `new` from its creation on.
class Allocations {
public:
    Allocations();

    long long count() const;

private:
    long long before_;
};

} // namespace support
