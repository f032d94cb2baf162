#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace backend {

/// What the server's keeper decides: the coupons that exist and the event that is announced.
struct Config {
    /// The reward type (`cType`) of each code.
    std::map<std::string, int> coupons;

    /// The texts of the event by their names in `eventTextNames`; empty when there is no event.
    std::map<std::string, std::string> event;

    /// Throws std::runtime_error, naming the file and what is wrong with it.
    static Config load(const std::filesystem::path& file);
};

inline constexpr const char* eventTextNames[] = {
    "EventTitle1Ko", "EventTitle1En", "EventNotice1Ko", "EventNotice1En",
    "EventTitle2Ko", "EventTitle2En", "EventNotice2Ko", "EventNotice2En",
};

} // namespace backend
