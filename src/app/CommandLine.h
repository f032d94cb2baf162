#pragma once

#include "app/Settings.h"
#include "backend/GameServer.h"

#include <CLI/CLI.hpp>

#include <string>

namespace app {

/// The options that the game and the driver share.
class CommandLine : public CLI::App {
public:
    CommandLine(const std::string& program, const std::string& description) : CLI::App(description, program) {
        failure_message(
            [program](const CLI::App*, const CLI::Error& error) { return program + ": " + error.what() + '\n'; });
        add_option("--server", server_, "The game server; without one, a server inside the program is used")
            ->type_name("URL");
        add_option("--store", storeFolder, "The folder for this device's data")->type_name("DIR");
        add_option("--lang", language,
                   "The device's language, such as ko or en, until the store keeps a language of its own: from the "
                   "account's creation on, the stored one wins and only the options change it")
            ->type_name("CODE");
        add_option("--settings", settingsFile_, "Overrules members of assets/settings.json")->type_name("FILE");
        add_option("--server-config", serverConfigFile_,
                   "Coupons, the event and the reserved nicknames of the server inside the program")
            ->type_name("FILE")
            ->excludes("--server");
    }

    /// Throws one clear line for a bad setting.
    Settings settings() const {
        Settings settings = readSettings(settingsFile_);
        try {
            if (count("--server") > 0) {
                settings.game.gameServerBaseAddress = serverAddress(server_);
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(std::string("--server ") + error.what());
        }
        return settings;
    }

    /// The embedded server keeps its players beside the store, whose folder must exist, and refuses the reserved
    /// nicknames of the game's settings unless its config names others.
    backend::GameServer::Options embeddedServer(const Settings& settings) const {
        return {.database = storeFolder.empty() ? ":memory:" : storeFolder + "/server.sqlite",
                .config = serverConfig(serverConfigFile_, settings),
                .residents = backend::usualResidentCount};
    }

    std::string storeFolder;
    std::string language;

private:
    std::string server_;
    std::string settingsFile_;
    std::string serverConfigFile_;
};

} // namespace app
