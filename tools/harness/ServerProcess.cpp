#include "harness/ServerProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace harness {
namespace {

std::string readLine(int descriptor) {
    std::string line;
    for (char character = 0; read(descriptor, &character, 1) == 1 && character != '\n';) {
        line += character;
    }
    return line;
}

} // namespace

ServerProcess::ServerProcess(const std::string& database) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const char* arguments[] = {QUORVEL_SERVER_PROGRAM, "--db", database.c_str(), "--listen", "127.0.0.1:0", nullptr};
    if (posix_spawn(&pid_, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ) != 0) {
        pid_ = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    const std::string announcement = readLine(output[0]);
    close(output[0]);

    constexpr std::string_view opening = "listening on http://127.0.0.1:";
    if (!announcement.starts_with(opening)) {
        stop(SIGKILL);
        throw std::runtime_error("quorvel-server did not start");
    }
    port_ = static_cast<std::uint16_t>(std::stoi(announcement.substr(opening.size())));
}

ServerProcess::~ServerProcess() {
    stop(SIGKILL);
}

double ServerProcess::peakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) {
            return kilobytes / 1024;
        }
    }
    throw std::runtime_error("cannot read the server's memory use");
}

int ServerProcess::stop(int signal) {
    if (pid_ == 0) {
        return -1;
    }
    kill(pid_, signal);
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace harness
