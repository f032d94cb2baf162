#include "backend/Config.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace backend {
namespace {

using nlohmann::json;

constexpr int highestRewardType = 7;

void require(bool condition, const std::string& complaint) {
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

void readCoupons(const json& coupons, Config& config) {
    require(coupons.is_array(), "\"coupons\" must be an array");
    for (const json& coupon : coupons) {
        // Complaints count the coupons rather than quote them: codes do not belong in a log.
        const std::string which = "coupon " + std::to_string(config.coupons.size() + 1);
        const auto code = coupon.at("code").get<std::string>();
        const json& type = coupon.at("cType");
        require(!code.empty(), which + " has an empty code");
        require(type.is_number_unsigned() && type <= highestRewardType, which + " needs a cType from 0 to 7");
        require(config.coupons.emplace(code, type.get<int>()).second, which + " repeats a code");
    }
}

void readEvent(const json& event, Config& config) {
    require(event.is_object(), "\"event\" must be an object");
    for (const auto& [name, text] : event.items()) {
        require(std::ranges::count(eventTextNames, name) == 1, "unknown event text \"" + name + '"');
        config.event[name] = text.get<std::string>();
    }
}

} // namespace

Config Config::load(const std::filesystem::path& file) {
    try {
        std::ifstream stream(file);
        require(stream.is_open(), "cannot be read");
        const json document = json::parse(stream);
        require(document.is_object(), "must hold one JSON object");

        Config config;
        for (const auto& [name, value] : document.items()) {
            if (name == "coupons") {
                readCoupons(value, config);
            } else {
                require(name == "event", "unknown member \"" + name + '"');
                readEvent(value, config);
            }
        }
        return config;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace backend
