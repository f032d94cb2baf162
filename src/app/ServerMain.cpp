/*
 * Runs the game server as a program of its own until a signal ends it. The options, the config and
 * the listening address are all read before the server is built, so a mistake in them ends the
 * program with one line and status 1 before it serves anyone. After that the main thread only
 * waits, and leaving the wait takes the server down.
 */
#include "app/Settings.h"
#include "backend/GameServer.h"
#include "backend/HttpServer.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <csignal>
#include <iostream>

namespace {

/// Reads HOST:PORT, where an IPv6 host stands in brackets.
backend::HttpServer::Options parseAddress(const std::string& address) {
    // The last colon divides the two, so the colons of an IPv6 host stay on its side: [::1]:8080
    // gives the host ::1 and the port 8080. Without a colon, npos + 1 wraps to 0, which keeps the
    // substr in range, and the check below refuses the address.
    const std::size_t colon = address.rfind(':');
    const std::string_view digits = std::string_view(address).substr(colon + 1);
    const char* end = digits.data() + digits.size();
    backend::HttpServer::Options options{.host = address.substr(0, colon)};
    const auto [stop, error] = std::from_chars(digits.data(), end, options.port);
    // Comparing stop with end refuses a port with something after it, such as 80a; the error code
    // covers an empty port and one too big for its type.
    if (colon == std::string::npos || colon == 0 || error != std::errc() || stop != end) {
        throw std::runtime_error("--listen needs HOST:PORT, not \"" + address + '"');
    }
    if (options.host.starts_with('[') && options.host.ends_with(']')) {
        options.host = options.host.substr(1, options.host.size() - 2);
    }
    return options;
}

void serveUntilStopped(const backend::GameServer::Options& options, const backend::HttpServer::Options& address) {
    // Blocked before the server's thread exists, so that only sigwait receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A limit on file size is then an error answer like a full disk, and a closed log is no reason to stop.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    backend::HttpServer::allowManyConnections();

    // The listener is declared after the game it was given, so it is destroyed first and cannot
    // call a game that is gone.
    backend::GameServer game(options);
    const backend::HttpServer http(game, address);
    // The flush of endl lets a program that reads this through a pipe see the line at once.
    std::cout << "listening on " << http.url() << std::endl;

    int received = 0;
    // Returns on either blocked signal; the function then ends normally, so the destructors run,
    // which a signal's default action would skip.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) try {
    backend::GameServer::Options options;
    std::string address = "127.0.0.1:8080";
    std::string configFile;

    CLI::App commandLine("The game server of Quorvel Mine.");
    commandLine.add_option("--db", options.database, "The SQLite file, created when it is missing")
        ->type_name("FILE")
        ->required();
    commandLine.add_option("--listen", address, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    commandLine
        .add_option("--config", configFile,
                    "Coupons, the event and the reserved nicknames, as JSON, such as a copy of "
                    "assets/server-config.example.json; the game's own reserved nicknames unless it names others")
        ->type_name("FILE");
    commandLine.add_option("--residents", options.residents, "How many stand-in players live on the server")
        ->check(CLI::Range(0, backend::maxResidentCount));
    CLI11_PARSE(commandLine, argc, argv);

    options.config = app::serverConfig(configFile, app::readSettings());
    serveUntilStopped(options, parseAddress(address));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quorvel-server: " << error.what() << '\n';
    return 1;
}
