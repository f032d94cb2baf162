#pragma once

#include "bench/Report.h"

namespace bench {

/// Plays the mining run with the scripted miner in every area, and times the mining screen and the machine row as
/// the software renderer draws them at the stage's own size.
void measureMining(Report& report);

} // namespace bench
