#pragma once

namespace zmt::driver {

// The variable that sets the number of threads of a program's pool.
inline constexpr const char* kThreadCountVariable = "OMP_NUM_THREADS";

// The threads the process's environment asks for (core::default_thread_count
// of kThreadCountVariable): the count of a program's pool.
int process_thread_count();

// Results that would be denormal become zero (denormal operands are kept).
void enable_flush_to_zero();

// Processor time of the process, user plus system, in seconds.
double process_cpu_seconds();

}  // namespace zmt::driver
