/*
 * Starts the server through the Process base with a command line built here, then reads its first
 * line to learn the port it got.
 */
#include "harness/ServerProcess.h"

#include <stdexcept>

namespace harness {
namespace {

std::vector<std::string> command(const std::string& database, const ServerProcess::Options& options) {
    std::vector<std::string> words;
    if (options.openFiles) {
        const std::string limit = std::to_string(*options.openFiles);
        // Both the soft and the hard limit, which the server would otherwise raise to.
        words = {"prlimit", "--nofile=" + limit + ':' + limit, "--"};
    }
    // Port 0 lets the system pick any free port, so the number is known only from the
    // announcement.
    words.insert(words.end(), {QUORVEL_SERVER_PROGRAM, "--db", database, "--listen", "127.0.0.1:0"});
    if (!options.config.empty()) {
        words.insert(words.end(), {"--config", options.config});
    }
    return words;
}

} // namespace

ServerProcess::ServerProcess(const std::string& database, const Options& options)
    : Process(command(database, options)) {
    constexpr std::string_view opening = "listening on http://127.0.0.1:";
    // No line at all becomes an empty string, which fails the check below.
    const std::string announcement = readLine().value_or("");
    if (!announcement.starts_with(opening)) {
        throw std::runtime_error("quorvel-server did not start");
    }
    // stoi stops at the first non-digit, so text after the port does no harm.
    port_ = static_cast<std::uint16_t>(std::stoi(announcement.substr(opening.size())));
}

} // namespace harness
