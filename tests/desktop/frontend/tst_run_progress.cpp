// The progress of a fitting program's r0 search in its console window and
// on the form that submitted it: the records read as they come, the channel
// that the launcher opens for the program (non-blocking from the start), a
// real long run whose window shows its iteration and trial while it goes
// on, and the form's "Stop", which ends the run as closing its console
// window does.
#include "frontend/fdp_form.h"
#include "frontend/fit_forms.h"
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/parameters_form.h"
#include "frontend/platform/child_process.h"
#include "frontend/platform/console_window.h"
#include "frontend/platform/launcher.h"
#include "frontend/platform/progress_reader.h"
#include "frontend/report_viewer.h"
#include "frontend/run_progress_panel.h"
#include "frontend/submit_sequence.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <csignal>
#include <fcntl.h>
#include <sys/types.h>

namespace zmt::frontend {

namespace {

using exchange::SearchProgress;
using platform::ConsoleWindow;

QString progressTextOf(const QWidget* window) {
  const auto* label = window->findChild<QLabel*>("ProgressText");
  return label && label->isVisibleTo(window) ? label->text() : QString();
}

bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// The file status flags of a descriptor as /proc tells them; -1 without it.
int fileStatusFlags(const QByteArray& fdinfo) {
  for (const QByteArray& line : fdinfo.split('\n'))
    if (line.startsWith("flags:")) return line.mid(6).trimmed().toInt(nullptr, 8);
  return -1;
}

// A form that runs jobs, as the user reaches it from the main window.
struct JobForm {
  QWidget* window = nullptr;
  QPushButton* submit = nullptr;
  QLabel* calculating = nullptr;
  RunProgressPanel* progress = nullptr;
};

JobForm openJobForm(frmPrincipal* main, const QString& menuItem) {
  menuAction(main, menuItem.toLatin1())->trigger();
  if (FDP* fdp = loadedForm<FDP>(); fdp && fdp->isVisible()) {
    // A point table chosen, so that "Submit" shows.
    FileDialogScript dialog;
    dialog.choose(QDir::currentPath() + "/table.dat");
    fdp->Load_FDP->trigger();
    return {fdp, fdp->Command2, fdp->Label7, fdp->runProgress};
  }
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* fitForm = qobject_cast<FitForm*>(window); fitForm && fitForm->isVisible())
      return {fitForm, fitForm->Command2, fitForm->Label7, fitForm->runProgress};
  return {};
}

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
  void formShowsTheProgressAndItsStopEndsTheRun_data();
  void formShowsTheProgressAndItsStopEndsTheRun();
  void stopOnTheFormEndsARealRunWithNothingLeftBehind();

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

void TestRunProgress::formShowsTheProgressAndItsStopEndsTheRun_data() {
  QTest::addColumn<QString>("menuItem");
  QTest::addColumn<QString>("program");
  QTest::newRow("gaussian") << "name_gaussian"
                            << "ZMT_GAUSS";
  QTest::newRow("trimmed exponentials, bare names") << "name_trimexponential"
                                                    << "ZMT_TEXP";
  QTest::newRow("function from file") << "General_fit"
                                      << "ZMT_FDP";
}

void TestRunProgress::formShowsTheProgressAndItsStopEndsTheRun() {
  QFETCH(QString, menuItem);
  QFETCH(QString, program);
  // A run that tells its progress and then goes on until it is ended (half
  // a minute at most, so that a failed test leaves nothing running); the
  // end request it gets is written down.
  fixture_->writeProgram(program,
                         "trap 'echo TERM > ended_by; exit 143' TERM\n"
                         "printf 'STOPPED RUN\\r\\n' > RESULTS\n"
                         "printf '1 3 0 10\\n1 3 5 10\\n' >&3\n"
                         "for i in $(seq 300); do sleep 0.1; done");
  frmPrincipal* main = fixture_->mainWindow();
  main->show();
  const JobForm job = openJobForm(main, menuItem);
  QVERIFY(job.window && job.progress);
  QPushButton* stop = job.progress->stopButton();
  QCOMPARE(stop->text(), QString("Stop"));
  QVERIFY(!job.progress->isVisible());

  pid_t pid = 0;
  QString text;
  int barValue = -1;
  bool underTheLabel = false;
  DuringTheRun stopIt([&] {
    const auto running = platform::ChildProcess::running();
    if (running.size() != 1 || progressTextOf(job.progress).isEmpty()) return false;
    pid = running[0]->pid();
    text = progressTextOf(job.progress);
    barValue = job.progress->findChild<QProgressBar*>("ProgressBar")->value();
    underTheLabel = job.calculating->isVisible() && job.progress->isVisible() && stop->isEnabled() &&
                    job.progress->geometry().top() >= job.calculating->geometry().bottom();
    QTest::mouseClick(stop, Qt::LeftButton);
    return true;
  });
  ModalCatcher catcher;
  QTest::mouseClick(job.submit, Qt::LeftButton);
  QCOMPARE(text, QString("Iteration 1 of 3 - trial 5 of 10"));
  QCOMPARE(barValue, 5);
  QVERIFY(underTheLabel);
  // Ended as closing its console window ends it: asked to end, its window
  // closed with it.
  QVERIFY(pid > 0);
  QVERIFY(processGone(pid));
  QCOMPARE(fixture_->read("ended_by"), QByteArray("TERM\n"));
  QVERIFY(platform::ChildProcess::running().isEmpty());
  QTRY_VERIFY(consoleWindows().isEmpty());
  // The report of the stopped run, without a message; the progress and the
  // label are gone with the run.
  Editor* editor = loadedForm<Editor>();
  QVERIFY(editor && editor->isVisible());
  QCOMPARE(editor->Text1->toPlainText(), QString("STOPPED RUN\n"));
  QVERIFY(catcher.seen.isEmpty());
  QVERIFY(!job.progress->isVisible());
  QVERIFY(!job.calculating->isVisible());
  QVERIFY(!jobIsRunning());

  // The form runs its next job as before, with a fresh strip and "Stop".
  fixture_->writeProgram(program, "sleep 0.3\nprintf '1 1 2 2\\n' >&3\nsleep 0.3\nprintf 'NEXT RUN\\r\\n' > RESULTS");
  QStringList texts;
  bool stopReady = false;
  DuringTheRun look([&] {
    if (!job.progress->isVisible()) return false;
    const QString now = progressTextOf(job.progress);
    if (texts.isEmpty() || texts.last() != now) texts << now;
    stopReady = stop->isEnabled();
    return !now.isEmpty();
  });
  QTest::mouseClick(job.submit, Qt::LeftButton);
  QCOMPARE(texts, (QStringList{QString(), "Iteration 1 of 1 - trial 2 of 2"}));
  QVERIFY(stopReady);
  QCOMPARE(editor->Text1->toPlainText(), QString("NEXT RUN\n"));
  QVERIFY(!job.progress->isVisible());
  QVERIFY(catcher.seen.isEmpty());
}

void TestRunProgress::stopOnTheFormEndsARealRunWithNothingLeftBehind() {
  const QString program = QStringLiteral(ZMT_PROGRAM_BIN_DIR) + "/ZMT_GAUSS";
  if (!QFileInfo(program).isExecutable()) QSKIP("the fitting program is not built in the program directory");
  QVERIFY(QFile::link(program, fixture_->path("ZMT_GAUSS")));
  frmPrincipal* main = fixture_->mainWindow();
  main->show();
  const JobForm job = openJobForm(main, "name_gaussian");
  // One iteration of very many trials: far longer than the test waits.
  form<Parameters>()->Text5->setText("1000000");
  form<Parameters>()->Text6->setText("1");
  QStringList seen;
  DuringTheRun stopIt([&] {
    const QString text = progressTextOf(job.progress);
    if (!text.isEmpty() && seen.value(seen.size() - 1) != text) seen << text;
    if (seen.size() < 2) return false;  // the trial has moved on
    QTest::mouseClick(job.progress->stopButton(), Qt::LeftButton);
    return true;
  });
  ModalCatcher catcher;
  QTest::mouseClick(job.submit, Qt::LeftButton);
  QVERIFY2(seen.size() >= 2 && seen.last().startsWith("Iteration 1 of 1 - trial "), qPrintable(seen.join(" | ")));
  QVERIFY(platform::ChildProcess::running().isEmpty());
  // The run's own report says it was stopped; no file is left half
  // written, and "Show graph" finds no graph of an earlier run.
  Editor* editor = loadedForm<Editor>();
  QVERIFY(editor && editor->isVisible());
  QVERIFY2(
      editor->Text1->toPlainText().contains("CALCULATION MALFUNCTION: THE FIT COULD NOT BE REACHED OR WAS STOPPED."),
      qPrintable(editor->Text1->toPlainText()));
  QCOMPARE(QDir(fixture_->path("")).entryList({"*unfinished*"}, QDir::Files), QStringList());
  QCOMPARE(fixture_->read("Graph.dat").simplified(), QByteArray("ERROR"));
  QVERIFY(catcher.seen.isEmpty());
  QVERIFY(!job.progress->isVisible());
  QTRY_VERIFY(consoleWindows().isEmpty());
}

}  // namespace zmt::frontend

QTEST_MAIN(zmt::frontend::TestRunProgress)
#include "tst_run_progress.moc"
