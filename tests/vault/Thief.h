#pragma once

#include "root/GameRoot.h"
#include "support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// The touches that the tests of the vault and of stealing have in common.
namespace support {

inline const std::string longestNickname = "가나다라마바사아자차카타파하거너";

inline game::ScreenId screenOf(Player& player) {
    return player.root().screens.gameMenuNum();
}

inline void waitForScreen(Player& player, game::ScreenId screen) {
    player.waitUntil([&] { return screenOf(player) == screen; }, "another screen");
}

inline bool heard(Player& player, std::string_view sound) {
    return std::ranges::count(player.sounds(), sound) > 0;
}

inline void enterDigits(Player& player, std::string_view digits, const std::string& keyStem = "mc_key") {
    for (const char digit : digits) {
        player.tapWhenReady(keyStem + digit);
        player.frames(3);
    }
}

/// From the main map to the own vault's password page, with the new password typed and `btn_change` to confirm it.
inline void typeNewPassword(Player& player, std::string_view digits) {
    player.tapWhenReady("btn_menu4");
    player.waitFor("btn_x4");
    player.tapWhenReady("btn_vaultpwchange");
    player.waitFor("btn_px");
    player.tap("mc_key99");
    enterDigits(player, digits);
}

inline void openStealList(Player& player) {
    player.waitUntil([&] { return player.state("btn_menu5") == 1; }, "the building to come to rest");
    player.tapWhenReady("btn_menu5");
    player.waitFor("btn_opensafego");
}

inline void beginAttempt(Player& player) {
    player.tap("btn_opensafego");
    player.waitFor("btn_open");
}

inline void guess(Player& player, std::string_view digits) {
    enterDigits(player, digits);
    player.tap("btn_open");
}

/// From the list into the cracked vault of the selected target.
inline void crack(Player& player, std::string_view password = "42") {
    beginAttempt(player);
    guess(player, password);
    waitForScreen(player, game::ScreenId::Vault);
}

/// Chooses the target on the hot place's steal board, where it has just put itself and so stands first. Goes to the
/// hot place from the main map, or chooses again on coming back to it.
inline void comeFromHotPlace(Player& player, Player& target) {
    target.post(Request::HotplaceRegister, {{"ty", "2"}});
    if (screenOf(player) != game::ScreenId::HotPlace) {
        player.waitUntil([&] { return player.state("btn_menu14") == 1; }, "the building to come to rest");
        player.tapWhenReady("btn_menu14");
        player.waitFor("mc_hotplace1");
    }
    player.tap("btn_menu2");
    player.tapWhenReady("mc_hotplace2.mc_info1");
}

/// Types the number into the list's look-up field and waits for the answer.
inline void lookUp(Player& player, int uid) {
    player.element("txt_usersearchinput").setText("");
    player.tap("txt_usersearchinput");
    player.type(std::to_string(uid));
    player.tap("btn_search");
    player.settle();
}

inline bool coolingDown(Player& player) {
    return player.root().countdowns.stealCooldown().running();
}

inline int progress(Player& player, game::Achievement achievement) {
    return player.root().achievements.progress(achievement);
}

} // namespace support
