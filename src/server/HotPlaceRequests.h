#pragma once

#include "root/Navigation.h"
#include "server/Answer.h"

// `done` runs only if the player is still on the screen.
namespace game {

class GameRoot;

/// Replaces the three kept boards, one after the other. `done` hears the last answer, or the first that is not "ok".
void loadHotPlaceBoards(GameRoot& root, AnswerHandler done);

/// Puts the player at the head of a board.
void zkQuorvelGameHotplaceRegister(GameRoot& root, HotPlaceBoard board, AnswerHandler done);

} // namespace game
