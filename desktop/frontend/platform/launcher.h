#pragma once
// The program launcher: starts a fitting program and waits for it while the
// windows stay live.
#include <QString>

#include <optional>

class QWidget;

namespace zmt::frontend::platform {

class RunWatch;

// Base of object-defined error numbers; a failed start returns its error
// number plus this base.
inline constexpr int kObjectErrorBase = -2147221504;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrPermissionDenied = 70;
inline constexpr int kErrInvalidCall = 5;
inline constexpr int kMinimizedNoActivate = 6;

// The window style used: 6 (minimised without focus) when none is given or
// the given one lies outside 0..6.
int effectiveWindowStyle(std::optional<int> windowStyle);

// The executable a command line names: "NAME.exe" stands for NAME; a bare
// name is looked up in the program directory, then in the current directory.
// Empty when no such file exists.
QString resolveCommandLine(const QString& commandLine);

// The folder a command line's program is looked for in first: its own
// folder for a path, the program directory for a bare name.
QString lookupFolder(const QString& commandLine);

// Starts the program of the command line (no arguments, standard input from
// /dev/null) with a console window of its own shown in the window style,
// then polls its end every 100 ms, showing its output and processing the
// pending window events between polls; what it tells of its r0 search on
// its progress channel is shown in that window too. Returns its exit code
// (128 plus the signal for a program ended by one), or at once the error
// number of a failed start plus kObjectErrorBase. Closing the console window
// while the program runs ends the program. A job name, when given, follows
// the program's name in the console window's caption. A watch, when given,
// is told the progress as the console window is, and its stop ends the run
// as closing that window does.
int ejecutayespera(const QString& commandLine, std::optional<int> windowStyle = std::nullopt,
                   const QString& jobName = QString(), RunWatch* watch = nullptr);

// The console window of the last program started, while it stays open
// after its program ended (a failed run, or one that paused); else nullptr.
QWidget* keptConsoleWindow();

// How the last program started ended: its wait status, and the first line
// of the message it ended with on its console (see EndMessageWatch). All
// zero and empty while it runs, and for a program that was never started.
struct ProgramEnd {
  int waitStatus = 0;
  QString message;
};
ProgramEnd lastProgramEnd();

// Whether a result of ejecutayespera stands for a program that was never
// started (an error number on the object-defined base) rather than an exit code.
bool startFailed(int result);

// Ends every started program that still runs, and returns when they are
// gone; the waits for them return at their next poll. Used when the desktop
// program ends.
void endAllPrograms();

}  // namespace zmt::frontend::platform
