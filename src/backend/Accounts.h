#pragma once

#include "backend/Call.h"

/// The two requests with which a device gets its player.
namespace backend::accounts {

Json create(const Call& call);
Json load(const Call& call);

} // namespace backend::accounts
