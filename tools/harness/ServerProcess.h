#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace harness {

/// The real quorvel-server program, listening on a free loopback port for as long as this object lives.
class ServerProcess {
public:
    /// Returns once the server has announced its address; throws std::runtime_error if it never does.
    explicit ServerProcess(const std::string& database);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    std::uint16_t port() const { return port_; }
    double peakMegabytes() const;

    /// Sends the signal and waits for the end. Returns the exit code, or -1 when the signal killed the program.
    int stop(int signal);

private:
    pid_t pid_ = 0;
    std::uint16_t port_ = 0;
};

} // namespace harness
