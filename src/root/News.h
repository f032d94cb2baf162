#pragma once

#include "economy/PlayerRecord.h"
#include "root/Numbered.h"
#include "root/Player.h"
#include "root/Text.h"

#include <string>
#include <vector>

namespace game {

/// An announcement of the server.
struct EventNotice {
    std::string titleKo;
    std::string titleEn;
    std::string noticeKo;
    std::string noticeEn;

    Text title() const { return {titleKo, titleEn}; }
    Text notice() const { return {noticeKo, noticeEn}; }
};

/// What the load brings besides the record. It stays as it is until the app ends.
struct News {
    /// The server's date and time; its day decides the daily reset.
    std::string currentDBTime;
    /// Who helped with the player's missions, and who robbed the vault, since the last visit.
    std::vector<Player> missionHelpArray;
    std::vector<Player> stealJewelArray;

    bool isGameEventNum = false;
    Numbered<EventNotice, 2> gameEvents;

    /// The jewels held when play began, on which the vault's daily bonus is paid.
    KindCounts jewelnum;
};

} // namespace game
