/*
 * Sets process-wide state once, flush-to-zero on the SSE control register and an ignored SIGPIPE,
 * and reads processor time through getrusage.
 */
#include "driver/process_environment.h"

#include <sys/resource.h>
#include <xmmintrin.h>

#include <csignal>

namespace zmt::driver {

void enable_flush_to_zero() { _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON); }

void ignore_broken_pipe() { std::signal(SIGPIPE, SIG_IGN); }

double process_cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // tv_usec counts microseconds, so 2 s and 500000 µs give 2.5.
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace zmt::driver
