#pragma once
// The r0 search's progress for the desktop program that started the run:
// (iteration, trial) records on the descriptor that the environment names
// (exchange/search_progress.h). Without that variable, or when it names no
// descriptor open for writing, nothing is written and nothing changes.
//
// Writes never wait and never end the run: a record that does not fit is
// dropped (a later one carries a later count), and a reader that has gone
// closes the channel without the broken-pipe signal. The named descriptor's
// open file may be shared with other descriptors and processes (`3>&1`
// shares it with the standard output), so its file status is left as it is:
// a pipe or terminal that is not non-blocking already is written through a
// non-blocking descriptor of the channel's own, opened anew through /proc.
// Where that cannot be had (no /proc), the channel writes nothing.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include "exchange/search_progress.h"

namespace zmt::process_io {

// Records of one iteration come at most this often, besides its first and
// last, so that a search of very many short trials stays cheap.
inline constexpr std::chrono::milliseconds kProgressInterval{50};

class ProgressChannel {
 public:
  // Writes to `fd`; a negative one makes a channel that writes nothing.
  explicit ProgressChannel(int fd, std::chrono::milliseconds interval = kProgressInterval);
  ~ProgressChannel();
  ProgressChannel(const ProgressChannel&) = delete;
  ProgressChannel& operator=(const ProgressChannel&) = delete;

  // Iteration `iteration` of at most `iterations` starts its `trials` trials;
  // its record (trial 0) goes out at once.
  void begin_iteration(std::int32_t iteration, std::int32_t iterations, std::int32_t trials);
  // One more trial of the iteration is done. Safe from any thread; the count
  // goes up and out under one lock, so records come in order.
  void trial_done();

 private:
  void write_record();                                    // with the lock held
  bool write_without_waiting(const std::string& record);  // false when the reader has gone

  const bool enabled_;
  const std::chrono::milliseconds interval_;
  int fd_ = -1;
  bool own_descriptor_ = false;  // fd_ is the channel's, closed with it
  bool socket_ = false;
  std::mutex mutex_;
  exchange::SearchProgress progress_;
  std::chrono::steady_clock::time_point last_write_;
};

// The descriptor that the environment's value names: a number above the
// three standard streams, open for writing; -1 for anything else.
int progress_descriptor(const char* value);

}  // namespace zmt::process_io
