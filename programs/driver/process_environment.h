#pragma once

namespace zmt::driver {

// Results that would be denormal become zero (denormal operands are kept).
void enable_flush_to_zero();

// A write to a pipe whose reader has gone fails with EPIPE instead of the
// broken-pipe signal ending the process: the console's failure then ends
// the run with its message and exit status 1, and no file is left cut short.
void ignore_broken_pipe();

// Processor time of the process, user plus system, in seconds.
double process_cpu_seconds();

}  // namespace zmt::driver
