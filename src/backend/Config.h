#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace backend {

/// What the server's keeper decides: the coupons that exist, the event that is announced and the nicknames that nobody
/// may take.
struct Config {
    /// The reward type (`cType`) of each code.
    std::map<std::string, int> coupons;

    /// The texts of the event by their names in `eventTextNames`; empty when there is no event.
    std::map<std::string, std::string> event;

    /// The reserved nicknames. The programs give the game's own list unless the file names one.
    std::vector<std::string> noWordList;

    /// The members that the file names replace those of `defaults`. Throws std::runtime_error, naming the file and what
    /// is wrong with it.
    static Config load(const std::filesystem::path& file, Config defaults = {});
};

inline constexpr const char* eventTextNames[] = {
    "EventTitle1Ko", "EventTitle1En", "EventNotice1Ko", "EventNotice1En",
    "EventTitle2Ko", "EventTitle2En", "EventNotice2Ko", "EventNotice2En",
};

} // namespace backend
