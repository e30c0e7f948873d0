#pragma once
// The console window of a started program: what it writes, as it comes, in
// a fixed-width font, under a caption that names the program. Closing it
// while the program runs asks for the program's end.
#include "exchange/search_progress.h"

#include <QPlainTextEdit>
#include <QStringDecoder>

namespace zmt::frontend::platform {

class ProgressStrip;

class ConsoleWindow : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit ConsoleWindow(const QString& programName);

  void append(const QByteArray& output);
  // How far the program's r0 search has come, in a strip above the text.
  void showProgress(const exchange::SearchProgress& progress);
  // Shows the window as a program-start window style says (0 to 6).
  void showWithStyle(int windowStyle);
  // The program has ended; exit status 0 closes the window unless the
  // program paused on its way, any other end keeps it on screen, shown
  // normal without the focus, with the way it ended in its caption.
  void programEnded(int waitStatus, bool pauseSeen = false);
  bool programRunning() const { return running_; }

 signals:
  // The user closed the window while its program runs.
  void closedWhileRunning();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QString programName_;
  QStringDecoder decoder_;
  ProgressStrip* progressStrip_ = nullptr;
  bool running_ = true;
  bool closed_ = false;
};

// Closes every console window, those kept open after a failed run included.
void closeAllConsoleWindows();
// Closes the console windows kept open after their program ended, so that a
// new job's window is not read beside an earlier job's message.
void closeKeptConsoleWindows();

// "signal 15 (Terminated)": the signal that ended a program, by number and
// by the system's name for it.
QString signalText(int signal);

// The caption of a console window whose program ended with that wait status,
// after a pause or not; the bare program name for exit status 0 without one.
QString endedCaption(const QString& programName, int waitStatus, bool pauseSeen = false);

}  // namespace zmt::frontend::platform
