#include "harness/ServerProcess.h"

#include <stdexcept>

namespace harness {

ServerProcess::ServerProcess(const std::string& database)
    : Process({QUORVEL_SERVER_PROGRAM, "--db", database, "--listen", "127.0.0.1:0"}) {
    constexpr std::string_view opening = "listening on http://127.0.0.1:";
    const std::string announcement = readLine().value_or("");
    if (!announcement.starts_with(opening)) {
        throw std::runtime_error("quorvel-server did not start");
    }
    port_ = static_cast<std::uint16_t>(std::stoi(announcement.substr(opening.size())));
}

} // namespace harness
