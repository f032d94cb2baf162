#pragma once

#include "backend/Call.h"

/// The mission sets. The device of whoever completes a slot takes the jewels and pays the reward.
namespace backend::missions {

/// The jewels that a slot asks for, and its reward.
struct Mission {
    std::int64_t kind;
    std::int64_t count;
    std::int64_t exp;
    std::int64_t gold;
};

/// Replaces whatever the slot held.
void post(World& world, UserNumber owner, std::int64_t slot, const Mission& mission);

/// Fails unless the mission is the owner's and still open.
bool complete(World& world, UserNumber owner, std::int64_t serial, UserNumber actor);

Json registerSlot(const Call& call);
Json loadSet(const Call& call);
Json completeSlot(const Call& call);
Json deleteSet(const Call& call);

} // namespace backend::missions
