// The progress of a fitting program's r0 search in its console window: the
// records read as they come, the channel that the launcher opens for the
// program (non-blocking from the start), and a real long run whose window
// shows its iteration and trial while it goes on.
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/platform/child_process.h"
#include "frontend/platform/console_window.h"
#include "frontend/platform/launcher.h"
#include "frontend/platform/progress_reader.h"

#include <QLabel>
#include <QProgressBar>

#include <fcntl.h>

namespace zmt::frontend {

namespace {

using exchange::SearchProgress;
using platform::ConsoleWindow;

QString progressTextOf(const ConsoleWindow* window) {
  const auto* label = window->findChild<QLabel*>("ProgressText");
  return label && label->isVisibleTo(window) ? label->text() : QString();
}

// The file status flags of a descriptor as /proc tells them; -1 without it.
int fileStatusFlags(const QByteArray& fdinfo) {
  for (const QByteArray& line : fdinfo.split('\n'))
    if (line.startsWith("flags:")) return line.mid(6).trimmed().toInt(nullptr, 8);
  return -1;
}

// Runs `action` on every pump of the launcher's wait until it returns true.
class DuringTheRun : public QObject {
 public:
  explicit DuringTheRun(std::function<bool()> action) : action_(std::move(action)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (action_()) timer_.stop();
    });
    timer_.start(0);
  }

 private:
  std::function<bool()> action_;
  QTimer timer_;
};

}  // namespace

class TestRunProgress : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void readerTakesTheNewestCompleteRecord();
  void launcherGivesTheProgramItsOwnChannel();
  void progressPipeIsNonBlockingAndTheConsoleIsNot();
  void longRunShowsItsIterationAndTrialWhileItGoesOn();

 private:
  std::unique_ptr<ProgramDirFixture> fixture_;
};

void TestRunProgress::init() {
  fixture_ = std::make_unique<ProgramDirFixture>();
  QVERIFY(QDir::setCurrent(fixture_->path("")));
}

void TestRunProgress::cleanup() {
  for (ConsoleWindow* window : consoleWindows()) delete window;
  fixture_.reset();
}

void TestRunProgress::readerTakesTheNewestCompleteRecord() {
  platform::ProgressReader reader;
  QVERIFY(reader.feed("1 8 0 200\n1 8 3") == SearchProgress({1, 8, 0, 200}));
  QVERIFY(!reader.feed(""));
  // The rest of a split record; a line that is no record is passed over.
  QVERIFY(reader.feed("7 200\nnot a record\n") == SearchProgress({1, 8, 37, 200}));
  QVERIFY(!reader.feed("garbage\n"));
  QVERIFY(reader.feed("2 8 0 200\n2 8 100 200\n2 8 1") == SearchProgress({2, 8, 100, 200}));
  QCOMPARE(platform::progressText({2, 8, 100, 200}), QString("Iteration 2 of 8 - trial 100 of 200"));
}

void TestRunProgress::launcherGivesTheProgramItsOwnChannel() {
  // An inherited value does not reach the program: the launcher names the
  // channel it opened.
  qputenv(exchange::kProgressVariable, "7");
  fixture_->writeProgram("FAKE",
                         "echo \"channel $ZMT_PROGRESS_FD\"\n"
                         "printf '1 2 5 10\\n' >&3\nsleep 0.3\nprintf '2 2 3 10\\n2 2 ' >&3\nexit 3");
  QCOMPARE(platform::ejecutayespera("FAKE.exe"), 3);
  qunsetenv(exchange::kProgressVariable);
  const auto windows = consoleWindows();
  QCOMPARE(windows.size(), 1);
  // The records never mix with the console's text.
  QCOMPARE(windows[0]->toPlainText(), QString("channel 3\n"));
  QCOMPARE(progressTextOf(windows[0]), QString("Iteration 2 of 2 - trial 3 of 10"));
  const auto* bar = windows[0]->findChild<QProgressBar*>("ProgressBar");
  QVERIFY(bar);
  QCOMPARE(bar->maximum(), 10);
  QCOMPARE(bar->value(), 3);
  // The strip stands above the text, not over it.
  const auto* strip = windows[0]->findChild<QWidget*>("ProgressStrip");
  QVERIFY(strip);
  QVERIFY(strip->geometry().bottom() < windows[0]->viewport()->geometry().top());
  QCOMPARE(strip->width(), windows[0]->viewport()->width());
}

void TestRunProgress::progressPipeIsNonBlockingAndTheConsoleIsNot() {
  if (!QFileInfo::exists("/proc/self/fdinfo")) QSKIP("no /proc to read the descriptors' flags from");
  // The program can write its channel as it is, without waiting for the
  // desktop program; its standard output and error stay as they were.
  fixture_->writeProgram("FAKE",
                         "for fd in 1 2 3; do cat /proc/$$/fdinfo/$fd > fdinfo$fd; done\n"
                         "exit 3");
  QCOMPARE(platform::ejecutayespera("FAKE.exe"), 3);
  const int progressFlags = fileStatusFlags(fixture_->read("fdinfo3"));
  QVERIFY(progressFlags >= 0);
  QCOMPARE(progressFlags & O_ACCMODE, O_WRONLY);
  QVERIFY(progressFlags & O_NONBLOCK);
  for (const char* console : {"fdinfo1", "fdinfo2"}) {
    const int flags = fileStatusFlags(fixture_->read(console));
    QVERIFY(flags >= 0);
    QVERIFY2(!(flags & O_NONBLOCK), console);
  }
}

void TestRunProgress::longRunShowsItsIterationAndTrialWhileItGoesOn() {
  const QString program = QStringLiteral(ZMT_PROGRAM_BIN_DIR) + "/ZMT_GAUSS";
  if (!QFileInfo(program).isExecutable()) QSKIP("the fitting program is not built in the program directory");
  QVERIFY(QFile::link(program, fixture_->path("ZMT_GAUSS")));
  fixture_->write("Function.dat", gaussianJob("1001"));
  // One iteration of very many trials: far longer than the test waits.
  fixture_->write("ZMT.dat", crlfRecords({"Interval for searching the optimal R0:", "0.5", "10.0", "ZMT power (n):",
                                          "0", "Multiplier N:", "3.0", "ZMT terms number (kmax):", "3",
                                          "Searching points:", "1000000", "Iterations number (niter):", "1"}));
  QStringList seen;
  int barValue = 0;
  DuringTheRun watch([&] {
    const auto windows = consoleWindows();
    if (windows.size() != 1) return false;
    const QString text = progressTextOf(windows[0]);
    if (!text.isEmpty() && seen.value(seen.size() - 1) != text) seen << text;
    if (seen.size() < 3) return false;  // the trial has moved on twice
    barValue = windows[0]->findChild<QProgressBar*>("ProgressBar")->value();
    windows[0]->close();  // ends the run
    return true;
  });
  platform::ejecutayespera("ZMT_GAUSS.exe");
  QVERIFY2(seen.size() >= 3, qPrintable(seen.join(" | ")));
  const QRegularExpression pattern("^Iteration 1 of 1 - trial (\\d+) of 1000000$");
  int previous = -1;
  for (const QString& text : seen) {
    const QRegularExpressionMatch match = pattern.match(text);
    QVERIFY2(match.hasMatch(), qPrintable(text));
    QVERIFY2(match.captured(1).toInt() > previous, qPrintable(seen.join(" | ")));
    previous = match.captured(1).toInt();
  }
  QVERIFY(barValue > 0);
}

}  // namespace zmt::frontend

QTEST_MAIN(zmt::frontend::TestRunProgress)
#include "tst_run_progress.moc"
