/*
 * Reads the config file of the server's keeper and checks it. Loading starts from the defaults and
 * passes each member of the file to its own reader, so a member that is named replaces the default
 * whole and one left out keeps it. Opening, parsing and checking all fail by exception, and the
 * file's name is put before the complaint in one place.
 */
#include "backend/Config.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace backend {
namespace {

using nlohmann::json;

// The complaint in readCoupons spells this bound out as 7, so the two have to change together.
constexpr int highestRewardType = 7;

void require(bool condition, const std::string& complaint) {
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

// Expects the coupons to be empty at the start, since their number so far gives the position in
// the complaints: with two accepted, the next is coupon 3.
void readCoupons(const json& coupons, Config& config) {
    require(coupons.is_array(), "\"coupons\" must be an array");
    for (const json& coupon : coupons) {
        // Complaints count the coupons rather than quote them: codes do not belong in a log.
        const std::string which = "coupon " + std::to_string(config.coupons.size() + 1);
        const auto code = coupon.at("code").get<std::string>();
        const json& type = coupon.at("cType");
        require(!code.empty(), which + " has an empty code");
        // The parser marks only whole numbers without a minus as unsigned, so -1, 3.0 and "3" all
        // fail here, and the bound makes the conversion to int below lossless.
        require(type.is_number_unsigned() && type <= highestRewardType, which + " needs a cType from 0 to 7");
        // emplace leaves an existing code alone and reports false, so a repeat is refused instead
        // of one type quietly winning.
        require(config.coupons.emplace(code, type.get<int>()).second, which + " repeats a code");
    }
}

void readEvent(const json& event, Config& config) {
    require(event.is_object(), "\"event\" must be an object");
    for (const auto& [name, text] : event.items()) {
        // Account loading sends only the names in this list, so any other text would never reach a
        // device.
        require(std::ranges::count(eventTextNames, name) == 1, "unknown event text \"" + name + '"');
        config.event[name] = text.get<std::string>();
    }
}

void readNoWords(const json& words, Config& config) {
    require(words.is_array() && std::ranges::all_of(words, &json::is_string), "\"noWordList\" must be a list of texts");
    config.noWordList = words.get<std::vector<std::string>>();
}

} // namespace

Config Config::load(const std::filesystem::path& file, Config defaults) {
    try {
        std::ifstream stream(file);
        require(stream.is_open(), "cannot be read");
        const json document = json::parse(stream);
        require(document.is_object(), "must hold one JSON object");

        Config config = std::move(defaults);
        for (const auto& [name, value] : document.items()) {
            if (name == "coupons") {
                // Without this the file's coupons would join the defaults, and a code in both
                // would count as a repeat.
                config.coupons.clear();
                readCoupons(value, config);
            } else if (name == "event") {
                config.event.clear();
                readEvent(value, config);
            } else {
                require(name == "noWordList", "unknown member \"" + name + '"');
                readNoWords(value, config);
            }
        }
        return config;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace backend
