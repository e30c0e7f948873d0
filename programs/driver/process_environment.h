#pragma once

namespace zmt::driver {

// Results that would be denormal become zero (denormal operands are kept).
void enable_flush_to_zero();

// Processor time of the process, user plus system, in seconds.
double process_cpu_seconds();

}  // namespace zmt::driver
