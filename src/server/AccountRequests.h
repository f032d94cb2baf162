#pragma once

#include "server/Answer.h"

#include <string>

namespace game {

class GameRoot;

/// Asks for a new account. On "ok" the local store starts afresh with the new user key, before `done` hears of it.
void zkQuorvelGameIDMake(GameRoot& root, const std::string& nickname, const std::string& password, AnswerHandler done);

/// Asks for the record of the stored user key. On "ok", before `done` hears of it, the record and the news are filled,
/// helps and thefts are counted, the daily reset is applied and a beginner gets a first set of missions.
void zkQuorvelGameDataLoad(GameRoot& root, AnswerHandler done);
/// Asks for the record again during play, to bring the device back to what the server keeps. On "ok" only the record
/// is replaced, and the helps and thefts that this load reports are counted.
void zkQuorvelGameRecordReload(GameRoot& root, AnswerHandler done);

} // namespace game
