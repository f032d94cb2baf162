#pragma once

#include "harness/Process.h"

#include <cstdint>
#include <string>

namespace harness {

/// The real quorvel-server program, listening on a free loopback port for as long as this object lives.
class ServerProcess : public Process {
public:
    /// Returns once the server has announced its address; throws std::runtime_error if it never does.
    explicit ServerProcess(const std::string& database);

    std::uint16_t port() const { return port_; }

private:
    std::uint16_t port_ = 0;
};

} // namespace harness
