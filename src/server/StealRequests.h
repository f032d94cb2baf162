#pragma once

#include "root/VisitLists.h"
#include "server/Answer.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class GameRoot;

inline constexpr int stealCandidateCount = 6;

/// Gets what was asked for when the answer is "ok", and an empty value otherwise. Keeping it is the screen's business,
/// so that a late answer cannot change the target of a later attempt.
template <typename Value>
using StealHandler = std::function<void(const Answer&, const Value&)>;

/// Up to six players whose vaults may be tried.
void zkQuorvelGameJewelStealUserLoad(GameRoot& root, StealHandler<std::vector<StealCandidate>> done);
void zkQuorvelGameJewelStealUserSearch(GameRoot& root, UserNum player, StealHandler<StealCandidate> done);
/// An answer whose password is not two to four digits is faulty.
void zkQuorvelGameJewelStealUserDataLoad(GameRoot& root, UserNum target, StealHandler<StealTargetData> done);
/// A right guess counts the target as robbed today, however late its answer comes.
void zkQuorvelGameJewelStealUserPwCheck(GameRoot& root, UserNum target, const std::string& guess, AnswerHandler done);
/// Leaves word of the theft for the target's next launch.
void zkQuorvelGameJewelStealLog(GameRoot& root, UserNum target, int kind);

} // namespace game
