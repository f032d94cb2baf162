#pragma once

#include "support/Account.h"
#include "support/Player.h"
#include "support/World.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// A world and its players, made afresh for each ending. The first player is the one whose device is switched off.
struct Scene {
    explicit Scene(const World::Options& options) : world(options) {}

    Player& add(const Account& account) { return *players.emplace_back(std::make_unique<Player>(world, account)); }
    Player& ender() { return *players.front(); }

    World world;
    std::vector<std::unique_ptr<Player>> players;
};

/// Something that a player does, with all the answers that follow it, and what it must leave whole.
struct Event {
    const char* name;
    World::Options world;
    /// Fills the scene and brings its first player to just before the event.
    std::function<void(Scene&)> setup;
    /// The touches.
    std::function<void(Player&)> act;
    /// After the next launch has settled, by the server's record: the change was made and paid once, or not at all.
    /// `whole` when nothing ended the app, and the change must have been made.
    std::function<void(Scene&, bool whole)> check;
};

/// Whatever ends the app, at whatever instant of the event and of the answers that follow it, the next launch finds
/// all of each step or none of it.
///
/// The event is played once to its end, counting the writes of the device's store that it and its answers make.
/// Then, afresh from `setup` for each write, the device is switched off at that write: just before it is kept and just
/// after, on a prompt network (what was sent earlier has reached the server) and on a slow one (what was sent within
/// the last frame has not). The app is launched again on the mended network and settles. Then nothing may wait in the
/// store, the game's record must be the server's, and `check` must hold. Returns the number of writes.
int endAtEveryWrite(const Event& event);

/// Where the game's record differs from the server's, field by field; empty when they are equal.
std::string recordDifference(Player& player);

/// What waits in the store for the server: letters, costs, levels or loot; empty when nothing does.
std::string waitingInStore(Player& player);

} // namespace support
