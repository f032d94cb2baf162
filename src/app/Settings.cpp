/*
 * Turns JSON files into settings. The settings file of the asset folder is read first and a named
 * file after it into the same object, so a member that the second one leaves out keeps its
 * default. Each value passes a check that throws a complaint without a subject, such as "must be a
 * text", and the reader puts the file and the member's name before it. Server addresses from the
 * command line go through the same check as those from a file.
 */
#include "app/Settings.h"

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Web.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace app {
namespace {

using platform::Json;
using Behaviour = platform::HouseAds::Behaviour;

std::string text(const Json& value) {
    if (value.string() == nullptr) {
        throw std::runtime_error("must be a text");
    }
    return *value.string();
}

// The pointer that Json::string returns serves as the test, null for an entry that is no text. An
// empty list passes, and so can clear the default list.
std::vector<std::string> texts(const Json& value) {
    if (value.array() == nullptr || !std::ranges::all_of(*value.array(), &Json::string)) {
        throw std::runtime_error("must be a list of texts");
    }
    std::vector<std::string> list;
    for (const Json& entry : *value.array()) {
        list.push_back(text(entry));
    }
    return list;
}

std::string link(std::string address) {
    if (!platform::isWebAddress(address)) {
        throw std::runtime_error("must be an http or https address");
    }
    return address;
}

// Kept as text so that a leading zero survives: "07" stays two characters.
std::string twoDigits(const Json& value) {
    std::string digits = text(value);
    if (digits.size() != 2 || digits.find_first_not_of("0123456789") != std::string::npos) {
        throw std::runtime_error("must be two digits");
    }
    return digits;
}

Behaviour behaviour(const Json& value) {
    const std::string word = text(value);
    if (word != "load" && word != "fail" && word != "unsupported") {
        throw std::runtime_error(R"(must be "load", "fail" or "unsupported")");
    }
    return word == "load" ? Behaviour::Loads : word == "fail" ? Behaviour::FailsToLoad : Behaviour::Unsupported;
}

// Sets one member. An unknown name is an error, so a misspelt setting is reported rather than
// silently left at its default. A new setting needs a branch here before a file may name it.
void take(Settings& settings, const std::string& name, const Json& value) {
    game::GameSettings& game = settings.game;
    // Gives a reference into the settings, indexed by the format's enum value, so that the
    // branches below can assign through it.
    const auto adverts = [&](platform::AdFormat format) -> Behaviour& {
        return settings.adverts[static_cast<std::size_t>(format)];
    };
    if (name == "gameServerBaseAddress") {
        // An empty text is let through before the address check, which is how a file asks for the
        // embedded server.
        game.gameServerBaseAddress = text(value).empty() ? "" : serverAddress(text(value));
    } else if (name == "APPID") {
        game.APPID = text(value);
    } else if (name == "bannerID") {
        game.bannerID = text(value);
    } else if (name == "interstitialID") {
        game.interstitialID = text(value);
    } else if (name == "rewardedVideoAdID") {
        game.rewardedVideoAdID = text(value);
    } else if (name == "bannerAdverts") {
        adverts(platform::AdFormat::Banner) = behaviour(value);
    } else if (name == "interstitialAdverts") {
        adverts(platform::AdFormat::FullScreen) = behaviour(value);
    } else if (name == "rewardedVideoAdverts") {
        adverts(platform::AdFormat::RewardedVideo) = behaviour(value);
    } else if (name == "socialMediaLink") {
        game.socialMediaLink = link(text(value));
    } else if (name == "videoChannelLink") {
        game.videoChannelLink = link(text(value));
    } else if (name == "noWordList") {
        game.noWordList = texts(value);
    } else if (name == "tutorialPassword") {
        game.tutorialPassword = twoDigits(value);
    } else {
        throw std::runtime_error("is no setting");
    }
}

// Members ahead of a bad one have been written by the time it throws, but the exception leaves
// readSettings as well, so no caller gets half-read settings.
void read(Settings& settings, const std::string& file) {
    const auto content = platform::readFile(file);
    if (!content) {
        throw std::runtime_error("cannot read " + file);
    }
    const auto document = Json::parse(*content);
    if (!document || document->object() == nullptr) {
        throw std::runtime_error(file + " does not hold a JSON object");
    }
    for (const auto& [name, value] : *document->object()) {
        try {
            take(settings, name, value);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(file + ": " + Json(name).dump() + ' ' + error.what());
        }
    }
}

} // namespace

std::string assetFolder() {
    std::error_code ignored;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // Climbs from the program's own folder to the root: for /opt/q/bin/game it tries /opt/q/bin,
    // /opt/q, /opt and /. If the link cannot be read, the path is empty, the loop is skipped and
    // the path set at build time is used.
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        // Both must be there, so that another program's folder of the same name is not taken on
        // the way up.
        if (exists(folder / "assets/settings.json", ignored) && exists(folder / "assets/layouts", ignored)) {
            return folder / "assets";
        }
    }
    return QUORVEL_SOURCE_ASSETS;
}

Settings readSettings(const std::string& file) {
    Settings settings;
    read(settings, assetFolder() + "/settings.json");
    if (!file.empty()) {
        read(settings, file);
    }
    return settings;
}

backend::Config serverConfig(const std::string& file, const Settings& settings) {
    backend::Config defaults{.noWordList = settings.game.noWordList};
    return file.empty() ? defaults : backend::Config::load(file, std::move(defaults));
}

std::string serverAddress(std::string address) {
    // For a text of nothing but slashes, find_last_not_of gives npos, and adding 1 wraps to 0, so
    // the whole text is erased and link judges an empty one.
    address.erase(address.find_last_not_of('/') + 1);
    return link(std::move(address));
}

} // namespace app
