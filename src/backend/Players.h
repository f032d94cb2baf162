#pragma once

#include "backend/Call.h"

#include <optional>
#include <string_view>

/// Who plays on the server, and what each has done to the others since their last visit.
namespace backend::players {

/// The values are stored.
enum class Deed { Help = 1, Theft = 2 };

/// A player without a key is a resident: nobody can act in their name.
UserNumber add(World& world, std::string_view nickname, std::string_view password, std::optional<std::string_view> key);

std::optional<UserNumber> ownerOfKey(Database& database, std::string_view key);

bool exists(Database& database, UserNumber player);

/// `uid`, `nick` and `level` of a player who exists.
Json introduce(Database& database, UserNumber player);

/// Notes a deed for the player's next load, once for each other player.
void report(Database& database, UserNumber player, Deed deed, UserNumber other);

/// The pairs of user number and nickname noted so far, which are then forgotten.
Json takeReports(Database& database, UserNumber player, Deed deed);

} // namespace backend::players
