#pragma once

#include "root/GameRoot.h"
#include "support/Player.h"

#include <array>
#include <string>

/// The steps that the market's tests share.
namespace market {

using support::Player;
using support::Request;

inline constexpr int empty = 1;
inline constexpr int onSale = 2;
inline constexpr int sold = 3;
inline constexpr int inert = 4;

inline constexpr auto longestNickname = "가나다라마바사아자차카타파하거너";

inline std::string box(int number) {
    return "mc_jewelsalebox" + std::to_string(number);
}

inline game::ScreenId screenOf(Player& player) {
    return player.root().screens.gameMenuNum();
}

/// Straight on the server, as if done in an earlier run.
inline void putOnSale(Player& seller, int slot, int kind, int count, int price) {
    seller.post(Request::JewelSellRegister, {{"sl", std::to_string(slot)},
                                             {"ty", std::to_string(kind)},
                                             {"cn", std::to_string(count)},
                                             {"pr", std::to_string(price)}});
}

/// Five orders for 5 jewels each, worth 35 experience and 20 Gold; by default all for copper.
inline void postMissions(Player& owner, const std::array<int, 5>& kinds = {1, 1, 1, 1, 1}) {
    int slot = 0;
    for (const int kind : kinds) {
        owner.post(
            Request::MissionRegister,
            {{"sl", std::to_string(++slot)}, {"ty", std::to_string(kind)}, {"cn", "5"}, {"ex", "35"}, {"gd", "20"}});
    }
}

inline void enterBuilding(Player& player, std::string_view building, game::ScreenId screen) {
    player.waitUntil([&] { return player.state(building) == 1; }, "the end of the building's last press");
    player.tapWhenReady(building);
    player.waitUntil([&] { return screenOf(player) == screen; }, "the building's screen");
}

/// From the main map to the own mission board, where the first order is delivered.
inline void deliverFirstMission(Player& player) {
    enterBuilding(player, "btn_menu9", game::ScreenId::Missions);
    player.waitFor("mc_advice");
    player.tap("btn_blank1");
    player.tap("btn_ok");
}

inline void goToOwnStand(Player& player) {
    enterBuilding(player, "btn_menu7", game::ScreenId::SaleStand);
}
inline void goToBuyList(Player& player) {
    enterBuilding(player, "btn_menu8", game::ScreenId::BuyList);
}

inline void openOwnStand(Player& player) {
    player.start();
    goToOwnStand(player);
    player.waitFor(box(1));
}

/// The stand of the first seller on the buy list.
inline void visitSeller(Player& player) {
    player.start();
    goToBuyList(player);
    player.tapWhenReady("mc_box1.btn_blank");
    player.waitFor(box(1));
}

inline void openPage(Player& player, int number) {
    player.tap(box(number) + ".btn_blank");
    player.waitUntil([&] { return player.shown("btn_sx") || player.shown("btn_cx"); }, "the popup's page");
}

/// Buys or collects, and waits for all that follows.
inline void trade(Player& player, int number) {
    player.tap(box(number) + ".btn_blank");
    player.frames(20);
    player.settle();
}

/// What a row of digit pictures reads.
inline std::string digitsOn(Player& player, const std::string& path) {
    std::string digits;
    for (const platform::Element* place : player.element(path).children()) {
        if (place->displayed()) {
            digits += std::to_string(place->state() - 1);
        }
    }
    return digits;
}

} // namespace market
