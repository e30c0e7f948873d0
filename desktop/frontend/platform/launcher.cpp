/*
 * Starts a fitting program and waits for it in a polling loop that keeps the windows live.
 * ejecutayespera resolves the command line, starts a ChildProcess, opens a ConsoleWindow, then
 * every 100 ms reaps and drains output into the pause watch, the end-message watch and the
 * console, passing progress records to the console and an optional RunWatch. Closing the console,
 * or the watch's stop, terminates the child; the loop ends only once it is reaped.
 */
#include "frontend/platform/launcher.h"

#include "frontend/platform/child_process.h"
#include "frontend/platform/console_end_message.h"
#include "frontend/platform/console_pauses.h"
#include "frontend/platform/console_window.h"
#include "frontend/platform/focus_guard.h"
#include "frontend/platform/program_folder.h"
#include "frontend/platform/progress_reader.h"
#include "frontend/platform/run_watch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <cerrno>
#include <chrono>
#include <memory>
#include <sys/wait.h>
#include <thread>

namespace zmt::frontend::platform {
namespace {

// Maps a failed start's errno to the declared error numbers: missing file or folder, no
// permission, anything else an invalid call.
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
  // For example a program killed by signal 9 returns 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);  // as a shell reports it
  return 0;
}

QString programName(const QString& commandLine) {
  QString name = commandLine;
  // Only a trailing ".exe" in any case is cut: "fit.EXE" gives "fit".
  if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) name.chop(4);
  return name;
}

QPointer<ConsoleWindow> lastConsole;
ProgramEnd lastEnd;

// Programs still running when the application quits by another road than
// the program's own end are not left behind.
void endProgramsWhenTheApplicationQuits() {
  static bool connected = false;
  // Connected once, and only when an application object exists to send aboutToQuit.
  if (connected || !QCoreApplication::instance()) return;
  connected = true;
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { endAllPrograms(); });
}

}  // namespace

int effectiveWindowStyle(std::optional<int> windowStyle) {
  if (!windowStyle || *windowStyle < 0 || *windowStyle > 6) return kMinimizedNoActivate;
  return *windowStyle;
}

QString resolveCommandLine(const QString& commandLine) {
  const QString name = programName(commandLine);
  if (name.isEmpty()) return {};
  // An absolute path is used only as it stands; the folder search applies to bare and relative
  // names.
  if (QDir::isAbsolutePath(name)) return QFileInfo(name).isFile() ? name : QString();
  for (const QString& folder : {platform::programFolder(), QDir::currentPath() + '/'}) {
    const QString candidate = folder + name;
    if (QFileInfo(candidate).isFile()) return candidate;
  }
  return {};
}

QString lookupFolder(const QString& commandLine) {
  if (QDir::isAbsolutePath(commandLine)) return QFileInfo(commandLine).absolutePath() + '/';
  return platform::programFolder();
}

int ejecutayespera(const QString& commandLine, std::optional<int> windowStyle, const QString& jobName,
                   RunWatch* runWatch) {
  lastConsole = nullptr;
  // Reset first, so a failed start leaves no earlier run's console or end behind.
  lastEnd = {};
  const int style = effectiveWindowStyle(windowStyle);
  const QString program = resolveCommandLine(commandLine);
  if (program.isEmpty()) return kErrFileNotFound + kObjectErrorBase;
  int error = 0;
  std::unique_ptr<ChildProcess> child(ChildProcess::start(program, &error));
  if (!child) return errorNumberForErrno(error) + kObjectErrorBase;
  endProgramsWhenTheApplicationQuits();

  QString caption = QFileInfo(program).fileName();
  if (!jobName.isEmpty()) caption += QStringLiteral(" (%1)").arg(jobName);
  QPointer<ConsoleWindow> console = new ConsoleWindow(caption);
  lastConsole = console;
  QObject::connect(console, &ConsoleWindow::closedWhileRunning, child.get(), &ChildProcess::terminate);
  // A window of its own, not owned by the main window: a click on the main
  // window brings that one in front of it.
  console->showWithStyle(style);
  // The window that watches the run may go while it runs.
  const QPointer<RunWatch> watch = runWatch;
  QMetaObject::Connection stopByWatch;
  if (watch) stopByWatch = QObject::connect(watch, &RunWatch::stopAsked, console, &QWidget::close);

  ProgressReader progress;
  PauseWatch pauses;
  EndMessageWatch endMessage;
  const auto showOutput = [&] {
    const QByteArray output = child->readAvailable();
    pauses.feed(output);
    endMessage.feed(output);
    if (console) console->append(output);
    const auto searchProgress = progress.feed(child->readProgress());
    if (!searchProgress) return;
    if (console) console->showProgress(*searchProgress);
    if (watch) emit watch->progressed(*searchProgress);
  };
  bool running = true;
  while (running) {
    running = !child->poll();
    showOutput();
    // Window events run here, so the console may be closed or the watch stopped while this call
    // waits; either object may then be gone, hence the QPointer checks.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // One more drain for output that reached the pipes between the last read and the reap.
  showOutput();
  // A later stop is no longer this run's: it must not close a kept window.
  QObject::disconnect(stopByWatch);
  lastEnd = {child->waitStatus(), endMessage.firstLine()};
  if (console) {
    console->programEnded(child->waitStatus(), pauses.pauseSeen());
    // Kept to be read; the keyboard stays where the user works.
    if (console->isVisible()) giveBackFocusTakenBy(console);
  }
  return exitCodeOf(child->waitStatus());
}

QWidget* keptConsoleWindow() { return lastConsole && lastConsole->isVisible() ? lastConsole.data() : nullptr; }

ProgramEnd lastProgramEnd() { return lastEnd; }

// A start error lies in [kObjectErrorBase, kObjectErrorBase + 0x10000); exit codes from exitCodeOf
// are never negative, so they fall outside.
bool startFailed(int result) { return result >= kObjectErrorBase && result < kObjectErrorBase + 0x10000; }

void endAllPrograms() {
  // endNow returns only after reaping, so each waiting loop sees its child ended at its next poll.
  for (ChildProcess* child : ChildProcess::running()) child->endNow();
  closeAllConsoleWindows();
}

}  // namespace zmt::frontend::platform
