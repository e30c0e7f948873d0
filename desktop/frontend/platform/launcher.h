#pragma once
// The program launcher of the module Shell32: starts a fitting program and
// waits for it while the windows stay live.
#include <QString>

#include <optional>

namespace Shell32 {

// Base of object-defined error numbers; a failed start returns its error
// number plus this base.
inline constexpr int kObjectErrorBase = -2147221504;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrPermissionDenied = 70;
inline constexpr int kErrInvalidCall = 5;
inline constexpr int kStillActive = 259;
inline constexpr int kMinimizedNoActivate = 6;

// The window style used: 6 (minimised without focus) when none is given or
// the given one lies outside 0..6.
int effectiveWindowStyle(std::optional<int> windowStyle);

// The executable a command line names: "NAME.exe" stands for NAME; a bare
// name is looked up in the program directory, then in the current directory.
// Empty when no such file exists.
QString resolveCommandLine(const QString& commandLine);

// Starts the program of the command line (no arguments, standard input from
// /dev/null), then polls its end every 100 ms, processing the pending window
// events between polls. Returns its exit code, or at once the error number
// of a failed start plus kObjectErrorBase.
int ejecutayespera(const QString& commandLine, std::optional<int> windowStyle = std::nullopt);

// Whether a result of ejecutayespera stands for a program that was never
// started (an error number on the object-defined base) rather than an exit code.
bool startFailed(int result);

// Makes every running wait return kStillActive at its next poll; used when
// the desktop program ends while a job runs (the job itself goes on).
void abandonWaits();

}  // namespace Shell32
