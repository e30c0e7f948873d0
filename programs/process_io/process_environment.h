#pragma once

namespace zmt::process_io {

// The variable that sets the number of threads of a program's pool.
inline constexpr const char* kThreadCountVariable = "OMP_NUM_THREADS";

// The threads the process's environment asks for (core::default_thread_count
// of kThreadCountVariable): the count of a program's pool.
int process_thread_count();

// While it lives, results that would be denormal become zero on the calling
// thread (denormal operands are kept). The thread's earlier mode comes back
// when it ends, however the run ends, so that a caller running a fit in its
// own process (the bench, the tests) keeps its own mode.
class FlushToZeroScope {
 public:
  FlushToZeroScope();
  ~FlushToZeroScope();
  FlushToZeroScope(const FlushToZeroScope&) = delete;
  FlushToZeroScope& operator=(const FlushToZeroScope&) = delete;

 private:
  unsigned saved_mode_;
};

// A write to a pipe whose reader has gone fails with EPIPE instead of the
// broken-pipe signal ending the process: the console's failure then ends
// the run with its message and exit status 1, and no file is left cut short.
void ignore_broken_pipe();

// Likewise a write beyond the process's file-size limit (`ulimit -f`) fails
// with EFBIG instead of the signal ending the process, without a message
// and with the file's temporary left behind.
void ignore_file_size_limit_signal();

// Processor time of the process, user plus system, in seconds.
double process_cpu_seconds();

}  // namespace zmt::process_io
