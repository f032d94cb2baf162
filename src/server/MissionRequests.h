#pragma once

#include "economy/Cost.h"
#include "root/VisitLists.h"
#include "server/Answer.h"
#include "server/Outbox.h"

#include <functional>

// These act on the kept set and its owner. The record always changes; `done` runs only if the player is still on the
// screen.
namespace game {

class GameRoot;

/// What a finished set pays on top of its five missions.
struct AllClearBonus {
    Amount totalExp = 0;
    Amount totalGold = 0;
};

/// Replaces the kept set.
void zkQuorvelGameMissionLoad(GameRoot& root, AnswerHandler done);

/// Delivers a slot's jewels, at the amounts that the server answers. The server settles who was first.
void missionOneClearProc(GameRoot& root, int slot, AnswerHandler done);

AllClearBonus allClearBonus(const VisitLists& visit);
/// Whether the kept set has paid its bonus, and is on the server only because its deletion failed.
bool allClearPaid(const GameRoot& root);
/// Pays the bonus of the own finished set, which is then due to be replaced.
void missionAllClearProc(GameRoot& root);

/// Deletes the own set and registers a fresh one. Only a load tells how far that got; when the deletion ends in the
/// connection error, nothing follows.
void replaceMissions(GameRoot& root, std::function<void()> done);

/// What the "ok" of a delivery or a deletion asks, for a letter that an earlier launch left in the outbox: the reward,
/// or a fresh set.
void carryOutMissionAnswer(GameRoot& root, const Letter& letter, const AnswerField& body);

} // namespace game
