/*
 * Runs another program with its output on a pipe and collects its exit code. Signals, waiting and
 * the destructor all go through one reaping step, which stores the code once.
 */
#include "harness/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

namespace harness {

Process::Process(const std::vector<std::string>& command, const Options& options) {
    int output[2];
    // Close-on-exec keeps the pipe's own descriptors out of started programs; the copies made by
    // dup2 stay open.
    if (pipe2(output, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, options.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (options.readErrors) {
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    }
    // The extra last entry stays null and ends the argument list.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t index = 0; index < command.size(); ++index) {
        arguments[index] = const_cast<char*>(command[index].c_str());
    }
    const bool started = posix_spawnp(&pid_, command.at(0).c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the write end is open, reading would never meet the end of the output.
    close(output[1]);
    output_ = output[0];
    if (!started) {
        // The destructor does not run when a constructor throws.
        close(output_);
        throw std::runtime_error("cannot start " + command.front());
    }
}

Process::~Process() {
    stop(SIGKILL);
    close(output_);
}

std::optional<std::string> Process::readLine() {
    std::string line;
    for (char character = 0; read(output_, &character, 1) == 1; line += character) {
        if (character == '\n') {
            return line;
        }
    }
    // Output "a\n\nb" gives "a", an empty line, "b", then nothing.
    return line.empty() ? std::nullopt : std::optional(line);
}

std::vector<std::string> Process::readLines() {
    std::vector<std::string> lines;
    while (auto line = readLine()) {
        lines.push_back(std::move(*line));
    }
    return lines;
}

double Process::peakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string word; status >> word;) {
        // The kernel reports kilobytes, so 2048 becomes 2. An ended program has no such entry,
        // which leads to the throw below.
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) {
            return kilobytes / 1024;
        }
    }
    throw std::runtime_error("cannot read a program's memory use");
}

bool Process::running() {
    reap(WNOHANG);
    return !exitCode_;
}

int Process::wait() {
    reap(0);
    return exitCode_.value_or(-1);
}

void Process::send(int signal) {
    // Until it is reaped, an ended child keeps its pid, so the signal cannot hit a stranger.
    if (running()) {
        kill(pid_, signal);
    }
}

int Process::stop(int signal) {
    send(signal);
    return wait();
}

// With WNOHANG, waitpid returns 0 for a running child and nothing is stored. Once a code is
// stored, the pid is not waited for again.
void Process::reap(int flags) {
    if (int status = 0; !exitCode_ && waitpid(pid_, &status, flags) == pid_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
}

} // namespace harness
