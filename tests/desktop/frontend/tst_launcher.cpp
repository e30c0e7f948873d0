// The program launcher: exit codes, failed starts, the window style, the
// events pumped while a program runs.
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/platform/launcher.h"

namespace zmt::frontend {

namespace {
// A single-shot timer that dies with the test function, so it never fires
// into a test that has already returned.
class ScopedShot {
 public:
  // Any callable is forwarded to connect. The QTimer member is destroyed with the object, which
  // stops and disconnects it.
  template <class F>
  ScopedShot(int ms, F&& action) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, std::forward<F>(action));
    // A 0 ms shot fires only when events are processed, so the flag it sets shows whether the
    // launcher pumped events.
    timer_.start(ms);
  }

 private:
  QTimer timer_;
};
}  // namespace

class TestLauncher : public QObject {
  Q_OBJECT
 private slots:
  void init() { fixture_ = std::make_unique<ProgramDirFixture>(); }
  void cleanup() { fixture_.reset(); }

  void returnsTheExitCode_data();
  void returnsTheExitCode();
  void failedStartReturnsAtOnceWithoutPumping_data();
  void failedStartReturnsAtOnceWithoutPumping();
  void windowStyleDefaultAndClamp_data();
  void windowStyleDefaultAndClamp();
  void pumpsEventsWhileTheProgramRuns();
  void pumpsEventsEvenForAProgramThatEndsAtOnce();
  void standardInputIsEmpty();
  void bareNameFallsBackToTheCurrentDirectory();

 private:
  std::unique_ptr<ProgramDirFixture> fixture_;
};

void TestLauncher::returnsTheExitCode_data() {
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("commandLine");
  QTest::addColumn<int>("expected");
  QTest::newRow("bare NAME.exe") << QByteArray("exit 7") << "FAKE.exe" << 7;
  QTest::newRow("full path") << QByteArray("exit 0") << "<dir>FAKE.exe" << 0;
  QTest::newRow("without .exe") << QByteArray("exit 3") << "FAKE" << 3;
  QTest::newRow("largest exit code") << QByteArray("exit 255") << "FAKE.exe" << 255;
  // A death by signal 9 is expected as 128 + 9, the number a shell reports for it.
  QTest::newRow("killed by a signal") << QByteArray("kill -9 $$") << "FAKE.exe" << 128 + 9;
}

void TestLauncher::returnsTheExitCode() {
  QFETCH(QByteArray, body);
  QFETCH(QString, commandLine);
  QFETCH(int, expected);
  fixture_->writeProgram("FAKE", body);
  // The full-path row is rebuilt from the program folder at run time.
  commandLine.replace("<dir>", platform::programFolder());
  const int result = platform::ejecutayespera(commandLine);
  QCOMPARE(result, expected);
  // Real exit codes, including 255 and 137, must not be taken for a failed start.
  QVERIFY(!platform::startFailed(result));
}

void TestLauncher::failedStartReturnsAtOnceWithoutPumping_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("expected");
  QTest::newRow("missing program") << "MISSING.exe" << -2147221451;
  QTest::newRow("missing full path") << "/nonexistent/dir/ZMT_GAUSS.exe" << -2147221451;
  // The failure codes are compared exactly; a file that exists but cannot run gets a code
  // different from a missing one.
  QTest::newRow("not executable") << "PLAIN.exe" << 70 - 2147221504;
  QTest::newRow("empty command line") << "" << -2147221451;
}

void TestLauncher::failedStartReturnsAtOnceWithoutPumping() {
  QFETCH(QString, name);
  QFETCH(int, expected);
  // Written with write(), not writeProgram(), so PLAIN exists but the not-executable row cannot
  // run it.
  fixture_->write("PLAIN", "no program\n");
  bool pumped = false;
  ScopedShot shot(0, [&] { pumped = true; });
  const int result = platform::ejecutayespera(name);
  QCOMPARE(result, expected);
  QVERIFY(platform::startFailed(result));
  // The test processes no events before this check, so the flag can be set only if the launcher
  // pumped them.
  QVERIFY2(!pumped, "a failed start must not wait or process events");
}

void TestLauncher::windowStyleDefaultAndClamp_data() {
  QTest::addColumn<int>("given");  // -100: none given
  QTest::addColumn<int>("used");
  // No style given and any value outside 0..6 both give 6. For example, 7 gives 6 and -1 also
  // gives 6, not 0.
  QTest::newRow("none") << -100 << 6;
  QTest::newRow("0") << 0 << 0;
  QTest::newRow("3") << 3 << 3;
  QTest::newRow("6") << 6 << 6;
  QTest::newRow("7") << 7 << 6;
  QTest::newRow("-1") << -1 << 6;
}

void TestLauncher::windowStyleDefaultAndClamp() {
  QFETCH(int, given);
  QFETCH(int, used);
  const std::optional<int> style = given == -100 ? std::nullopt : std::optional<int>(given);
  QCOMPARE(platform::effectiveWindowStyle(style), used);
  fixture_->writeProgram("FAKE", "exit 4");
  // The style is also passed to a real run, which must still return the program's exit code.
  QCOMPARE(platform::ejecutayespera("FAKE.exe", style), 4);
}

void TestLauncher::pumpsEventsWhileTheProgramRuns() {
  fixture_->writeProgram("SLOW", "sleep 1\ntouch \"$(dirname \"$0\")/done\"\nexit 2");
  bool firedWhileRunning = false;
  // The program sleeps a second before creating done. A 150 ms timer sees done missing only if
  // events are processed while the program still runs.
  ScopedShot shot(150, [&] { firedWhileRunning = !QFile::exists(fixture_->path("done")); });
  QCOMPARE(platform::ejecutayespera("SLOW.exe"), 2);
  QVERIFY(QFile::exists(fixture_->path("done")));
  QVERIFY2(firedWhileRunning, "a timer must fire while the program still runs");
}

void TestLauncher::pumpsEventsEvenForAProgramThatEndsAtOnce() {
  fixture_->writeProgram("QUICK", "exit 0");
  bool pumped = false;
  ScopedShot shot(0, [&] { pumped = true; });
  QCOMPARE(platform::ejecutayespera("QUICK.exe"), 0);
  // Even a program that exits at once must let the event loop run at least once.
  QVERIFY(pumped);
}

void TestLauncher::standardInputIsEmpty() {
  // A program that reads its input must meet the end at once, not block.
  fixture_->writeProgram("READER", "cat > \"$(dirname \"$0\")/input.txt\"\nread x || exit 5\nexit 0");
  QCOMPARE(platform::ejecutayespera("READER.exe"), 5);
  QCOMPARE(fixture_->read("input.txt"), QByteArray());
}

void TestLauncher::bareNameFallsBackToTheCurrentDirectory() {
  QTemporaryDir other;
  QFile script(other.path() + "/ELSEWHERE");
  QVERIFY(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\nexit 9\n");
  script.close();
  script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
  QVERIFY(QDir::setCurrent(other.path()));
  // ELSEWHERE is only in the current directory, so a bare name falls back to it.
  QCOMPARE(platform::ejecutayespera("ELSEWHERE.exe"), 9);
  // The program directory comes first.
  fixture_->writeProgram("ELSEWHERE", "exit 1");
  // With a copy in the program directory too, that copy runs and exits 1, not 9.
  QCOMPARE(platform::ejecutayespera("ELSEWHERE.exe"), 1);
}

}  // namespace zmt::frontend

QTEST_MAIN(zmt::frontend::TestLauncher)
#include "tst_launcher.moc"
