#pragma once

#include "bench/Report.h"

namespace bench {

/// Opening screens, and memory over an hour of play, on the virtual clock.
void measureScreens(Report& report);
/// The real program: its launch, and the processor that it uses at rest and hidden.
void measureProgram(Report& report);

} // namespace bench
