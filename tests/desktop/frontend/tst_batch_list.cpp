// The batch list of Gaussian jobs: adding pairs through the file dialog,
// the output name rule, the cleaning of the lists, the jobs run in order
// with their reports copied, Retain against the close box, the pairs that
// cannot run and the jobs that did not end normally named at the end, the
// kept consoles in a cascade, the running job shown and its "Stop", and a
// batch of the real ZMT_GAUSS on files saved by the Gaussian form.
#include "frontend/batch_form.h"
#include "frontend/fit_forms.h"
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/platform/child_process.h"
#include "frontend/platform/console_window.h"
#include "frontend/report_viewer.h"
#include "frontend/run_progress_panel.h"
#include "frontend/submit_sequence.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <csignal>
#include <cstring>

namespace zmt::frontend {

namespace {

// The ZMT.dat that every Submit writes into the program directory, as CR LF records, whatever the
// lists hold: submitRunsThePairsInOrder and emptyListsRunNoJob both compare against it.
const QByteArray kDesignZmtDat =
    crlfRecords({"Interval for searching the optimal R0:", "0.5", "10.0", "ZMT power (n):", "0", "Multiplier N:", "3.0",
                 "ZMT terms number (kmax):", "3", "Searching points:", "200", "Iterations number (niter):", "10"});

// The fake program reports the data number of the job it found, and logs it.
const QByteArray kReportingProgram =
    "n=$(sed -n 2p Function.dat | tr -d '\\r')\n"
    "echo \"$n\" >> runs.log\n"
    "printf 'REPORT %s\\r\\n' \"$n\" > RESULTS";

}  // namespace

// Each private slot is one Qt Test function, bracketed by init and cleanup, so every test starts
// with a new temporary program directory, a new main window and cleared session values.
class TestBatchList : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this before every test function, and before every data row of a data-driven one.
  void init();
  // Destroying the fixture unloads every form, clears the session's file names and restores the
  // working folder before the next init builds a new one.
  void cleanup() { fixture_.reset(); }

  void opensWithItsDesign();
  // Supplies the rows of addingAPair; Qt Test pairs a test function with the slot whose name adds
  // "_data".
  void addingAPair_data();
  void addingAPair();
  void cancelOrBlankNameAddsNothing_data();
  void cancelOrBlankNameAddsNothing();
  void submitRunsThePairsInOrder();
  void emptyListsRunNoJob();
  void sameInputTwiceRunsTwice();
  void retainKeepsTheListsAndCloseBoxLosesThem();
  void shorterOutputListRunsNoJob();
  void pairsThatCannotRunAreSkippedAndNamed();
  void failedJobKeepsItsConsoleWindowAndTheBatchGoesOn();
  void jobsThatDidNotEndNormallyAreNamed_data();
  void jobsThatDidNotEndNormallyAreNamed();
  void keptConsolesStandInACascade();
  void realRefusedJobIsNamedWithItsMessage();
  void missingProgramKeepsNoEarlierReport();
  void jobEndedBeforeItsReportKeepsNoEarlierReport();
  void otherSubmitsAreRefusedWhileTheBatchRuns();
  void exitDuringABatchStopsIt();
  void stopEndsTheRunningJobAndTheRestOfTheList();
  void realGaussianBatchOfSavedFiles();

 private:
  // Opens the batch list through its menu entry.
  Bach_Gaussianas* openBatch();
  // Writes the Gaussian jobs "N.dat" and opens the batch list with them,
  // each with its output "N.res".
  Bach_Gaussianas* openBatchOfJobs(std::initializer_list<const char*> numbers);
  // Held by pointer so that cleanup can end one temporary directory and init can make the next.
  std::unique_ptr<ProgramDirFixture> fixture_;
  // Not owned: the main window is one of the fixture's forms and goes with it.
  frmPrincipal* main_ = nullptr;
};

void TestBatchList::init() {
  fixture_ = std::make_unique<ProgramDirFixture>();
  main_ = fixture_->mainWindow();
  main_->show();
  // Every test starts in the program directory; submitRunsThePairsInOrder leaves it to show that
  // jobs still run there.
  QVERIFY(QDir::setCurrent(fixture_->path("")));
}

Bach_Gaussianas* TestBatchList::openBatch() {
  menuAction(main_, "Bach_menu_gauss")->trigger();
  Bach_Gaussianas* batch = loadedForm<Bach_Gaussianas>();
  // A form that loaded but is not on screen counts as not opened, so opensWithItsDesign's
  // QVERIFY(batch) also checks that the menu showed it.
  return batch && batch->isVisible() ? batch : nullptr;
}

Bach_Gaussianas* TestBatchList::openBatchOfJobs(std::initializer_list<const char*> numbers) {
  QStringList inputs, outputs;
  // Each number is taken as a QString, so it serves both as the file name and, through toLatin1,
  // as the job's data number.
  for (const QString n : numbers) {
    fixture_->write(n + ".dat", gaussianJob(n.toLatin1()));
    inputs << fixture_->path(n + ".dat");
    outputs << fixture_->path(n + ".res");
  }
  Bach_Gaussianas* batch = openBatch();
  // The lists are set directly, joined without a final line end, as a user would type them; the
  // file dialog is not used.
  batch->Text1->setPlainText(inputs.join('\n'));
  batch->Text2->setPlainText(outputs.join('\n'));
  return batch;
}

void TestBatchList::opensWithItsDesign() {
  Bach_Gaussianas* batch = openBatch();
  QVERIFY(batch);
  QCOMPARE(batch->windowTitle(), QString("Bach list (GAUSSIANS)"));
  // The batch list works as a modal form, so the main window is disabled while it is open.
  QVERIFY(!main_->isEnabled());
  QStringList labels;
  // The labels are read in this order so that the expected list reads as input caption, arrow,
  // output caption.
  for (const char* name : {"Label1", "Label3", "Label2"}) labels << batch->findChild<QLabel*>(name)->text();
  QCOMPARE(labels, (QStringList{"INPUT FILES:", ">>>", "OUTPUT FILES:"}));
  QCOMPARE(batch->Command1->text(), QString("Add new INPUT file"));
  QCOMPARE(batch->Command2->text(), QString("Submit bach list"));
  QCOMPARE(batch->Command3->text(), QString("Retain"));
  QVERIFY(batch->Text1->toPlainText().isEmpty());
  QVERIFY(batch->Text2->toPlainText().isEmpty());
  QVERIFY(!batch->Text1->isReadOnly());
  QCOMPARE(batch->Text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(batch->Text2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void TestBatchList::addingAPair_data() {
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QString>("inputsBefore");
  QTest::addColumn<QString>("outputsBefore");
  QTest::addColumn<QString>("inputsAfter");
  QTest::addColumn<QString>("outputsAfter");
  // The output name is the input with its last three characters replaced by "res", and each added
  // pair ends with a line end.
  QTest::newRow("first pair") << "/in/b.dat"
                              << ""
                              << ""
                              << "/in/b.dat\n"
                              << "/in/b.res\n";
  // For "/in/x.in" the last three characters ".in" are replaced, so the dot goes too: "/in/xres".
  QTest::newRow("two-character extension loses its dot") << "/in/x.in"
                                                         << ""
                                                         << ""
                                                         << "/in/x.in\n"
                                                         << "/in/xres\n";
  QTest::newRow("after a line end") << "/in/job7.dat"
                                    << "/in/a.dat\n"
                                    << "/in/a.res\n"
                                    << "/in/a.dat\n/in/job7.dat\n"
                                    << "/in/a.res\n/in/job7.res\n";
  // An add appends the path and "\n" to the text as it stands, so a list typed without a final
  // line end runs into the new entry: "/in/a.dat" + "/in/b.dat\n".
  QTest::newRow("typed without a line end: joined") << "/in/b.dat"
                                                    << "/in/a.dat"
                                                    << "/out/a.txt"
                                                    << "/in/a.dat/in/b.dat\n"
                                                    << "/out/a.txt/in/b.res\n";
  // Blanks inside a path are kept as they are, in both lists.
  QTest::newRow("blank in the name") << "/my jobs/g 1.dat"
                                     << ""
                                     << ""
                                     << "/my jobs/g 1.dat\n"
                                     << "/my jobs/g 1.res\n";
}

void TestBatchList::addingAPair() {
  QFETCH(QString, chosen);
  QFETCH(QString, inputsBefore);
  QFETCH(QString, outputsBefore);
  QFETCH(QString, inputsAfter);
  QFETCH(QString, outputsAfter);
  Bach_Gaussianas* batch = openBatch();
  batch->Text1->setPlainText(inputsBefore);
  batch->Text2->setPlainText(outputsBefore);
  // The answer is queued before the click, because the dialog is asked during the click and takes
  // answers in the order they were queued.
  FileDialogScript dialog;
  dialog.choose(chosen);
  QTest::mouseClick(batch->Command1, Qt::LeftButton);
  QCOMPARE(batch->Text1->toPlainText(), inputsAfter);
  QCOMPARE(batch->Text2->toPlainText(), outputsAfter);
  // The session keeps the last added input and its output name, which must follow the same rule as
  // batchOutputName.
  QCOMPARE(session::ficheroentrada, chosen);
  QVERIFY(outputsAfter.endsWith(session::ficherosalida + "\n"));
  QCOMPARE(session::ficherosalida, batchOutputName(chosen));
  // The last list went through "SCRACH" in the current directory, with CR LF.
  QCOMPARE(QFile::decodeName(fixture_->read("SCRACH")), QString(outputsAfter).replace("\n", "\r\n"));

  // The dialog is asked exactly once per add, in Open mode, with the form's filter string and
  // index and no starting folder.
  QCOMPARE(dialog.requests.size(), 1);
  const auto& request = dialog.requests[0];
  QCOMPARE(request.mode, platform::FileDialogRequest::Mode::Open);
  QCOMPARE(request.filter, QString("All Files(*.*)|*.*|Formated Checkpoint File (*.dat)|*.dat"));
  QCOMPARE(request.filterIndex, 2);
  QVERIFY(request.initialDir.isEmpty());
}

void TestBatchList::cancelOrBlankNameAddsNothing_data() {
  QTest::addColumn<bool>("cancel");
  QTest::addColumn<QString>("chosen");
  // The three rows cover a Cancel, an empty name and a name of blanks only; none of them may add
  // anything.
  QTest::newRow("cancel") << true << "";
  QTest::newRow("empty name") << false << "";
  QTest::newRow("blanks only") << false << "   ";
}

void TestBatchList::cancelOrBlankNameAddsNothing() {
  QFETCH(bool, cancel);
  QFETCH(QString, chosen);
  Bach_Gaussianas* batch = openBatch();
  batch->Text1->setPlainText("/in/a.dat\n");
  batch->Text2->setPlainText("/in/a.res\n");
  FileDialogScript dialog;
  // Cancel queues an empty answer; the other two rows queue the name as chosen.
  if (cancel)
    dialog.cancel();
  else
    dialog.choose(chosen);
  // Created before the click, so that any message box would be recorded and answered rather than
  // block the test.
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command1, Qt::LeftButton);
  QCOMPARE(batch->Text1->toPlainText(), QString("/in/a.dat\n"));
  QCOMPARE(batch->Text2->toPlainText(), QString("/in/a.res\n"));
  // An add that adds nothing writes no "SCRACH" either.
  QVERIFY(!QFile::exists(fixture_->path("SCRACH")));
  QVERIFY(catcher.seen.isEmpty());
}

void TestBatchList::submitRunsThePairsInOrder() {
  // The fake program is put in the program directory under the name the batch starts.
  fixture_->writeProgram("ZMT_GAUSS", kReportingProgram);
  QVERIFY(QDir(fixture_->path("")).mkdir("jobs"));
  // The jobs sit in a subfolder, so only full paths can find them.
  for (const char* n : {"11", "22", "33"}) fixture_->write(QString("jobs/g%1.dat").arg(n), gaussianJob(n));
  const QString jobs = fixture_->path("jobs/");
  Bach_Gaussianas* batch = openBatch();
  // Typed by hand: empty lines between entries, no line end after the last.
  const QString inputs = jobs + "g11.dat\n\n" + jobs + "g22.dat\n" + jobs + "g33.dat";
  // The blank lines fall in other places than in the input list, yet the pairs match: g11 with
  // g11.res, g22 with g22.res, g33 with g33.res, once the blank lines are dropped.
  const QString outputs = jobs + "g11.res\n" + jobs + "g22.res\n\n\n" + jobs + "g33.res\n";
  batch->Text1->setPlainText(inputs);
  batch->Text2->setPlainText(outputs);
  QTemporaryDir elsewhere;
  // The working folder moves away; runs.log and Function.dat still appear in the program
  // directory, so the jobs run there and not in the current folder.
  QVERIFY(QDir::setCurrent(elsewhere.path()));
  ModalCatcher catcher;
  // The click returns only after the whole list has run, as the checks below read its results
  // straight away.
  QTest::mouseClick(batch->Command2, Qt::LeftButton);

  // The fake program logs the data number it found, so this order is the order of the list.
  QCOMPARE(fixture_->read("runs.log"), QByteArray("11\n22\n33\n"));
  QCOMPARE(fixture_->read("jobs/g11.res"), QByteArray("REPORT 11\r\n"));
  QCOMPARE(fixture_->read("jobs/g22.res"), QByteArray("REPORT 22\r\n"));
  QCOMPARE(fixture_->read("jobs/g33.res"), QByteArray("REPORT 33\r\n"));
  // Each job's input is copied to Function.dat before its run, so the last job's copy remains.
  QCOMPARE(fixture_->read("Function.dat"), gaussianJob("33"));
  QCOMPARE(fixture_->read("ZMT.dat"), kDesignZmtDat);
  QCOMPARE(session::fichero, QString("ZMT.dat"));
  // The scratch files of the program directory: raw lists and cleaned lists.
  QCOMPARE(QFile::decodeName(fixture_->read("SCRACH2")), QString(inputs).replace("\n", "\r\n"));
  QCOMPARE(QFile::decodeName(fixture_->read("SCRACH4")), QString(outputs).replace("\n", "\r\n"));
  // The cleaned lists have no blank lines and end every entry, the last one included, with CR LF.
  QCOMPARE(QFile::decodeName(fixture_->read("SCRACH")),
           jobs + "g11.dat\r\n" + jobs + "g22.dat\r\n" + jobs + "g33.dat\r\n");
  QCOMPARE(QFile::decodeName(fixture_->read("SCRACH3")),
           jobs + "g11.res\r\n" + jobs + "g22.res\r\n" + jobs + "g33.res\r\n");
  QCOMPARE(session::ficheroentrada, jobs + "g33.dat");
  QCOMPARE(session::ficherosalida, jobs + "g33.res");
  // Nothing is shown, and the lists stay as they were.
  QVERIFY(catcher.seen.isEmpty());
  // No editor opens after a batch, so its reports are not shown on screen.
  QVERIFY(!loadedForm<Editor>());
  QCOMPARE(batch->Text1->toPlainText(), inputs);
  QCOMPARE(batch->Text2->toPlainText(), outputs);
  QVERIFY(batch->isVisible());
  QVERIFY(!main_->isEnabled());
  // No job is left marked as running once the click returns.
  QVERIFY(!jobIsRunning());
}

void TestBatchList::emptyListsRunNoJob() {
  fixture_->writeProgram("ZMT_GAUSS", kReportingProgram);
  // Stale scratch files are written first, so the test can check that Submit empties them rather
  // than merely leaving them alone.
  for (const char* scratch : {"SCRACH", "SCRACH2", "SCRACH3", "SCRACH4"}) fixture_->write(scratch, "old\r\n");
  Bach_Gaussianas* batch = openBatch();
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  QCOMPARE(fixture_->read("ZMT.dat"), kDesignZmtDat);
  for (const char* scratch : {"SCRACH", "SCRACH2", "SCRACH3", "SCRACH4"}) {
    QVERIFY(QFile::exists(fixture_->path(scratch)));
    // Each scratch file still exists and is empty: it was rewritten from the empty lists.
    QCOMPARE(fixture_->read(scratch), QByteArray());
  }
  // With no pair in the lists, the program is never started.
  QVERIFY(!QFile::exists(fixture_->path("runs.log")));
  QVERIFY(catcher.seen.isEmpty());
}

void TestBatchList::sameInputTwiceRunsTwice() {
  // The program counts its own runs in runs.log and reports that count; "tr" strips the blanks
  // that some "wc" versions put before the number.
  fixture_->writeProgram("ZMT_GAUSS",
                         "echo run >> runs.log\n"
                         "printf 'RUN %s\\r\\n' \"$(wc -l < runs.log | tr -d ' ')\" > RESULTS");
  fixture_->write("g.dat", gaussianJob("5"));
  Bach_Gaussianas* batch = openBatch();
  FileDialogScript dialog;
  dialog.choose(fixture_->path("g.dat"));
  dialog.choose(fixture_->path("g.dat"));
  QTest::mouseClick(batch->Command1, Qt::LeftButton);
  QTest::mouseClick(batch->Command1, Qt::LeftButton);
  // Adding the same input twice gives two pairs; nothing merges them.
  QCOMPARE(batch->Text2->toPlainText(), fixture_->path("g.res") + "\n" + fixture_->path("g.res") + "\n");
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  QCOMPARE(fixture_->read("runs.log"), QByteArray("run\nrun\n"));
  // "RUN 2": the second run's report replaced the first in the shared output file.
  QCOMPARE(fixture_->read("g.res"), QByteArray("RUN 2\r\n"));
}

void TestBatchList::retainKeepsTheListsAndCloseBoxLosesThem() {
  Bach_Gaussianas* batch = openBatch();
  batch->Text1->setPlainText("/in/a.dat\n");
  batch->Text2->setPlainText("/in/a.res\n");
  // Retain hides the list and gives the main window back, without unloading the form.
  QTest::mouseClick(batch->Command3, Qt::LeftButton);
  QVERIFY(!batch->isVisible());
  QVERIFY(main_->isEnabled());
  // Reopening after Retain shows the same form, with its lists as they were.
  QCOMPARE(openBatch(), batch);
  QVERIFY(!main_->isEnabled());
  QCOMPARE(batch->Text1->toPlainText(), QString("/in/a.dat\n"));
  QCOMPARE(batch->Text2->toPlainText(), QString("/in/a.res\n"));

  // The close box unloads the form, so the next opening builds a new one with empty lists.
  batch->close();
  QVERIFY(batch->isUnloaded());
  QVERIFY(main_->isEnabled());
  Bach_Gaussianas* fresh = openBatch();
  QVERIFY(fresh);
  QVERIFY(!main_->isEnabled());
  QVERIFY(fresh->Text1->toPlainText().isEmpty());
  QVERIFY(fresh->Text2->toPlainText().isEmpty());

  // The end of the program unloads the batch list too.
  menuAction(main_, "name_exit")->trigger();
  QVERIFY(!loadedForm<Bach_Gaussianas>());
}

void TestBatchList::shorterOutputListRunsNoJob() {
  fixture_->writeProgram("ZMT_GAUSS", kReportingProgram);
  fixture_->write("a.dat", gaussianJob("1"));
  fixture_->write("b.dat", gaussianJob("2"));
  Bach_Gaussianas* batch = openBatch();
  batch->Text1->setPlainText(fixture_->path("a.dat") + "\n" + fixture_->path("b.dat") + "\n");
  // Two inputs, but only one output once the blank line is dropped.
  batch->Text2->setPlainText(fixture_->path("a.res") + "\n\n");
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  // One message, about the shorter output list, and no job runs at all, not even the first pair.
  QCOMPARE(catcher.seen.size(), 1);
  QVERIFY2(catcher.seen[0].text.contains("fewer"), qPrintable(catcher.seen[0].text));
  QVERIFY(!QFile::exists(fixture_->path("runs.log")));
  QVERIFY(!QFile::exists(fixture_->path("a.res")));
  QVERIFY(!jobIsRunning());

  // More outputs than inputs: the extra lines are not used.
  batch->Text2->setPlainText(fixture_->path("a.res") + "\n" + fixture_->path("b.res") + "\n" + fixture_->path("c.res") +
                             "\n");
  // With more outputs than inputs, the extra output is ignored; the message count stays at one, so
  // no new message was shown.
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  QCOMPARE(catcher.seen.size(), 1);
  QCOMPARE(fixture_->read("runs.log"), QByteArray("1\n2\n"));
  QVERIFY(!QFile::exists(fixture_->path("c.res")));
}

void TestBatchList::pairsThatCannotRunAreSkippedAndNamed() {
  fixture_->writeProgram("ZMT_GAUSS", kReportingProgram);
  fixture_->write("good.dat", gaussianJob("7"));
  fixture_->write("self.res", gaussianJob("8"));
  fixture_->write("blank.dat", gaussianJob("9"));
  // A report already left in "RESULTS" must not be copied to the output of a pair that never ran.
  fixture_->write("RESULTS", "EARLIER\r\n");
  QVERIFY(QDir(fixture_->path("")).mkdir("folder.res"));
  Bach_Gaussianas* batch = openBatch();
  const QStringList inputs{fixture_->path("missing.dat"), fixture_->path("self.res"), fixture_->path("blank.dat"),
                           fixture_->path("good.dat"), fixture_->path("good.dat")};
  // The pairs are: an input that does not exist, an input that is also its own output, a blank
  // output, an output that is a folder, and one good pair.
  const QStringList outputs{fixture_->path("missing.res"), fixture_->path("self.res"), "   ",
                            fixture_->path("folder.res"), fixture_->path("good.res")};
  batch->Text1->setPlainText(inputs.join('\n'));
  batch->Text2->setPlainText(outputs.join('\n'));
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);

  // Every pair that can run has run; the others are named in one message.
  QCOMPARE(fixture_->read("good.res"), QByteArray("REPORT 7\r\n"));
  // Two runs of job 7: the pair whose output is a folder also ran and is still named in the
  // message; the jobs of "self.res" (8) and "blank.dat" (9) never started.
  QCOMPARE(fixture_->read("runs.log"), QByteArray("7\n7\n"));
  QVERIFY(!QFile::exists(fixture_->path("missing.res")));
  // The pair whose input is its own output did not run, so its input file is unchanged.
  QCOMPARE(fixture_->read("self.res"), gaussianJob("8"));  // the input is not replaced
  QVERIFY(!QFile::exists(fixture_->path("   ")));
  QCOMPARE(catcher.seen.size(), 1);
  const QString text = catcher.seen[0].text;
  QCOMPARE(catcher.seen[0].title, QString("QEN-ZMT"));
  QVERIFY2(text.contains("missing.dat"), qPrintable(text));
  QVERIFY2(text.contains("self.res"), qPrintable(text));
  // The blank output is shown in quotes, so its blanks can be seen.
  QVERIFY2(text.contains("\"   \""), qPrintable(text));
  QVERIFY2(text.contains("folder.res"), qPrintable(text));
  QVERIFY2(!text.contains("good.res"), qPrintable(text));
}

void TestBatchList::failedJobKeepsItsConsoleWindowAndTheBatchGoesOn() {
  // Job 2 fails after its provisional report, with a message on its console.
  fixture_->writeProgram("ZMT_GAUSS",
                         kReportingProgram + "\nif [ \"$n\" = 2 ]; then echo \"bad value in job $n\"; exit 2; fi");
  Bach_Gaussianas* batch = openBatchOfJobs({"1", "2", "3"});
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  QCOMPARE(fixture_->read("runs.log"), QByteArray("1\n2\n3\n"));
  QCOMPARE(fixture_->read("2.res"), QByteArray("REPORT 2\r\n"));
  QCOMPARE(fixture_->read("3.res"), QByteArray("REPORT 3\r\n"));
  // The closing message names the job, its status and its message.
  QCOMPARE(catcher.texts(), QStringList{"Not every job of the batch list ended normally:\nThe job \"" +
                                        fixture_->path("2.dat") + "\" ended with exit status 2: bad value in job 2"});
  QTest::qWait(50);  // windows of good runs are gone by now
  const QList<platform::ConsoleWindow*> left = visibleConsoleWindows();
  QCOMPARE(left.size(), 1);
  // Named by its job, as several jobs' windows may stay.
  QCOMPARE(left[0]->windowTitle(), QString("ZMT_GAUSS (2.dat) - exit status 2"));
  QCOMPARE(left[0]->toPlainText(), QString("bad value in job 2\n"));
  // The kept window is deleted here, as top-level console windows last until they are deleted.
  delete left[0];
}

void TestBatchList::jobsThatDidNotEndNormallyAreNamed_data() {
  // Every program below runs kReportingProgram first, so job 2 has written its report before it
  // ends in the row's way.
  QTest::addColumn<QByteArray>("end");  // how the program ends job 2; job 1 ends well
  QTest::addColumn<QString>("told");    // what the closing message says of job 2; empty: no message
  QTest::newRow("a refusal over two lines")
      << QByteArray(
             "echo ' Input refused: ZMT TERMS NUMBER (N) = 11 is above the limit'\n"
             "echo ' of 10 (ZMT.dat)'\nexit 1")
      << "ended with exit status 1: Input refused: ZMT TERMS NUMBER (N) = 11 is above the limit";
  QTest::newRow("a run-time error after the search's records")
      << QByteArray(
             "echo ' *****  ITERATION:            1   *****'\necho ' TIME: 0.1'\n"
             "echo ' Run-time error: the fit gave no number: FIT ERROR = NaN'\nexit 1")
      << "ended with exit status 1: Run-time error: the fit gave no number: FIT ERROR = NaN";
  QTest::newRow("a numerical stop") << QByteArray(
                                           "echo ' *****  ITERATION: 1 *****'\necho ' failure in polint'\nexit 3")
                                    << "ended with exit status 3: failure in polint";
  // When the job printed nothing, the sentence ends at the exit status.
  QTest::newRow("no message") << QByteArray("exit 4") << "ended with exit status 4.";
  // "kill -TERM $$" ends the script's own shell, so the message names signal 15 and the system's
  // text for it, taken from strsignal.
  QTest::newRow("ended by a signal") << QByteArray("echo ' *****  ITERATION: 1 *****'\nkill -TERM $$")
                                     << "was ended by signal 15 (" + QString::fromLocal8Bit(strsignal(SIGTERM)) + ").";
  // Exit status 0 counts as a normal end whatever the job printed, so no closing message is shown.
  QTest::newRow("a run that paused ended normally") << QByteArray("echo ' singular matrix in gaussj'\nexit 0") << "";
}

void TestBatchList::jobsThatDidNotEndNormallyAreNamed() {
  QFETCH(QByteArray, end);
  QFETCH(QString, told);
  // Every job but 2 exits with 0 right after its report; job 2 then runs the row's ending.
  fixture_->writeProgram("ZMT_GAUSS", kReportingProgram + "\n[ \"$n\" = 2 ] || exit 0\n" + end);
  Bach_Gaussianas* batch = openBatchOfJobs({"1", "2"});
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  // Its report is copied all the same.
  QCOMPARE(fixture_->read("2.res"), QByteArray("REPORT 2\r\n"));
  // An empty "told" means no closing message at all.
  if (told.isEmpty()) {
    QVERIFY(catcher.seen.isEmpty());
    return;
  }
  QCOMPARE(catcher.texts(), QStringList{"Not every job of the batch list ended normally:\nThe job \"" +
                                        fixture_->path("2.dat") + "\" " + told});
}

void TestBatchList::keptConsolesStandInACascade() {
  // Jobs 1, 3 and 4 fail and keep their consoles; job 2 ends well.
  fixture_->writeProgram("ZMT_GAUSS", kReportingProgram + "\n[ \"$n\" = 2 ] || { echo \"job $n\"; exit 1; }");
  Bach_Gaussianas* batch = openBatchOfJobs({"1", "2", "3", "4"});
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  QTest::qWait(50);           // windows of good runs are gone by now
  // A QMap sorts by key, and these captions sort in the order of the list, so values() gives the
  // windows of jobs 1, 3 and 4 in turn.
  QMap<QString, QRect> kept;  // by caption, in the order of the list
  for (platform::ConsoleWindow* window : visibleConsoleWindows())
    kept.insert(window->windowTitle(), window->frameGeometry());
  QCOMPARE(kept.keys(), (QStringList{"ZMT_GAUSS (1.dat) - exit status 1", "ZMT_GAUSS (3.dat) - exit status 1",
                                     "ZMT_GAUSS (4.dat) - exit status 1"}));
  const QList<QRect> frames = kept.values();
  const QPoint step = frames[1].topLeft() - frames[0].topLeft();
  // Each one right of and below the one before, by the height of a title
  // bar at least, so that every caption stays in sight.
  QVERIFY2(step.x() >= 24 && step.y() == step.x(), qPrintable(QString("step %1,%2").arg(step.x()).arg(step.y())));
  QCOMPARE(frames[2].topLeft() - frames[1].topLeft(), step);
  // Every kept window lies whole inside the free area of the batch list's screen.
  for (const QRect& frame : frames) QVERIFY(batch->screen()->availableGeometry().contains(frame));
}

void TestBatchList::realRefusedJobIsNamedWithItsMessage() {
  // The directory comes from the build; the test is skipped if the real program was not built
  // there.
  const QString program = QStringLiteral(ZMT_PROGRAM_BIN_DIR) + "/ZMT_GAUSS";
  if (!QFileInfo(program).isExecutable()) QSKIP("ZMT_GAUSS is not built in the program directory");
  // A link in the program directory lets the batch start the real program by its usual name.
  QVERIFY(QFile::link(program, fixture_->path("ZMT_GAUSS")));
  fixture_->write("good.dat", gaussianJob("1001"));
  fixture_->write("big.dat", gaussianJob("20000"));  // more points than the program takes
  Bach_Gaussianas* batch = openBatch();
  batch->Text1->setPlainText(fixture_->path("good.dat") + "\n" + fixture_->path("big.dat"));
  batch->Text2->setPlainText(fixture_->path("good.res") + "\n" + fixture_->path("big.res"));
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  // The program's own refusal is quoted as the reason job "big.dat" did not end normally.
  QCOMPARE(catcher.texts(),
           QStringList{"Not every job of the batch list ended normally:\nThe job \"" + fixture_->path("big.dat") +
                       "\" ended with exit status 1: Input refused: DATA NUMBER = 20000 is above "
                       "the limit of 15000 in Function.dat"});
  QVERIFY(fixture_->read("good.res").contains("FIT ERROR"));
  // A refused job still leaves a report, and that report is copied to its output.
  QVERIFY(fixture_->read("big.res").contains("CALCULATION MALFUNCTION"));
}

// No program is written into the program directory here, so the start fails.
void TestBatchList::missingProgramKeepsNoEarlierReport() {
  fixture_->write("RESULTS", "EARLIER REPORT\r\n");
  fixture_->write("g.dat", gaussianJob("4"));
  Bach_Gaussianas* batch = openBatch();
  batch->Text1->setPlainText(fixture_->path("g.dat"));
  batch->Text2->setPlainText(fixture_->path("g.res"));
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  // The earlier "RESULTS" is not copied to the output of a job that could not start.
  QVERIFY(!QFile::exists(fixture_->path("g.res")));
  // The input is copied to Function.dat before the start is tried.
  QCOMPARE(fixture_->read("Function.dat"), gaussianJob("4"));
  QCOMPARE(catcher.seen.size(), 1);
  // The message names the program with ".exe", even on this platform.
  QVERIFY2(catcher.seen[0].text.contains("ZMT_GAUSS.exe"), qPrintable(catcher.seen[0].text));
}

void TestBatchList::jobEndedBeforeItsReportKeepsNoEarlierReport() {
  // Job 2 ends at its start, before its provisional report, as a run does
  // whose folder another program holds: "RESULTS" is still job 1's.
  fixture_->writeProgram("ZMT_GAUSS",
                         "n=$(sed -n 2p Function.dat | tr -d '\\r')\n"
                         "if [ \"$n\" = 2 ]; then echo ' another fitting program is running in this folder'; exit 1; fi\n"
                         "printf 'REPORT %s\\r\\n' \"$n\" > RESULTS");
  Bach_Gaussianas* batch = openBatchOfJobs({"1", "2", "3"});
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  QCOMPARE(fixture_->read("1.res"), QByteArray("REPORT 1\r\n"));
  // No "2.res": "RESULTS" still held job 1's report, and it is not copied again.
  QVERIFY(!QFile::exists(fixture_->path("2.res")));
  QCOMPARE(fixture_->read("3.res"), QByteArray("REPORT 3\r\n"));
  const QString job = fixture_->path("2.dat");
  // Job 2 is named twice, once for its exit status and once for the report it did not write.
  QCOMPARE(catcher.texts(),
           QStringList{"Not every job of the batch list ended normally:\nThe job \"" + job +
                       "\" ended with exit status 1: another fitting program is running in this folder\nThe job \"" +
                       job + "\" wrote no report: its output file \"" + fixture_->path("2.res") +
                       "\" was not written."});
  for (platform::ConsoleWindow* console : visibleConsoleWindows()) delete console;
}

void TestBatchList::otherSubmitsAreRefusedWhileTheBatchRuns() {
  // Each job sleeps a second, so the timer set for 300 ms fires while job 1 is running.
  fixture_->writeProgram("ZMT_GAUSS", "sleep 1\n" + kReportingProgram);
  fixture_->write("g.dat", gaussianJob("3"));
  // Loaded but not shown; only its Submit button is used.
  Gaussian* gaussian = form<Gaussian>();
  Bach_Gaussianas* batch = openBatch();
  batch->Text1->setPlainText(fixture_->path("g.dat") + "\n" + fixture_->path("g.dat") + "\n");
  batch->Text2->setPlainText(fixture_->path("g.res") + "\n" + fixture_->path("g.res") + "\n");
  ModalCatcher catcher;
  QTimer duringRun;
  duringRun.setSingleShot(true);
  // The timer's slot runs while the batch's wait handles events, so both Submits are pressed
  // mid-run.
  connect(&duringRun, &QTimer::timeout, this, [&] {
    QVERIFY(jobIsRunning());
    QTest::mouseClick(batch->Command2, Qt::LeftButton);
    QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  });
  duringRun.start(300);
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  // Both Submits, the batch's own and the Gaussian form's, are refused with a message.
  QCOMPARE(catcher.seen.size(), 2);
  for (const auto& seen : catcher.seen) QVERIFY(seen.text.contains("still running"));
  // Only the two listed jobs ran; the refused Submits started nothing.
  QCOMPARE(fixture_->read("runs.log"), QByteArray("3\n3\n"));
  // Function.dat still holds the batch's job after the refused Gaussian Submit.
  QCOMPARE(fixture_->read("Function.dat"), gaussianJob("3"));
  QVERIFY(!jobIsRunning());
}

void TestBatchList::exitDuringABatchStopsIt() {
  fixture_->writeProgram("ZMT_GAUSS", "sleep 1\n" + kReportingProgram);
  fixture_->write("a.dat", gaussianJob("1"));
  fixture_->write("b.dat", gaussianJob("2"));
  Bach_Gaussianas* batch = openBatch();
  batch->Text1->setPlainText(fixture_->path("a.dat") + "\n" + fixture_->path("b.dat") + "\n");
  batch->Text2->setPlainText(fixture_->path("a.res") + "\n" + fixture_->path("b.res") + "\n");
  QTimer duringRun;
  duringRun.setSingleShot(true);
  connect(&duringRun, &QTimer::timeout, this, [&] {
    QTest::mouseClick(batch->Command3, Qt::LeftButton);  // gives the main window back
    menuAction(main_, "name_exit")->trigger();
  });
  // The timer fires during job 1's one-second sleep.
  duringRun.start(200);
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  // The program's end ran once, through the fixture's end action.
  QCOMPARE(fixture_->endCount, 1);
  QVERIFY(!loadedForm<Bach_Gaussianas>());
  // Neither output was written, not even that of the job that was running.
  QVERIFY(!QFile::exists(fixture_->path("a.res")));
  QVERIFY(!QFile::exists(fixture_->path("b.res")));
  QVERIFY(catcher.seen.isEmpty());
  QVERIFY(!jobIsRunning());
  // The running job was ended with the program (it is gone, so it writes
  // nothing more), and the next one never starts.
  QVERIFY(platform::ChildProcess::running().isEmpty());
  QVERIFY(!QFile::exists(fixture_->path("runs.log")));
}

void TestBatchList::stopEndsTheRunningJobAndTheRestOfTheList() {
  // Job 1 fails and keeps its console window; job 2 tells its progress and
  // goes on until it is ended (half a minute at most), writing down the end
  // request it gets.
  fixture_->writeProgram("ZMT_GAUSS", kReportingProgram +
                                          "\nif [ \"$n\" = 1 ]; then echo 'bad job 1'; exit 2; fi\n"
                                          "printf '1 10 4 8\\n' >&3\n"
                                          "if [ \"$n\" = 2 ]; then\n"
                                          "  trap 'echo TERM > ended_by; exit 143' TERM\n"
                                          "  for i in $(seq 300); do sleep 0.1; done\n"
                                          "fi");
  Bach_Gaussianas* batch = openBatchOfJobs({"1", "2", "3"});
  RunProgressPanel* panel = batch->runProgress;
  // The progress panel stays hidden until a batch runs.
  QVERIFY(!panel->isVisible());
  QStringList jobLines;
  QString progressSeen;
  // Records each new "running job" line and presses Stop only once job 2 is named and its progress
  // has been read, so that the progress line is known to reach the panel.
  DuringTheRun stopJob2([&] {
    if (!panel->isVisible()) return false;
    const QString line = panel->findChild<QLabel*>("RunningJob")->text();
    if (jobLines.isEmpty() || jobLines.last() != line) jobLines << line;
    progressSeen = panel->findChild<QLabel*>("ProgressText")->text();
    if (!line.endsWith("2.dat") || progressSeen.isEmpty()) return false;
    QTest::mouseClick(panel->stopButton(), Qt::LeftButton);
    return true;
  });
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);

  // Job 1's line was seen before job 2's, with the count of the whole list.
  QCOMPARE(jobLines, (QStringList{"Running job 1 of 3: 1.dat", "Running job 2 of 3: 2.dat"}));
  QCOMPARE(progressSeen, QString("Iteration 1 of 10 - trial 4 of 8"));
  // Job 2 was ended as closing its console window ends it, and its report
  // went to its output as that of any job; job 3 never ran.
  QCOMPARE(fixture_->read("ended_by"), QByteArray("TERM\n"));
  QCOMPARE(fixture_->read("runs.log"), QByteArray("1\n2\n"));
  QCOMPARE(fixture_->read("2.res"), QByteArray("REPORT 2\r\n"));
  QVERIFY(!QFile::exists(fixture_->path("3.res")));
  QCOMPARE(catcher.seen.size(), 1);
  const QString text = catcher.seen[0].text;
  // The closing message ends with the list of jobs that never started, each in quotes.
  QVERIFY2(text.endsWith("The batch list was stopped; these jobs were not run:\n\"" + fixture_->path("3.dat") + "\""),
           qPrintable(text));
  // The panel is hidden again once the batch has stopped.
  QVERIFY(!panel->isVisible());
  QVERIFY(!jobIsRunning());
  QVERIFY(platform::ChildProcess::running().isEmpty());
  // Stopping job 2 left the window that job 1 kept.
  QTest::qWait(50);
  const QList<platform::ConsoleWindow*> left = visibleConsoleWindows();
  QCOMPARE(left.size(), 1);
  QCOMPARE(left[0]->windowTitle(), QString("ZMT_GAUSS (1.dat) - exit status 2"));
  delete left[0];

  // The next Submit runs the whole list again.
  fixture_->writeProgram("ZMT_GAUSS", kReportingProgram);
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  // The second Submit runs from job 1 again, after the earlier runs' lines.
  QCOMPARE(fixture_->read("runs.log"), QByteArray("1\n2\n1\n2\n3\n"));
  QCOMPARE(fixture_->read("3.res"), QByteArray("REPORT 3\r\n"));
  // Still one message: the second batch, with every job ending normally, showed none.
  QCOMPARE(catcher.seen.size(), 1);
}

void TestBatchList::realGaussianBatchOfSavedFiles() {
  const QString program = QStringLiteral(ZMT_PROGRAM_BIN_DIR) + "/ZMT_GAUSS";
  if (!QFileInfo(program).isExecutable()) QSKIP("ZMT_GAUSS is not built in the program directory");
  QVERIFY(QFile::link(program, fixture_->path("ZMT_GAUSS")));
  // A folder name with a blank in it, as users often choose.
  QVERIFY(QDir(fixture_->path("")).mkdir("saved jobs"));

  // Two models saved by the Gaussian form's "Save as ...".
  menuAction(main_, "name_gaussian")->trigger();
  Gaussian* gaussian = loadedForm<Gaussian>();
  FileDialogScript dialog;
  dialog.choose(fixture_->path("saved jobs/narrow.dat"));
  // "Save as ..." asks the file dialog for a path, which the script answers with the next queued
  // name.
  gaussian->findChild<QAction*>("Guardarfich")->trigger();
  // One field is changed before the second save, so the two saved models differ.
  gaussian->setBoxText("Text6", "0.25\n");
  dialog.choose(fixture_->path("saved jobs/wide.dat"));
  gaussian->findChild<QAction*>("Guardarfich")->trigger();
  QTest::mouseClick(gaussian->Command1, Qt::LeftButton);

  Bach_Gaussianas* batch = openBatch();
  // The two adds take the saved files; their outputs follow the ".res" name rule.
  dialog.choose(fixture_->path("saved jobs/narrow.dat"));
  dialog.choose(fixture_->path("saved jobs/wide.dat"));
  QTest::mouseClick(batch->Command1, Qt::LeftButton);
  QTest::mouseClick(batch->Command1, Qt::LeftButton);
  ModalCatcher catcher;
  QTest::mouseClick(batch->Command2, Qt::LeftButton);
  QVERIFY(catcher.seen.isEmpty());

  const QByteArray narrow = fixture_->read("saved jobs/narrow.res");
  const QByteArray wide = fixture_->read("saved jobs/wide.res");
  for (const QByteArray& report : {narrow, wide}) {
    QVERIFY2(report.contains("FIT ERROR"), report.constData());
    QVERIFY2(!report.contains("CALCULATION MALFUNCTION"), report.constData());
  }
  // Different models give different reports, so each output holds its own job's report.
  QVERIFY(narrow != wide);
  // The program directory keeps the last job's report and input.
  QCOMPARE(fixture_->read("RESULTS"), wide);
  QCOMPARE(fixture_->read("Function.dat"), fixture_->read("saved jobs/wide.dat"));
}

}  // namespace zmt::frontend

// QTEST_MAIN creates the application and runs the private slots; the moc include is needed because
// the class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(zmt::frontend::TestBatchList)
#include "tst_batch_list.moc"
