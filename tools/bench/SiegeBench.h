#pragma once

#include "bench/Report.h"

namespace bench {

/// Lets one address hold every connection that the real server program allows, in each of the ways that a client can
/// hold one, and times the newcomers and counts the kept players' loads that are cut meanwhile.
void measureSiege(Report& report);

} // namespace bench
