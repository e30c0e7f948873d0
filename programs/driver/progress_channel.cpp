/*
 * Sends progress records, from several threads, to a descriptor the environment names.
 * begin_iteration resets the count and writes at once, and each trial_done adds one. A record goes
 * out after the last trial or once the interval has passed. A mutex guards the count and the time
 * of the last write, and a reader that has gone turns writing off.
 */
#include "driver/progress_channel.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <unistd.h>

namespace zmt::driver {

namespace {

// Writes once, holding back the broken-pipe signal that a reader who has
// gone would send to this thread; false when the reader has gone.
bool write_without_broken_pipe(int fd, const std::string& record) {
  sigset_t broken_pipe;
  sigemptyset(&broken_pipe);
  sigaddset(&broken_pipe, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  // A SIGPIPE that was already pending before this write is left alone; only the one this write
  // raises is consumed below.
  const bool already_pending = sigismember(&pending, SIGPIPE) == 1;
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &broken_pipe, &previous);
  ssize_t written;
  do {
    written = ::write(fd, record.data(), record.size());
  } while (written < 0 && errno == EINTR);
  const bool reader_gone = written < 0 && errno == EPIPE;
  if (reader_gone && !already_pending) {
    // With a zero timeout, sigtimedwait takes the pending SIGPIPE without waiting, so restoring
    // the mask afterwards does not deliver it.
    const timespec no_wait{};
    while (sigtimedwait(&broken_pipe, nullptr, &no_wait) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return !reader_gone;
}

}  // namespace

int progress_descriptor(const char* value) {
  if (value == nullptr) return -1;
  const std::size_t length = std::strlen(value);
  int fd = -1;
  const auto [end, error] = std::from_chars(value, value + length, fd);
  // Descriptors 0 to 2 are refused, as is text with trailing characters: "7x" gives -1, while "7"
  // goes on to the write-access check.
  if (error != std::errc() || end != value + length || fd <= STDERR_FILENO) return -1;
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0) return -1;
  const int access = flags & O_ACCMODE;
  if (access != O_WRONLY && access != O_RDWR) return -1;
  return fd;
}

ProgressChannel::ProgressChannel(int fd, std::chrono::milliseconds interval)
    : enabled_(fd >= 0), interval_(interval), fd_(fd) {
  // Non-blocking, so a full pipe makes the write fail at once instead of stalling the fit.
  if (enabled_) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

void ProgressChannel::begin_iteration(std::int32_t iteration, std::int32_t iterations, std::int32_t trials) {
  if (!enabled_) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  progress_ = {iteration, iterations, 0, trials};
  write_record();
}

void ProgressChannel::trial_done() {
  if (!enabled_) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  ++progress_.trial;
  if (progress_.trial == progress_.trials || std::chrono::steady_clock::now() - last_write_ >= interval_)
    write_record();
}

void ProgressChannel::write_record() {
  if (fd_ < 0) return;
  last_write_ = std::chrono::steady_clock::now();
  // A full pipe drops the record; a reader that has gone ends the channel.
  if (!write_without_broken_pipe(fd_, exchange::progress_record(progress_))) fd_ = -1;
}

}  // namespace zmt::driver
