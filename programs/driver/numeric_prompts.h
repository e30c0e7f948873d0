#pragma once
// What the numerical routines met, told to the user by the driver's own
// thread once their work is done, so that the console does not depend on
// which thread ran which integral.

#include "core/numeric_status.h"
#include "process_io/console.h"

namespace zmt::driver {

// A stop of a numerical routine ends the program with this status.
inline constexpr int kNumericStopStatus = 2;

// Shows the notices in their order on the run's console: each pause writes
// its message and waits for an empty line on the console's input
// (console_pause). A stop throws RunFailure with its message and
// kNumericStopStatus.
void show_numeric_status(const core::NumericStatus& status, process_io::Console& console);

}  // namespace zmt::driver
