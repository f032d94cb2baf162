#pragma once

#include "backend/Call.h"

/// Finding a vault and cracking it. The robbed player is told of a theft but loses nothing, and only a thief who has
/// guessed the password can tell of one.
namespace backend::stealing {

Json loadCandidates(const Call& call);
Json search(const Call& call);
Json loadTarget(const Call& call);
Json checkGuess(const Call& call);
Json recordTheft(const Call& call);

} // namespace backend::stealing
