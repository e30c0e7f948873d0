#pragma once
// A started program in its own process group: standard input at its end,
// standard output and standard error on one pipe that the caller drains,
// the progress records of a fitting program on a non-blocking pipe of their
// own (the descriptor named in its environment), its end noticed by polling
// (so it does not depend on the event loop).
#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>
#include <sys/types.h>

class QTimer;

namespace zmt::frontend::platform {

class ChildProcess : public QObject {
  Q_OBJECT
 public:
  // Starts the program at `path` without arguments; nullptr and the errno of
  // the failed start in *error when it cannot be started.
  static ChildProcess* start(const QString& path, int* error);
  ~ChildProcess() override;  // a program still running is killed

  pid_t pid() const { return pid_; }
  bool ended() const { return status_.has_value(); }
  // The wait status of an ended program (as waitpid gives it).
  int waitStatus() const { return status_.value_or(0); }

  // What the program wrote since the last call (never blocks).
  QByteArray readAvailable();
  // What the program wrote on its progress channel since the last call.
  QByteArray readProgress();
  // Reaps the program when it has ended; true once it has.
  bool poll();
  // Asks the program to end, and kills it after a short grace.
  void terminate();
  // Ends it now: terminate, wait briefly, then kill; returns when reaped.
  void endNow();

  // Every started program that has not been reaped yet.
  static QList<ChildProcess*> running();

 private:
  ChildProcess(pid_t pid, int output, int progress);
  void signalGroup(int signal);

  pid_t pid_;
  int output_;
  int progress_;
  std::optional<int> status_;
  QTimer* killTimer_ = nullptr;
};

}  // namespace zmt::frontend::platform
