// The box-function form: its design, the missing-field messages, the time
// and part checks, the sixteen-record job file, and a Submit whose program
// ZMT_UBOX is not there.
#include "frontend/box_form.h"
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/message_form.h"
#include "frontend/report_viewer.h"
#include "frontend/submit_sequence.h"

#include <QLabel>
#include <QMenu>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zmt::frontend {

namespace {

// Qt Test cases that open the box-wavefunction form from the main window's menu and check its
// layout, its defaults and what its Submit does with each kind of input. Every test gets a fresh
// program-directory fixture from init, and cleanup puts the default locale back to C. A shell
// script is installed under the name ZMT_UBOX to stand for the program. The job records it
// receives are compared with records built from boxJobFile and kDesignZmtDat, and its report is
// compared with what Editor shows. ModalCatcher records every modal box raised during a click, so
// catcher.seen tells a refusal by message box apart from a silent refusal or a run.
const QByteArray kDesignZmtDat =
    crlfRecords({"Interval for searching the optimal R0:", "0.5", "10.0", "ZMT power (n):", "0", "Multiplier N:", "3.0",
                 "ZMT terms number (kmax):", "3", "Searching points:", "200", "Iterations number (niter):", "10"});

// Builds the expected Function.dat: each of the seven labels followed by values[i], then the part
// label and "R" or "I", so 7 × 2 + 2 = 16 CRLF-ended records. values is indexed directly, so it
// must hold at least seven entries.
QByteArray boxJobFile(const QStringList& values, const QString& part) {
  const QStringList labels{"DATA NUMBER:",   "INITIAL BOX LENGTH:",        "QUANTUM NUMBER (n):",   "FINAL BOX LENGTH:",
                           "PARTICLE MASS:", "NUMBER OF BASIS FUNCTIONS:", "SELECT INSTANT (TIME):"};
  QStringList records;
  for (int i = 0; i < labels.size(); ++i) records << labels[i] << values[i];
  records << "PART OF THE WAVEFUNCTION R=REAL, I=IMAGINARY" << part;
  return crlfRecords(records);
}

// Design defaults of Text1 to Text7 in order; index 5 is the number of basis functions and index 6
// the time, the two entries the tests overwrite.
const QStringList kDesignValues{"1001", "1", "1", "7", "1", "5", "0"};

}  // namespace

class TestBoxForm : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void showsItsDesign();
  void missingFieldMessages_data();
  void missingFieldMessages();
  void timeAndPartDecideTheSubmit_data();
  void timeAndPartDecideTheSubmit();
  void timeFollowsTheUsersDecimalSeparator();
  void runsItsProgramInTheProgramDirectory();
  void missingProgramIsReportedWithoutAReport_data();
  void missingProgramIsReportedWithoutAReport();

 private:
  // Triggers the "name_box" menu action and returns the loaded Ubox only when it is visible, so a
  // form that failed to show makes QVERIFY(box) fail.
  Ubox* openBox();
  std::unique_ptr<ProgramDirFixture> fixture_;
  frmPrincipal* main_ = nullptr;
};

void TestBoxForm::init() {
  fixture_ = std::make_unique<ProgramDirFixture>();
  main_ = fixture_->mainWindow();
  main_->show();
}

void TestBoxForm::cleanup() {
  fixture_.reset();
  // timeFollowsTheUsersDecimalSeparator switches the default locale to Spanish; without this
  // reset, later tests would read "0.5" with a comma separator.
  QLocale::setDefault(QLocale::c());
}

Ubox* TestBoxForm::openBox() {
  menuAction(main_, "name_box")->trigger();
  Ubox* box = loadedForm<Ubox>();
  return box && box->isVisible() ? box : nullptr;
}

void TestBoxForm::showsItsDesign() {
  Ubox* box = openBox();
  QVERIFY(box);
  QCOMPARE(box->windowTitle(), QString("Unidemensional Box Wavefunction"));
  // While the box form is open, the main window is disabled.
  QVERIFY(!main_->isEnabled());
  // Lays out the children first, so the y positions compared below are their real places in the
  // form.
  box->adjustSize();
  const QStringList labels{
      "Data Number:",   "Initial Box Length:",        "Quantum Number n:",       "FInal Box Length:",
      "Particle mass:", "Number of basis functions:", "Selected Instant (time):"};
  // Keeps only the seven field labels and sorts them top to bottom, so the comparison checks their
  // vertical order and not just that they exist.
  QList<QLabel*> found;
  for (QLabel* label : box->findChildren<QLabel*>())
    if (labels.contains(label->text())) found << label;
  std::sort(found.begin(), found.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
  QStringList order;
  for (QLabel* label : found) order << label->text();
  QCOMPARE(order, labels);
  // Field names come from arg(i + 1): Text1 must hold "1001" and Text7 must hold "0".
  for (int i = 0; i < kDesignValues.size(); ++i) QCOMPARE(box->boxText(QString("Text%1").arg(i + 1)), kDesignValues[i]);
  QCOMPARE(box->Option1[0]->text(), QString("Real Part of the Wavefunction"));
  QCOMPARE(box->Option1[1]->text(), QString("Imaginary Part of the Wavefunction"));
  QVERIFY(box->Option1[0]->isChecked());
  // Both radio buttons sit below the last field label, and the Retain button sits below the radio
  // buttons.
  QVERIFY(box->Option1[1]->y() > found.last()->y());
  QVERIFY(box->Command1->y() > box->Option1[1]->y());
  QCOMPARE(box->Command1->text(), QString("Retain"));
  QCOMPARE(box->Command2->text(), QString("Submit"));
  // Label7 stays hidden until a Submit.
  QVERIFY(box->Label7->isHidden());
  QCOMPARE(box->findChild<QMenu*>("Files_exp")->title(), QString("Files"));
}

void TestBoxForm::missingFieldMessages_data() {
  QTest::addColumn<QStringList>("emptied");
  QTest::addColumn<QString>("message");
  // When several fields are empty, the message names the first one in field order, whatever order
  // they were emptied in. Text4 and Text6 are not required, so emptying them beside Text5 still
  // names PARTICLE MASS.
  QTest::newRow("all empty") << QStringList{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"}
                             << "DATA NUMBER is missing";
  QTest::newRow("Text1 and Text2") << QStringList{"Text2", "Text1"} << "DATA NUMBER is missing";
  QTest::newRow("Text2") << QStringList{"Text2", "Text5"} << "INITIAL BOX LENGTH is missing";
  QTest::newRow("Text3") << QStringList{"Text3"} << "QUANTUM NUMBER is missing";
  QTest::newRow("Text5, with Text4 and Text6") << QStringList{"Text6", "Text5", "Text4"} << "PARTICLE MASS is missing";
}

void TestBoxForm::missingFieldMessages() {
  QFETCH(QStringList, emptied);
  QFETCH(QString, message);
  // The script would create a file named "started"; the directory listing at the end proves the
  // program never ran and no job file was written.
  fixture_->writeProgram("ZMT_UBOX", "touch started");
  Ubox* box = openBox();
  for (const QString& name : emptied) box->setBoxText(name, QString());
  ModalCatcher catcher;
  QTest::mouseClick(box->Command2, Qt::LeftButton);
  // A missing field is reported in the non-modal frm_mensaje window, so no modal box is caught.
  QVERIFY(catcher.seen.isEmpty());
  frm_mensaje* window = loadedForm<frm_mensaje>();
  QVERIFY(window && window->isVisible());
  QCOMPARE(window->Label1->text(), message);
  QCOMPARE(QDir(fixture_->path("")).entryList(QDir::Files), QStringList{"ZMT_UBOX"});
}

void TestBoxForm::timeAndPartDecideTheSubmit_data() {
  QTest::addColumn<bool>("imaginary");
  QTest::addColumn<QString>("time");
  QTest::addColumn<QString>("outcome");  // runs, silent, message
  // A real part runs at any numeric time. An imaginary part at a time of zero or below is refused
  // with a message box. A time that is not a number is refused with no message at all.
  QTest::newRow("design: real part at 0") << false << "0"
                                          << "runs";
  QTest::newRow("real part at -3") << false << "-3"
                                   << "runs";
  QTest::newRow("real part, blanks around") << false << " 2.5 "
                                            << "runs";
  QTest::newRow("imaginary at 0.5") << true << "0.5"
                                    << "runs";
  QTest::newRow("imaginary at 0") << true << "0"
                                  << "message";
  QTest::newRow("imaginary at -1") << true << "-1"
                                   << "message";
  QTest::newRow("imaginary at 0.0") << true << "0.0"
                                    << "message";
  QTest::newRow("letters") << false << "abc"
                           << "silent";
  QTest::newRow("empty time") << false << ""
                              << "silent";
  QTest::newRow("number then letters") << true << "1x"
                                       << "silent";
}

void TestBoxForm::timeAndPartDecideTheSubmit() {
  QFETCH(bool, imaginary);
  QFETCH(QString, time);
  QFETCH(QString, outcome);
  // The script writes a one-record RESULTS with CRLF; Editor is expected to show it with a plain
  // "\n" line end.
  fixture_->writeProgram("ZMT_UBOX", "printf 'BOX REPORT\\r\\n' > RESULTS");
  Ubox* box = openBox();
  box->setBoxText("Text7", time);
  if (imaginary) box->Option1[1]->click();
  ModalCatcher catcher;
  QTest::mouseClick(box->Command2, Qt::LeftButton);

  if (outcome == "runs") {
    QVERIFY(catcher.seen.isEmpty());
    QStringList values = kDesignValues;
    // The time record is written exactly as typed, so " 2.5 " keeps its blanks in Function.dat.
    values[6] = time;
    QCOMPARE(fixture_->read("Function.dat"), boxJobFile(values, imaginary ? "I" : "R"));
    QCOMPARE(fixture_->read("ZMT.dat"), kDesignZmtDat);
    QCOMPARE(loadedForm<Editor>()->Text1->toPlainText(), QString("BOX REPORT\n"));
    return;
  }
  // A refused Submit writes no job file and opens neither an editor nor a message window.
  QVERIFY(!QFile::exists(fixture_->path("Function.dat")));
  QVERIFY(!QFile::exists(fixture_->path("ZMT.dat")));
  QVERIFY(!loadedForm<Editor>());
  QVERIFY(!loadedForm<frm_mensaje>());
  if (outcome == "silent") {
    QVERIFY(catcher.seen.isEmpty());
  } else {
    QCOMPARE(catcher.seen.size(), 1);
    QVERIFY(catcher.seen[0].messageBox);
    QCOMPARE(catcher.seen[0].title, QString("QEN-ZMT"));
    QCOMPARE(catcher.seen[0].text, QString("No imaginary part for time equal to cero (t=0)"));
  }
  // The form stays open and keeps the time as the user typed it.
  QVERIFY(box->isVisible());
  QCOMPARE(box->boxText("Text7"), time);
}

void TestBoxForm::timeFollowsTheUsersDecimalSeparator() {
  // The Spanish locale uses a comma as its decimal separator, so "0,5" must be read as a half.
  // That lets the imaginary part run, and the time is still written as typed.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  fixture_->writeProgram("ZMT_UBOX", "printf 'R\\r\\n' > RESULTS");
  Ubox* box = openBox();
  box->Option1[1]->click();
  box->setBoxText("Text7", "0,5");  // a half, written as typed
  ModalCatcher catcher;
  QTest::mouseClick(box->Command2, Qt::LeftButton);
  QVERIFY(catcher.seen.isEmpty());
  QVERIFY(fixture_->read("Function.dat")
              .endsWith("SELECT INSTANT (TIME):\r\n0,5\r\n"
                        "PART OF THE WAVEFUNCTION R=REAL, I=IMAGINARY\r\n"
                        "I\r\n"));
  // "0,0" reads as zero, so the imaginary part is refused. The catcher spans both clicks, so a
  // count of 1 means only this second click raised a box.
  box->setBoxText("Text7", "0,0");
  QTest::mouseClick(box->Command2, Qt::LeftButton);
  QCOMPARE(catcher.seen.size(), 1);
}

void TestBoxForm::runsItsProgramInTheProgramDirectory() {
  // The script records its working directory and a copy of its job file, then writes Graph.dat and
  // RESULTS.
  fixture_->writeProgram("ZMT_UBOX",
                         "pwd > seen_cwd\ncp Function.dat seen_job\n"
                         "printf 'ZMT fit\\r\\n' > Graph.dat\nprintf 'DONE\\r\\n' > RESULTS");
  Ubox* box = openBox();
  box->setBoxText("Text4", "");  // not tested: an empty value record
  box->setBoxText("Text6", "");
  QTemporaryDir elsewhere;
  // Moving the process's current directory elsewhere proves the program runs in the program
  // directory and not in the launcher's directory.
  QVERIFY(QDir::setCurrent(elsewhere.path()));
  QTest::mouseClick(box->Command2, Qt::LeftButton);
  QCOMPARE(QString::fromLocal8Bit(fixture_->read("seen_cwd")).trimmed(), QDir(fixture_->path("")).canonicalPath());
  // The emptied Text4 and Text6 are written as empty value records; the run is not refused.
  QCOMPARE(fixture_->read("seen_job"), boxJobFile({"1001", "1", "1", "", "1", "", "0"}, "R"));
  QCOMPARE(session::fichero, QString("ZMT.dat"));
  Editor* editor = loadedForm<Editor>();
  QVERIFY(editor && editor->isVisible());
  QCOMPARE(editor->Text1->toPlainText(), QString("DONE\n"));
  // Label7 is hidden again once the run has ended.
  QVERIFY(!box->Label7->isVisible());
  QVERIFY(box->isVisible());
  // The main window stays disabled, because the box form is still open.
  QVERIFY(!main_->isEnabled());
}

void TestBoxForm::missingProgramIsReportedWithoutAReport_data() {
  QTest::addColumn<bool>("earlierReport");
  QTest::newRow("an earlier run's report on disk") << true;
  QTest::newRow("no report on disk") << false;
}

void TestBoxForm::missingProgramIsReportedWithoutAReport() {
  QFETCH(bool, earlierReport);
  // A stale RESULTS from an earlier run must not be shown as this run's report.
  if (earlierReport) fixture_->write("RESULTS", "EARLIER REPORT\r\n");
  Ubox* box = openBox();
  // A changed value shows that Function.dat is written before the launch fails.
  box->setBoxText("Text6", "8");
  ModalCatcher catcher;
  QElapsedTimer clock;
  clock.start();
  QTest::mouseClick(box->Command2, Qt::LeftButton);
  // The missing program is reported at once; nothing waits for a run that never started.
  QVERIFY(clock.elapsed() < 5000);
  // The message names the program and the folder it was looked for in; an
  // earlier run's report is not shown as if it were this one's.
  QCOMPARE(catcher.seen.size(), 1);
  // The message names the folder as an absolute path ending in '/', and names the program with
  // ".exe" added.
  const QString folder = QDir(fixture_->path("")).absolutePath() + '/';
  QCOMPARE(catcher.seen[0].text, QString("The program \"ZMT_UBOX.exe\" could not be started: it is not in "
                                         "the folder\n\"%1\".")
                                     .arg(folder));
  QCOMPARE(catcher.seen[0].title, QString("QEN-ZMT"));
  QVERIFY(!loadedForm<Editor>());
  QVERIFY(box->isVisible());
  QVERIFY(!box->Label7->isVisible());
  QCOMPARE(box->boxText("Text6"), QString("8"));
  QStringList values = kDesignValues;
  values[5] = "8";
  QCOMPARE(fixture_->read("Function.dat"), boxJobFile(values, "R"));
  // No job is left marked as running after the failed launch.
  QVERIFY(!jobIsRunning());
}

}  // namespace zmt::frontend

QTEST_MAIN(zmt::frontend::TestBoxForm)
#include "tst_box_form.moc"
