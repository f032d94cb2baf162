/*
 * Runs the game without a window and lets standard input drive it: each line goes to the driver,
 * and its answer is printed before the next line is read. The options first settle the clock, the
 * seed, the store and the server. Without a server address the game talks to a server inside this
 * process, which shares the virtual clock and the seed.
 */
#include "app/CommandLine.h"
#include "drive/DirectNetwork.h"
#include "drive/Driver.h"
#include "platform/CurlHttp.h"
#include "platform/FileStore.h"

#include <iostream>
#include <memory>
#include <optional>

namespace {

template <typename Value>
Value required(std::optional<Value> value, const char* complaint) {
    if (!value) {
        throw std::runtime_error(complaint);
    }
    return *value;
}

} // namespace

int main(int argc, char** argv) try {
    drive::HeadlessApp::Options launch;
    std::string clockText;
    std::string sizeText = "800x480";

    app::CommandLine options("quorvel-drive",
                             "Runs Quorvel Mine without a window on a virtual clock; see docs/testing.md.");
    options.language = launch.language;
    options.add_option("--seed", launch.seed, "Decides all chance")->type_name("N");
    options.add_option("--clock", clockText, "The local time at launch; now by default")
        ->type_name("\"YYYY-MM-DD hh:mm:ss\"");
    options.add_option("--size", sizeText, "The size of screenshots")->type_name("WxH");
    // Returns from main on a parse error or on --help.
    CLI11_PARSE(options, argc, argv);

    launch.settings = options.settings();
    launch.language = options.language;
    const auto size = required(drive::parseSize(sizeText), "--size needs WxH, such as 1920x1080");
    drive::VirtualClock clock(options.count("--clock") == 0
                                  ? backend::systemClock()
                                  : required(drive::parseTime(clockText), "--clock needs \"YYYY-MM-DD hh:mm:ss\""));

    const auto store = options.storeFolder.empty() ? std::make_unique<platform::MemoryStore>()
                                                   : std::make_unique<platform::FileStore>(options.storeFolder);
    // Declared before the network that is built on it, and so destroyed after it.
    std::optional<backend::GameServer> server;
    std::unique_ptr<platform::Network> network;
    // The reference writes directAddress into launch.settings, which is handed to the app, so the
    // app has to be built afterwards.
    if (std::string& address = launch.settings.game.gameServerBaseAddress; address.empty()) {
        backend::GameServer::Options serverOptions = options.embeddedServer(launch.settings);
        serverOptions.clock = [&clock] { return clock.now(); };
        serverOptions.seed = launch.seed;
        network = std::make_unique<drive::DirectNetwork>(server.emplace(serverOptions));
        address = drive::directAddress;
    } else {
        network = std::make_unique<platform::CurlHttp>();
    }

    drive::HeadlessApp app(launch, clock, *store, *network);
    drive::Driver driver(app, clock, size);
    for (std::string line; std::getline(std::cin, line);) {
        // std::endl flushes, so a program at the other end of a pipe gets each answer before it
        // sends the next line.
        std::cout << driver.answer(line) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quorvel-drive: " << error.what() << '\n';
    return 1;
}
