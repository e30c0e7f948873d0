#include "launcher.h"

#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Shell32 {
namespace {

bool waitsAbandoned = false;

int errorNumberForErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return kErrFileNotFound;
    case EACCES:
    case EPERM:
      return kErrPermissionDenied;
    default:
      return kErrInvalidCall;
  }
}

int exitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);  // as a shell reports it
  return 0;
}

// Starts the program with /dev/null as standard input; returns 0 or errno.
int spawnProgram(const QString& path, pid_t* pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  const QByteArray file = QFile::encodeName(path);
  char* argv[] = {const_cast<char*>(file.constData()), nullptr};
  const int error = posix_spawn(pid, file.constData(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

}  // namespace

int effectiveWindowStyle(std::optional<int> windowStyle) {
  if (!windowStyle || *windowStyle < 0 || *windowStyle > 6) return kMinimizedNoActivate;
  return *windowStyle;
}

QString resolveCommandLine(const QString& commandLine) {
  QString name = commandLine;
  if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) name.chop(4);
  if (name.isEmpty()) return {};
  if (QDir::isAbsolutePath(name)) return QFileInfo(name).isFile() ? name : QString();
  for (const QString& folder : {zmt::platform::programFolder(), QDir::currentPath() + '/'}) {
    const QString candidate = folder + name;
    if (QFileInfo(candidate).isFile()) return candidate;
  }
  return {};
}

int ejecutayespera(const QString& commandLine, std::optional<int> windowStyle) {
  // Without a console window of its own the style changes nothing here; it
  // is still settled as the callers expect.
  (void)effectiveWindowStyle(windowStyle);
  waitsAbandoned = false;

  const QString program = resolveCommandLine(commandLine);
  if (program.isEmpty()) return kErrFileNotFound + kObjectErrorBase;
  pid_t pid = 0;
  if (const int error = spawnProgram(program, &pid); error != 0)
    return errorNumberForErrno(error) + kObjectErrorBase;

  int exitCode = 0;
  bool running = true;
  while (running) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      exitCode = exitCodeOf(status);
      running = false;
    } else if (done < 0) {
      running = false;  // nothing left to wait for
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (running && waitsAbandoned) return kStillActive;
  }
  return exitCode;
}

bool startFailed(int result) {
  return result >= kObjectErrorBase && result < kObjectErrorBase + 0x10000;
}

void abandonWaits() { waitsAbandoned = true; }

}  // namespace Shell32
