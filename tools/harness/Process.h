#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace harness {

/// Another program, killed at the latest when this object goes.
class Process {
public:
    struct Options {
        /// The file that is its standard input.
        std::string input = "/dev/null";
        /// Whether its error messages are read along with its output.
        bool readErrors = false;
    };

    /// The program is looked for on the PATH; `env NAME=VALUE program` gives it an environment. Throws when it cannot
    /// be started.
    explicit Process(const std::vector<std::string>& command) : Process(command, Options{}) {}
    Process(const std::vector<std::string>& command, const Options& options);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for the next line of its output; nothing once that has ended.
    std::optional<std::string> readLine();
    std::vector<std::string> readLines();
    double peakMegabytes() const;
    int pid() const { return pid_; }

    bool running();
    void send(int signal);
    /// Waits for the end. Returns the exit code, or -1 when a signal killed the program.
    int wait();
    /// Sends the signal and waits.
    int stop(int signal);

private:
    void reap(int flags);

    pid_t pid_ = 0;
    int output_ = -1;
    std::optional<int> exitCode_;
};

} // namespace harness
