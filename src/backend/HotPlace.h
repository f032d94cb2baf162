#pragma once

#include "backend/Call.h"

/// The three boards on which players ask for visitors.
namespace backend::hotplace {

/// The values travel as `ty` and are stored.
enum class Board { Sale = 1, Steal = 2, Mission = 3 };

/// Puts the player first on the board; whoever has been on it longest may drop off.
void pin(Database& database, Board board, UserNumber player);

Json registerOnBoard(const Call& call);
Json loadSaleBoard(const Call& call);
Json loadStealBoard(const Call& call);
Json loadMissionBoard(const Call& call);

} // namespace backend::hotplace
