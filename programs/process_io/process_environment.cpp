/*
 * Holds process-wide settings for a run: the pool's thread count from the environment,
 * flush-to-zero scoped to one thread, the broken-pipe and file-size signals ignored, and processor
 * time from getrusage.
 */
#include "process_io/process_environment.h"

#include <sys/resource.h>
#include <xmmintrin.h>

#include <csignal>
#include <cstdlib>

#include "core/thread_pool.h"

namespace zmt::process_io {

int process_thread_count() { return core::default_thread_count(std::getenv(kThreadCountVariable)); }

// The mode is saved before it is set, so that the destructor can restore it.
FlushToZeroScope::FlushToZeroScope() : saved_mode_(_MM_GET_FLUSH_ZERO_MODE()) {
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
}

FlushToZeroScope::~FlushToZeroScope() { _MM_SET_FLUSH_ZERO_MODE(saved_mode_); }

void ignore_broken_pipe() { std::signal(SIGPIPE, SIG_IGN); }

void ignore_file_size_limit_signal() { std::signal(SIGXFSZ, SIG_IGN); }

double process_cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // For example, tv_sec = 2 and tv_usec = 500000 give 2.5 seconds.
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace zmt::process_io
