#pragma once

#include "backend/Call.h"

/// The eight requests that keep the stored record equal to the one on the device.
namespace backend::saves {

Json addCash(const Call& call);
Json spendCash(const Call& call);
Json addGold(const Call& call);
Json spendGold(const Call& call);
Json saveLevel(const Call& call);
Json saveData(const Call& call);
Json saveTimes(const Call& call);
Json saveItems(const Call& call);

} // namespace backend::saves
