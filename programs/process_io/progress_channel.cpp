#include "process_io/progress_channel.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zmt::process_io {

namespace {

// Writes once, holding back the broken-pipe signal that a reader who has
// gone would send to this thread; false when the reader has gone.
bool write_without_broken_pipe(int fd, const std::string& record) {
  sigset_t broken_pipe;
  sigemptyset(&broken_pipe);
  sigaddset(&broken_pipe, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  const bool already_pending = sigismember(&pending, SIGPIPE) == 1;
  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &broken_pipe, &previous);
  ssize_t written;
  do {
    written = ::write(fd, record.data(), record.size());
  } while (written < 0 && errno == EINTR);
  const bool reader_gone = written < 0 && errno == EPIPE;
  if (reader_gone && !already_pending) {
    const timespec no_wait{};
    while (sigtimedwait(&broken_pipe, nullptr, &no_wait) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return !reader_gone;
}

// A descriptor of its own, non-blocking, onto what `fd` writes to: the
// system's link to `fd` opened anew is a new open file, whose file status
// nobody else sees. -1 when it cannot be had (a pipe whose reader has gone;
// a system without /proc), and the channel then writes nothing rather than
// risk waiting. Never 0, 1 or 2: with the console closed, the open would
// take its number, and the console's records would go to the channel.
int private_nonblocking_descriptor(int fd) {
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  int own;
  do {
    own = open(link.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (own < 0 && errno == EINTR);
  if (own < 0 || own > STDERR_FILENO) return own;
  const int above_console = fcntl(own, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  close(own);
  return above_console;
}

}  // namespace

int progress_descriptor(const char* value) {
  if (value == nullptr) return -1;
  const std::size_t length = std::strlen(value);
  int fd = -1;
  const auto [end, error] = std::from_chars(value, value + length, fd);
  if (error != std::errc() || end != value + length || fd <= STDERR_FILENO) return -1;
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0) return -1;
  const int access = flags & O_ACCMODE;
  if (access != O_WRONLY && access != O_RDWR) return -1;
  return fd;
}

ProgressChannel::ProgressChannel(int fd, std::chrono::milliseconds interval) : enabled_(fd >= 0), interval_(interval) {
  struct stat status {};
  if (!enabled_ || fstat(fd, &status) != 0) return;
  if (S_ISREG(status.st_mode) || S_ISBLK(status.st_mode)) {
    fd_ = fd;  // a write to a file waits for no reader
  } else if (S_ISSOCK(status.st_mode)) {
    fd_ = fd;  // each send is told not to wait
    socket_ = true;
  } else if (const int flags = fcntl(fd, F_GETFL); flags != -1 && (flags & O_NONBLOCK) != 0) {
    fd_ = fd;  // non-blocking already, as its owner chose: written as it is
  } else {
    // A pipe, or a device such as a terminal: making `fd` non-blocking would
    // make every descriptor of its open file non-blocking, in this process
    // and in the others that share it, also after the run.
    fd_ = private_nonblocking_descriptor(fd);
    own_descriptor_ = fd_ >= 0;
  }
}

ProgressChannel::~ProgressChannel() {
  if (own_descriptor_) close(fd_);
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
  if (!write_without_waiting(exchange::progress_record(progress_))) {
    if (own_descriptor_) close(fd_);
    own_descriptor_ = false;
    fd_ = -1;
  }
}

bool ProgressChannel::write_without_waiting(const std::string& record) {
  if (!socket_) return write_without_broken_pipe(fd_, record);
  ssize_t sent;
  do {
    sent = send(fd_, record.data(), record.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return !(sent < 0 && errno == EPIPE);
}

}  // namespace zmt::process_io
