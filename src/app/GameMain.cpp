/*
 * Puts the game together and runs it. Command line and settings files are read first, then the
 * device is opened with them, a server is started inside the program when no address is set, and
 * the game root runs on the device until that stops. Each object uses earlier ones, so the order
 * of declaration matters, and destruction goes the other way. An exception on the way becomes one
 * line on the error stream and exit status 1.
 */
#include "app/CommandLine.h"
#include "backend/HttpServer.h"
#include "platform/sdl/RealDevice.h"
#include "platform/sdl/SystemShell.h"
#include "root/GameRoot.h"

#include <csignal>
#include <iostream>
#include <optional>

int main(int argc, char** argv) try {
    using platform::sdl::Drawing;

    std::string renderer = "auto";
    app::CommandLine options("quorvel", "Quorvel Mine: mine minerals, cut jewels, trade them and crack vaults.");
    options.add_option("--renderer", renderer, "How to draw")->check(CLI::IsMember({"auto", "gpu", "software"}));
    CLI11_PARSE(options, argc, argv);

    app::Settings settings = options.settings();
    if (options.storeFolder.empty()) {
        options.storeFolder = platform::sdl::userDataFolder("quorvel");
    }
    // Asked for only once the store folder has its default, because an empty one would put the
    // embedded server's players in memory.
    const backend::GameServer::Options serverOptions = options.embeddedServer(settings);
    std::signal(SIGPIPE, SIG_IGN);

    platform::sdl::RealDevice device({
        .title = "Quorvel Mine",
        .assetFolder = app::assetFolder(),
        .storeFolder = options.storeFolder,
        .language = options.language,
        .drawing = renderer == "auto"  ? Drawing::Automatic
                   : renderer == "gpu" ? Drawing::Gpu
                                       : Drawing::Software,
        .adverts = settings.adverts,
    });

    std::optional<backend::GameServer> server;
    std::optional<backend::HttpServer> listener;
    // The server is built before the listener that serves it, and the listener's URL goes into the
    // settings before the root gets them, so the root finds an address either way.
    if (settings.game.gameServerBaseAddress.empty()) {
        settings.game.gameServerBaseAddress = listener.emplace(server.emplace(serverOptions)).url();
    }

    game::GameRoot root(device.services(), settings.game);
    device.run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quorvel: " << error.what() << '\n';
    return 1;
}
