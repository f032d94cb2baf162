#pragma once

#include "bench/Report.h"

namespace bench {

/// Loads the real server program over loopback, with few and with many players stored.
void measureServer(Report& report);

} // namespace bench
