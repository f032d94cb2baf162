#pragma once

#include "harness/Process.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace harness {

/// The real quorvel-server program, listening on a free loopback port for as long as this object lives.
class ServerProcess : public Process {
public:
    struct Options {
        /// The most files that it may open, in place of the limit that it inherits.
        std::optional<int> openFiles;
        /// The config file, if it is given one.
        std::string config;
    };

    /// Returns once the server has announced its address; throws std::runtime_error if it never does.
    explicit ServerProcess(const std::string& database) : ServerProcess(database, Options{}) {}
    ServerProcess(const std::string& database, const Options& options);

    std::uint16_t port() const { return port_; }

private:
    std::uint16_t port_ = 0;
};

} // namespace harness
