// The console window of every program the launcher starts, with the real
// fitting programs: records shown as they come, a window that closes after a
// good run and stays after a failed one or one that paused, the message a
// failed run ended with, closing it ends its program, ending the desktop
// program ends every program still running, and a Submit closes the
// windows kept by earlier Submits.
#include "frontend/batch_form.h"
#include "frontend/fit_forms.h"
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/parameters_form.h"
#include "frontend/platform/child_process.h"
#include "frontend/platform/console_end_message.h"
#include "frontend/platform/console_pauses.h"
#include "frontend/platform/console_window.h"
#include "frontend/platform/launcher.h"
#include "frontend/report_viewer.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <csignal>
#include <sys/types.h>

namespace zmt::frontend {

namespace {

using platform::ConsoleWindow;

// Qt Test cases for the console window that platform::ejecutayespera opens for each program it
// starts. They run either the built ZMT_GAUSS, linked into a fresh program directory, or shell
// scripts written under a program name. init makes the fixture directory current, and cleanup
// deletes every console window still open before the fixture goes. DuringTheRun takes a callback
// that inspects or closes windows while the launcher waits; each callback returns false until the
// state it waits for is there. isPauseLine, PauseWatch and EndMessageWatch are also checked on
// their own, fed output in pieces as reads would give it, and processGone counts a process as
// ended only when kill with signal 0 fails with ESRCH.
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Builds ZMT.dat as fourteen CRLF records with the search interval, power and multiplier fixed,
// and only the term count, search points and iteration count varied.
QByteArray expansionFile(const QByteArray& nterms, const QByteArray& nsearch, const QByteArray& niter) {
  return crlfRecords({"Interval for searching the optimal R0:", "0.5", "10.0", "ZMT power (n):", "0",
                      "Multiplier N:", "3.0", "ZMT terms number (kmax):", nterms, "Searching points:", nsearch,
                      "Iterations number (niter):", niter});
}

}  // namespace

class TestConsoleWindow : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void goodRunClosesItsMinimisedWindow();
  void failedRunKeepsItsWindowWithTheReason_data();
  void failedRunKeepsItsWindowWithTheReason();
  void windowStyles_data();
  void windowStyles();
  void pauseLines_data();
  void pauseLines();
  void pauseSplitAcrossReadsIsSeen();
  void endMessageFirstLine_data();
  void endMessageFirstLine();
  void runThatPausedKeepsItsWindowWithWarnings_data();
  void runThatPausedKeepsItsWindowWithWarnings();
  void realRunWithPausesEndingWellKeepsItsWindow();
  void closingTheWindowEndsTheProgram();
  void programDeafToTheEndRequestIsKilled();
  void endingTheDesktopProgramEndsTheRun();
  void failedRunInTheRoadShowsItsProvisionalReport();
  void submitClosesTheConsolesKeptByEarlierSubmits();

 private:
  // Links the built fitting program into the program directory; false, the
  // test skipped or failed, when it cannot.
  bool linkProgram(const QString& name);
  std::unique_ptr<ProgramDirFixture> fixture_;
};

void TestConsoleWindow::init() {
  fixture_ = std::make_unique<ProgramDirFixture>();
  QVERIFY(QDir::setCurrent(fixture_->path("")));
}

void TestConsoleWindow::cleanup() {
  // Kept windows, such as those of failed runs, are deleted here; otherwise they would outlive the
  // test and be counted by the next test's consoleWindows().
  for (ConsoleWindow* window : consoleWindows()) delete window;
  fixture_.reset();
}

bool TestConsoleWindow::linkProgram(const QString& name) {
  // QSKIP and QVERIFY would return from this helper alone, not from the test.
  const QString program = QStringLiteral(ZMT_PROGRAM_BIN_DIR) + "/" + name;
  if (!QFileInfo(program).isExecutable()) {
    // The test is skipped rather than failed when the program is not built; qSkip only records the
    // skip, so the caller must return when this gives false.
    QTest::qSkip("the fitting program is not built in the program directory", __FILE__, __LINE__);
    return false;
  }
  // qVerify records a failure with the expression text and returns whether it held; the symlink
  // lets the fixture run the built binary in place.
  return QTest::qVerify(QFile::link(program, fixture_->path(name)), "QFile::link(program, fixture_->path(name))", "",
                        __FILE__, __LINE__);
}

void TestConsoleWindow::goodRunClosesItsMinimisedWindow() {
  if (!linkProgram("ZMT_GAUSS")) return;
  fixture_->write("Function.dat", gaussianJob("1001"));
  fixture_->write("ZMT.dat", expansionFile("3", "20", "2"));
  QString caption;
  bool minimised = false, withoutFocus = false, fixedPitch = false;
  // The callback only copies what it sees into these locals; they are checked after the launcher
  // returns.
  DuringTheRun look([&] {
    const auto windows = consoleWindows();
    if (windows.size() != 1) return false;
    caption = windows[0]->windowTitle();
    minimised = windows[0]->isMinimized() && windows[0]->isVisible();
    // The offscreen platform activates every window it shows; what the
    // window asks of a real one is its attribute.
    withoutFocus = windows[0]->testAttribute(Qt::WA_ShowWithoutActivating);
    fixedPitch = QFontInfo(windows[0]->font()).fixedPitch();
    return true;
  });
  // The launcher is given the name with ".exe", but the caption shows it without: "ZMT_GAUSS".
  QCOMPARE(platform::ejecutayespera("ZMT_GAUSS.exe"), 0);
  QCOMPARE(caption, QString("ZMT_GAUSS"));
  QVERIFY(minimised);
  QVERIFY(withoutFocus);
  QVERIFY(fixedPitch);
  QVERIFY(fixture_->read("RESULTS").contains("FIT COEFFICIENTS (NORM):"));
  // QTRY_VERIFY is needed because the window of a good run closes on its own, possibly after the
  // launcher has returned.
  QTRY_VERIFY(consoleWindows().isEmpty());
}

void TestConsoleWindow::failedRunKeepsItsWindowWithTheReason_data() {
  QTest::addColumn<QByteArray>("dataNumber");
  QTest::addColumn<QByteArray>("nterms");
  QTest::addColumn<QByteArray>("nsearch");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("iterated");
  QTest::addColumn<QString>("folderInTheWay");  // a folder where the run writes a file
  // Each row must end with exit status 1. The last row puts a folder where the run writes its scan
  // file, so it fails only after its first iteration; that is why it alone expects the iteration
  // line.
  QTest::newRow("a data number that is not a number")
      << QByteArray("many") << QByteArray("3") << QByteArray("20") << "many" << false << QString();
  QTest::newRow("a limit refused") << QByteArray("1001") << QByteArray("11") << QByteArray("20") << "Input refused"
                                   << false << QString();
  QTest::newRow("a scan file that cannot be written")
      << QByteArray("1001") << QByteArray("3") << QByteArray("20") << "DATA_RES 2" << true << QString("DATA_RES 2");
}

void TestConsoleWindow::failedRunKeepsItsWindowWithTheReason() {
  QFETCH(QByteArray, dataNumber);
  QFETCH(QByteArray, nterms);
  QFETCH(QByteArray, nsearch);
  QFETCH(QString, message);
  QFETCH(bool, iterated);
  QFETCH(QString, folderInTheWay);
  if (!linkProgram("ZMT_GAUSS")) return;
  if (!folderInTheWay.isEmpty()) QVERIFY(QDir().mkpath(fixture_->path(folderInTheWay)));
  fixture_->write("Function.dat", gaussianJob(dataNumber));
  fixture_->write("ZMT.dat", expansionFile(nterms, nsearch, "2"));
  QCOMPARE(platform::ejecutayespera("ZMT_GAUSS.exe"), 1);
  QTest::qWait(50);  // a window that closes would be gone now
  const auto windows = consoleWindows();
  QCOMPARE(windows.size(), 1);
  ConsoleWindow* window = windows[0];
  // A failed run's caption gains its exit status, and its window is shown normal rather than
  // minimised.
  QCOMPARE(window->windowTitle(), QString("ZMT_GAUSS - exit status 1"));
  QVERIFY(window->isVisible());
  QVERIFY(!window->isMinimized());
  QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
  const QString text = window->toPlainText();
  QVERIFY2(text.contains(message), qPrintable(text));
  QCOMPARE(text.contains("*****  ITERATION:            1   *****"), iterated);
  // Even a failed run leaves a RESULTS that records the malfunction.
  QVERIFY(fixture_->read("RESULTS").contains("CALCULATION MALFUNCTION"));
}

void TestConsoleWindow::windowStyles_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<bool>("visible");
  QTest::addColumn<int>("state");
  // Style numbers map to window states: 0 is hidden, 1 and 4 are normal, 3 is maximised, and 6 and
  // 7 are minimised.
  QTest::newRow("0 hidden") << 0 << false << int(Qt::WindowNoState);
  QTest::newRow("1 normal") << 1 << true << int(Qt::WindowNoState);
  QTest::newRow("3 maximised") << 3 << true << int(Qt::WindowMaximized);
  QTest::newRow("4 normal without the focus") << 4 << true << int(Qt::WindowNoState);
  QTest::newRow("6 minimised without the focus") << 6 << true << int(Qt::WindowMinimized);
  QTest::newRow("7 as 6") << 7 << true << int(Qt::WindowMinimized);
}

void TestConsoleWindow::windowStyles() {
  QFETCH(int, style);
  QFETCH(bool, visible);
  QFETCH(int, state);
  // The script writes one line to standard output and one to standard error, then exits with 3;
  // the window must show both lines in the order written.
  fixture_->writeProgram("FAKE", "echo one record\necho to the errors >&2\nexit 3");
  // Starting from the opposite value makes the comparison fail if the callback never saw the
  // window.
  bool seenVisible = !visible;
  int seenState = -1;
  DuringTheRun look([&] {
    const auto windows = consoleWindows();
    if (windows.size() != 1) return false;
    seenVisible = windows[0]->isVisible();
    // Keeps only the minimised and maximised bits, so flags such as active do not disturb the
    // comparison.
    seenState = int(windows[0]->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    return true;
  });
  QCOMPARE(platform::ejecutayespera("FAKE.exe", style), 3);
  QCOMPARE(seenVisible, visible);
  QCOMPARE(seenState, state);
  // A failed run is shown normal, whatever its style, with what it wrote.
  const auto windows = consoleWindows();
  QCOMPARE(windows.size(), 1);
  QVERIFY(windows[0]->isVisible());
  QVERIFY(!windows[0]->isMinimized());
  QCOMPARE(windows[0]->toPlainText(), QString("one record\nto the errors\n"));
  QCOMPARE(windows[0]->windowTitle(), QString("FAKE - exit status 3"));
}

void TestConsoleWindow::pauseLines_data() {
  QTest::addColumn<QByteArray>("line");
  QTest::addColumn<bool>("pause");
  // A line is a pause only when, after trimming blanks and a carriage return, it equals one of the
  // known messages, matched by case. The same text inside a longer line does not count, and
  // "failure in polint" counts as a stop, not a pause.
  QTest::newRow("after a blank") << QByteArray(" singular matrix in gaussj") << true;
  QTest::newRow("without the blank") << QByteArray("singular matrix in gaussj") << true;
  QTest::newRow("carriage return and blanks") << QByteArray("  Too many steps in qromb \r") << true;
  QTest::newRow("spare routine") << QByteArray(" h must be nonzero in dfridr") << true;
  QTest::newRow("inside a longer line") << QByteArray(" no singular matrix in gaussj met") << false;
  QTest::newRow("other case") << QByteArray(" Singular matrix in gaussj") << false;
  QTest::newRow("a stop, not a pause") << QByteArray(" failure in polint") << false;
  QTest::newRow("empty") << QByteArray() << false;
}

void TestConsoleWindow::pauseLines() {
  QFETCH(QByteArray, line);
  QFETCH(bool, pause);
  QCOMPARE(platform::isPauseLine(line), pause);
}

// A pause line split across feeds is recognised only once its line end has arrived.
void TestConsoleWindow::pauseSplitAcrossReadsIsSeen() {
  platform::PauseWatch watch;
  watch.feed(" *****  ITERATION:            1   *****\n Too many st");
  QVERIFY(!watch.pauseSeen());
  watch.feed("eps in");
  QVERIFY(!watch.pauseSeen());
  watch.feed(" qromb\n TIME\n");
  QVERIFY(watch.pauseSeen());
  // Here the line goes on to "... was not met", so the whole line is not a pause, even though its
  // start matched one.
  platform::PauseWatch unfinished;
  unfinished.feed(" Too many steps in qromb was");
  unfinished.feed(" not met\n");
  QVERIFY(!unfinished.pauseSeen());
}

void TestConsoleWindow::endMessageFirstLine_data() {
  QTest::addColumn<QByteArrayList>("pieces");  // the output as the reads give it
  QTest::addColumn<QString>("firstLine");
  // firstLine gives the first line of the message starting with "Input refused" or "Run-time
  // error", without its leading blank or carriage return, ignoring the records before it. A stop
  // without those opening words gives the last non-blank line, and output of blanks only gives "".
  QTest::newRow("a refusal over two lines")
      << QByteArrayList{" Input refused: ZMT TERMS NUMBER (N) = 11 is above the limit\n", " of 10 (ZMT.dat)\n"}
      << "Input refused: ZMT TERMS NUMBER (N) = 11 is above the limit";
  QTest::newRow("a run-time error after the search's records")
      << QByteArrayList{" *****  ITERATION:            1   *****\n TIME: 0.1\n"
                        " Run-time error: the fit gave no number: FIT ERROR = NaN at\n r0 (optimal) = 2\n"}
      << "Run-time error: the fit gave no number: FIT ERROR = NaN at";
  QTest::newRow("split across reads")
      << QByteArrayList{" *****  ITERATION:   1 *****\n Run-ti", "me error: end of file (unit 1,",
                        " file \"ZMT.dat\", record 14)\r\n"}
      << "Run-time error: end of file (unit 1, file \"ZMT.dat\", record 14)";
  QTest::newRow("a stop has no opening words: the last line")
      << QByteArrayList{" *****  ITERATION:   1 *****\n failure in polint\n\n"} << "failure in polint";
  QTest::newRow("the last line without its line end")
      << QByteArrayList{" another fitting program is running in this folder"}
      << "another fitting program is running in this folder";
  QTest::newRow("nothing but blanks") << QByteArrayList{"\n  \n", "  "} << "";
}

void TestConsoleWindow::endMessageFirstLine() {
  QFETCH(QByteArrayList, pieces);
  QFETCH(QString, firstLine);
  platform::EndMessageWatch watch;
  for (const QByteArray& piece : pieces) watch.feed(piece);
  QCOMPARE(watch.firstLine(), firstLine);
}

void TestConsoleWindow::runThatPausedKeepsItsWindowWithWarnings_data() {
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("caption");  // empty: the window closes
  // A run that paused and ended well keeps its window with a "finished with warnings" caption. A
  // run with no pause closes its window, and a failure after a pause keeps its exit-status
  // caption.
  QTest::newRow("one pause") << QByteArray("echo ' singular matrix in gaussj'\necho done")
                             << "FAKE - finished with warnings";
  QTest::newRow("pauses without the leading blank")
      << QByteArray("echo 'Too many steps in qromb'\necho 'singular matrix in gaussj'")
      << "FAKE - finished with warnings";
  QTest::newRow("a pause split between two writes")
      << QByteArray("printf ' singular matrix'\nsleep 0.3\nprintf ' in gaussj\\n'") << "FAKE - finished with warnings";
  // The program's read gets nothing at once, so the run ends instead of waiting for an answer, and
  // the window shows "answer: []".
  QTest::newRow("the pause waits for nobody")
      << QByteArray("echo ' Too many steps in qromb'\nread answer\necho \"answer: [$answer]\"")
      << "FAKE - finished with warnings";
  QTest::newRow("no pause") << QByteArray("echo ' TIME: 1 s'") << "";
  QTest::newRow("a failure after a pause keeps its status")
      << QByteArray("echo ' Too many steps in qromb'\nexit 1") << "FAKE - exit status 1";
}

void TestConsoleWindow::runThatPausedKeepsItsWindowWithWarnings() {
  QFETCH(QByteArray, body);
  QFETCH(QString, caption);
  fixture_->writeProgram("FAKE", body);
  platform::ejecutayespera("FAKE.exe");
  QTest::qWait(50);  // a window that closes would be gone now
  QList<ConsoleWindow*> kept;
  // Only visible windows count, so a window that is closing but not yet deleted is not taken as
  // kept.
  for (ConsoleWindow* window : consoleWindows())
    if (window->isVisible()) kept << window;
  if (caption.isEmpty()) {
    QVERIFY(kept.isEmpty());
    return;
  }
  QCOMPARE(kept.size(), 1);
  QCOMPARE(kept[0]->windowTitle(), caption);
  QVERIFY(!kept[0]->isMinimized());
  QVERIFY(kept[0]->testAttribute(Qt::WA_ShowWithoutActivating));
  if (body.contains("read answer"))
    QVERIFY2(kept[0]->toPlainText().contains("answer: []"), qPrintable(kept[0]->toPlainText()));
}

void TestConsoleWindow::realRunWithPausesEndingWellKeepsItsWindow() {
  if (!linkProgram("ZMT_GAUSS")) return;
  fixture_->write("Function.dat", gaussianJob("1001"));
  // A search from r0 = 0: the first fit's normal matrix is all zero, so the
  // elimination pauses on a singular matrix, and the run still ends normally.
  fixture_->write("ZMT.dat", crlfRecords({"Interval for searching the optimal R0:", "0.0", "10.0", "ZMT power (n):",
                                          "0", "Multiplier N:", "3.0", "ZMT terms number (kmax):", "3",
                                          "Searching points:", "20", "Iterations number (niter):", "2"}));
  QCOMPARE(platform::ejecutayespera("ZMT_GAUSS.exe"), 0);
  QTest::qWait(50);  // a window that closes would be gone now
  const auto windows = consoleWindows();
  QCOMPARE(windows.size(), 1);
  QCOMPARE(windows[0]->windowTitle(), QString("ZMT_GAUSS - finished with warnings"));
  QVERIFY(windows[0]->isVisible() && !windows[0]->isMinimized());
  QVERIFY(windows[0]->testAttribute(Qt::WA_ShowWithoutActivating));
  const QString text = windows[0]->toPlainText();
  QVERIFY2(text.contains("singular matrix in gaussj") && text.contains("NORMAL TERMINATION"), qPrintable(text));
}

void TestConsoleWindow::closingTheWindowEndsTheProgram() {
  if (!linkProgram("ZMT_GAUSS")) return;
  fixture_->write("Function.dat", gaussianJob("1001"));
  // One iteration of very many trials: far longer than the test waits.
  fixture_->write("ZMT.dat", expansionFile("3", "1000000", "1"));
  pid_t pid = 0;
  QString textSeen;
  DuringTheRun closeIt([&] {
    const auto windows = consoleWindows();
    const auto running = platform::ChildProcess::running();
    if (windows.size() != 1 || running.size() != 1) return false;
    // The callback waits for an iteration line, so the window is closed in the middle of the run
    // rather than before the program has started.
    if (!windows[0]->toPlainText().contains("ITERATION")) return false;
    textSeen = windows[0]->toPlainText();
    pid = running[0]->pid();
    windows[0]->close();
    return true;
  });
  QElapsedTimer clock;
  clock.start();
  // Closing the window ends the program with TERM, and the launcher returns the shell-style status
  // 128 + SIGTERM.
  QCOMPARE(platform::ejecutayespera("ZMT_GAUSS.exe"), 128 + SIGTERM);
  // The run would take far longer than 60 s, so an earlier return proves the close ended it.
  QVERIFY2(clock.elapsed() < 60000, "the launcher returned only when the run ended by itself");
  QVERIFY2(textSeen.contains("*****  ITERATION:            1   *****"), qPrintable(textSeen));
  QVERIFY(pid > 0);
  QVERIFY(processGone(pid));
  QVERIFY(platform::ChildProcess::running().isEmpty());
  QTRY_VERIFY(consoleWindows().isEmpty());
  // A run ended from its window still leaves RESULTS recording a malfunction.
  QVERIFY(fixture_->read("RESULTS").contains("CALCULATION MALFUNCTION"));
}

void TestConsoleWindow::programDeafToTheEndRequestIsKilled() {
  // Ignored signals stay ignored in the programs it starts, so the whole
  // group goes on after the request to end.
  fixture_->writeProgram("DEAF", "trap '' TERM\necho started\nwhile :; do sleep 0.1; done");
  pid_t pid = 0;
  DuringTheRun closeIt([&] {
    const auto windows = consoleWindows();
    const auto running = platform::ChildProcess::running();
    if (windows.size() != 1 || running.size() != 1 || !windows[0]->toPlainText().contains("started")) return false;
    pid = running[0]->pid();
    windows[0]->close();
    return true;
  });
  // A program that ignores TERM is then killed, and the launcher reports 128 + SIGKILL.
  QCOMPARE(platform::ejecutayespera("DEAF.exe"), 128 + SIGKILL);
  QVERIFY(pid > 0);
  QVERIFY(processGone(pid));
}

void TestConsoleWindow::endingTheDesktopProgramEndsTheRun() {
  if (!linkProgram("ZMT_GAUSS")) return;
  frmPrincipal* main = fixture_->mainWindow();
  main->show();
  menuAction(main, "name_gaussian")->trigger();
  Gaussian* gaussian = loadedForm<Gaussian>();
  QVERIFY(gaussian);
  // The Submit rewrites "ZMT.dat" from the parameters window.
  form<Parameters>()->Text5->setText("1000000");
  form<Parameters>()->Text6->setText("1");
  pid_t pid = 0;
  DuringTheRun endIt([&] {
    const auto running = platform::ChildProcess::running();
    const auto windows = consoleWindows();
    if (running.size() != 1 || windows.size() != 1 || !windows[0]->toPlainText().contains("ITERATION")) return false;
    pid = running[0]->pid();
    // Triggers the exit menu action while the run is still in its iterations.
    menuAction(main, "name_exit")->trigger();
    return true;
  });
  ModalCatcher catcher;
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  // The fixture counts the ends of the desktop program; exactly one end must be seen.
  QCOMPARE(fixture_->endCount, 1);
  QVERIFY(pid > 0);
  QVERIFY(processGone(pid));
  QVERIFY(platform::ChildProcess::running().isEmpty());
  // Ending the desktop program shows neither a report nor a message box.
  QVERIFY(!loadedForm<Editor>());
  QVERIFY(catcher.seen.isEmpty());
  QTRY_VERIFY(consoleWindows().isEmpty());
}

void TestConsoleWindow::failedRunInTheRoadShowsItsProvisionalReport() {
  if (!linkProgram("ZMT_GAUSS")) return;
  frmPrincipal* main = fixture_->mainWindow();
  main->show();
  menuAction(main, "name_gaussian")->trigger();
  Gaussian* gaussian = loadedForm<Gaussian>();
  // A data number that is not a number makes the run fail. The editor still shows the provisional
  // RESULTS, and the console window is kept with the bad value in its message.
  gaussian->setBoxText("Text2", "one");
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  Editor* editor = loadedForm<Editor>();
  QVERIFY(editor && editor->isVisible());
  QVERIFY(editor->Text1->toPlainText().contains("CALCULATION MALFUNCTION"));
  const auto windows = consoleWindows();
  QCOMPARE(windows.size(), 1);
  QCOMPARE(windows[0]->windowTitle(), QString("ZMT_GAUSS - exit status 1"));
  QVERIFY2(windows[0]->toPlainText().contains("one"), qPrintable(windows[0]->toPlainText()));
}

void TestConsoleWindow::submitClosesTheConsolesKeptByEarlierSubmits() {
  // Every job is refused, naming its data number.
  fixture_->writeProgram("ZMT_GAUSS",
                         "n=$(sed -n 2p Function.dat | tr -d '\\r')\n"
                         "printf 'PROVISIONAL\\r\\n' > RESULTS\n"
                         "echo \" Input refused: DATA NUMBER = $n\"\nexit 1");
  frmPrincipal* main = fixture_->mainWindow();
  main->show();
  // Collects the trimmed text of each visible console window and sorts the list, so the
  // comparisons do not depend on window order.
  const auto keptMessages = [] {
    QStringList messages;
    for (ConsoleWindow* window : visibleConsoleWindows()) messages << window->toPlainText().trimmed();
    messages.sort();
    return messages;
  };
  menuAction(main, "name_gaussian")->trigger();
  Gaussian* gaussian = loadedForm<Gaussian>();
  gaussian->setBoxText("Text1", "1");
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  QCOMPARE(keptMessages(), QStringList{"Input refused: DATA NUMBER = 1"});
  gaussian->setBoxText("Text1", "2");
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  // The second Submit closes the console kept by the first; QTRY_COMPARE allows that closing to
  // happen after the click returns.
  QTRY_COMPARE(keptMessages(), QStringList{"Input refused: DATA NUMBER = 2"});

  // A batch list keeps every console of its own run, and none of before.
  QTest::mouseClick(gaussian->Command1, Qt::LeftButton);
  menuAction(main, "Bach_menu_gauss")->trigger();
  Bach_Gaussianas* batch = loadedForm<Bach_Gaussianas>();
  fixture_->write("a.dat", gaussianJob("3"));
  fixture_->write("b.dat", gaussianJob("4"));
  // Two job files with data numbers 3 and 4 go in one batch, so two consoles are kept from one
  // run.
  batch->Text1->setPlainText(fixture_->path("a.dat") + "\n" + fixture_->path("b.dat"));
  batch->Text2->setPlainText(fixture_->path("a.res") + "\n" + fixture_->path("b.res"));
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  QTRY_COMPARE(keptMessages(), (QStringList{"Input refused: DATA NUMBER = 3", "Input refused: DATA NUMBER = 4"}));

  QTest::mouseClick(batch->Command3, Qt::LeftButton);
  menuAction(main, "name_gaussian")->trigger();
  gaussian->setBoxText("Text1", "5");
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  // A later single Submit closes both consoles kept by the batch, leaving only its own.
  QTRY_COMPARE(keptMessages(), QStringList{"Input refused: DATA NUMBER = 5"});
}

}  // namespace zmt::frontend

QTEST_MAIN(zmt::frontend::TestConsoleWindow)
#include "tst_console_window.moc"
