#pragma once
// What a window that runs jobs shows while one runs: a line naming the job
// (for a list of jobs), how far its program's r0 search has come, as its
// console window shows it, and "Stop", which ends the run as closing that
// console window does. It is on screen only while the window's jobs run.
#include <QWidget>

class QLabel;
class QPushButton;

namespace zmt::frontend {

namespace platform {
class ProgressStrip;
class RunWatch;
}  // namespace platform

class RunProgressPanel : public QWidget {
  Q_OBJECT
 public:
  explicit RunProgressPanel(QWidget* window);

  // Shows the panel for the runs to come, "Stop" ready.
  void begin();
  // A new run: its job line (none when empty), no progress yet.
  void nextRun(const QString& jobLine = QString());
  // Hides the panel once the runs have ended.
  void end();

  // What the launcher is handed: it feeds the strip and hears "Stop".
  platform::RunWatch* watch() const { return watch_; }

  QPushButton* stopButton() const { return stop_; }

 private:
  void stopClicked();

  QLabel* jobLine_;
  platform::ProgressStrip* strip_;
  QPushButton* stop_;
  platform::RunWatch* watch_;
};

}  // namespace zmt::frontend
