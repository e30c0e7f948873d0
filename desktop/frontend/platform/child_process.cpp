#include "frontend/platform/child_process.h"

#include "exchange/search_progress.h"

#include <QFile>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zmt::frontend::platform {
namespace {

constexpr int kKillGraceMs = 2000;
constexpr auto kEndNowGrace = std::chrono::milliseconds(1000);

// The descriptor the program finds its progress channel on: the first one
// after the standard streams.
constexpr int kProgressDescriptor = 3;

// The environment of the desktop program with the progress variable naming
// the started program's channel (any inherited value replaced).
std::vector<QByteArray> environmentWithProgress() {
  const QByteArray prefix = QByteArray(exchange::kProgressVariable) + '=';
  std::vector<QByteArray> entries;
  for (char** entry = environ; *entry; ++entry)
    if (!QByteArray(*entry).startsWith(prefix)) entries.emplace_back(*entry);
  entries.push_back(prefix + QByteArray::number(kProgressDescriptor));
  return entries;
}

// Everything the descriptor holds now; it never blocks.
QByteArray drain(int fd) {
  QByteArray bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // nothing more now, or the end of the output
    }
  }
  return bytes;
}

QList<ChildProcess*>& registry() {
  static QList<ChildProcess*> children;
  return children;
}

}  // namespace

ChildProcess* ChildProcess::start(const QString& path, int* error) {
  int fds[2];
  int progress[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    *error = errno;
    return nullptr;
  }
  // The progress pipe is the desktop program's own, so it is made
  // non-blocking here, both ends: the program writes it as it is, never
  // waiting for this reader, and needs no descriptor of its own onto it.
  if (pipe2(progress, O_CLOEXEC | O_NONBLOCK) != 0) {
    *error = errno;
    close(fds[0]);
    close(fds[1]);
    return nullptr;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  posix_spawn_file_actions_adddup2(&actions, progress[1], kProgressDescriptor);
  // Its own group, so that ending it ends whatever it started too.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  const QByteArray file = QFile::encodeName(path);
  char* argv[] = {const_cast<char*>(file.constData()), nullptr};
  std::vector<QByteArray> environment = environmentWithProgress();
  std::vector<char*> envp;
  for (QByteArray& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  *error = posix_spawn(&pid, file.constData(), &actions, &attributes, argv, envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  close(progress[1]);
  if (*error != 0) {
    close(fds[0]);
    close(progress[0]);
    return nullptr;
  }
  fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  return new ChildProcess(pid, fds[0], progress[0]);
}

ChildProcess::ChildProcess(pid_t pid, int output, int progress) : pid_(pid), output_(output), progress_(progress) {
  registry().append(this);
}

ChildProcess::~ChildProcess() {
  if (!ended()) endNow();
  registry().removeAll(this);
  close(output_);
  close(progress_);
}

QByteArray ChildProcess::readAvailable() { return drain(output_); }

QByteArray ChildProcess::readProgress() { return drain(progress_); }

bool ChildProcess::poll() {
  if (ended()) return true;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, WNOHANG);
  if (done == pid_) {
    status_ = status;
  } else if (done < 0 && errno != EINTR) {
    status_ = 0;  // nothing left to wait for
  }
  if (ended()) {
    registry().removeAll(this);
    if (killTimer_) killTimer_->stop();
  }
  return ended();
}

void ChildProcess::signalGroup(int signal) {
  if (ended()) return;
  // The group's leader still exists (it is not reaped), so the group does too.
  if (::kill(-pid_, signal) != 0) ::kill(pid_, signal);
}

void ChildProcess::terminate() {
  if (ended()) return;
  signalGroup(SIGTERM);
  if (!killTimer_) {
    killTimer_ = new QTimer(this);
    killTimer_->setSingleShot(true);
    connect(killTimer_, &QTimer::timeout, this, [this] { signalGroup(SIGKILL); });
  }
  if (!killTimer_->isActive()) killTimer_->start(kKillGraceMs);
}

void ChildProcess::endNow() {
  if (poll()) return;
  signalGroup(SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kEndNowGrace;
  while (!poll() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (ended()) return;
  signalGroup(SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  status_ = status;
  registry().removeAll(this);
}

QList<ChildProcess*> ChildProcess::running() { return registry(); }

}  // namespace zmt::frontend::platform
