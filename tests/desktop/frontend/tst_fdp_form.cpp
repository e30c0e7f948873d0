// The function-from-file form: only its menu until a table file is chosen,
// the open dialog and its cancel, the two-record job file (a path that the
// fitting program would cut is quoted), Retain against the close box, and
// a run of the real ZMT_FDP on a table in a folder whose name has a blank.
#include "frontend/fdp_form.h"
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/report_viewer.h"

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zmt::frontend {

namespace {

// The bytes ZMT.dat must hold after a submit: each label record is followed by its value records,
// and every record ends in CRLF. The submit test compares them byte for byte.
const QByteArray kDesignZmtDat =
    crlfRecords({"Interval for searching the optimal R0:", "0.5", "10.0", "ZMT power (n):", "0", "Multiplier N:", "3.0",
                 "ZMT terms number (kmax):", "3", "Searching points:", "200", "Iterations number (niter):", "10"});

// The state before a table is loaded. isHidden checks that each control was hidden outright, which
// holds even while the form itself is not shown.
bool onlyTheMenuIsUsable(FDP* fdp) {
  return fdp->Label1->isHidden() && fdp->Text1->isHidden() && fdp->Label7->isHidden() && fdp->Command1->isHidden() &&
         fdp->Command2->isHidden() && fdp->Load_FDP->isEnabled();
}

// isVisible needs the form to be shown as well, so this also checks that the loaded state is on
// screen and that the Calculating label stays hidden.
bool loadedControlsShown(FDP* fdp) {
  return fdp->Label1->isVisible() && fdp->Text1->isVisible() && fdp->Command1->isVisible() &&
         fdp->Command2->isVisible() && !fdp->Label7->isVisible();
}

}  // namespace

class TestFdpForm : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup() { fixture_.reset(); }

  void opensWithOnlyItsMenu();
  void loadingShowsTheFileAndCancelKeepsIt();
  void submitWritesTwoRecordsInTheProgramDirectory_data();
  void submitWritesTwoRecordsInTheProgramDirectory();
  void pathsNoRecordCanCarryAreRefused_data();
  void pathsNoRecordCanCarryAreRefused();
  void retainKeepsTheFileAndCloseBoxForgetsIt();
  void realProgramFitsATableInAFolderWithABlank();

 private:
  FDP* openFdp();
  std::unique_ptr<ProgramDirFixture> fixture_;
  frmPrincipal* main_ = nullptr;
};

// The main window is shown so that tests can check it is disabled while the form is open and
// enabled again once the form goes.
void TestFdpForm::init() {
  fixture_ = std::make_unique<ProgramDirFixture>();
  main_ = fixture_->mainWindow();
  main_->show();
}

// Null when the menu action did not load the form or left it hidden, so QVERIFY(fdp) catches
// either case.
FDP* TestFdpForm::openFdp() {
  menuAction(main_, "General_fit")->trigger();
  FDP* fdp = loadedForm<FDP>();
  return fdp && fdp->isVisible() ? fdp : nullptr;
}

void TestFdpForm::opensWithOnlyItsMenu() {
  FDP* fdp = openFdp();
  QVERIFY(fdp);
  QCOMPARE(fdp->windowTitle(), QString("Function from file"));
  QVERIFY(!main_->isEnabled());
  QVERIFY(onlyTheMenuIsUsable(fdp));
  auto* bar = fdp->findChild<QMenuBar*>();
  QVERIFY(bar);
  QCOMPARE(bar->actions().size(), 1);
  QCOMPARE(bar->actions()[0], fdp->Load_FDP);
  QCOMPARE(fdp->Load_FDP->text(), QString("Load Function File..."));
  QCOMPARE(fdp->Label1->text(), QString("Loaded function file:"));
  QCOMPARE(fdp->Command2->text(), QString("Submit"));
  QCOMPARE(fdp->Command1->text(), QString("Retain"));
  QCOMPARE(fdp->Label7->text(), QString("Calculating...."));
}

void TestFdpForm::loadingShowsTheFileAndCancelKeepsIt() {
  FDP* fdp = openFdp();
  FileDialogScript dialog;
  ModalCatcher catcher;
  // A cancel before any file is chosen must leave the form in its menu-only state.
  dialog.cancel();
  fdp->Load_FDP->trigger();
  QVERIFY(onlyTheMenuIsUsable(fdp));

  dialog.choose("/data/first.dat");
  fdp->Load_FDP->trigger();
  QCOMPARE(fdp->ficherofuncion, QString("/data/first.dat"));
  QCOMPARE(fdp->Text1->toPlainText(), QString("Loaded function: /data/first.dat"));
  QVERIFY(loadedControlsShown(fdp));

  dialog.choose("/data/second.dat");
  fdp->Load_FDP->trigger();
  QCOMPARE(fdp->ficherofuncion, QString("/data/second.dat"));
  QCOMPARE(fdp->Text1->toPlainText(), QString("Loaded function: /data/second.dat"));

  // A cancel after a file is loaded keeps the previous file and its text; no message box appears.
  dialog.cancel();
  fdp->Load_FDP->trigger();
  QCOMPARE(fdp->ficherofuncion, QString("/data/second.dat"));
  QCOMPARE(fdp->Text1->toPlainText(), QString("Loaded function: /data/second.dat"));
  QVERIFY(loadedControlsShown(fdp));
  QVERIFY(catcher.seen.isEmpty());

  // Four triggers give four requests, the cancelled ones included, and all of them have the same
  // settings.
  QCOMPARE(dialog.requests.size(), 4);
  for (const auto& request : dialog.requests) {
    QCOMPARE(request.mode, platform::FileDialogRequest::Mode::Open);
    QCOMPARE(request.filter, QString("Data file|*.dat;|All Files|*.*;"));
    QCOMPARE(request.filterIndex, 1);
    QCOMPARE(request.title, QString("Abrir Imagen"));
    QVERIFY(request.initialDir.isEmpty());
    QVERIFY(request.fileName.isEmpty());
  }
  // The dialog's filters as the toolkit shows them.
  QCOMPARE(platform::nameFilters(dialog.requests[0].filter), (QStringList{"Data file (*.dat)", "All Files (*)"}));
}

// Each row pairs a chosen path with the exact bytes of the second job record. A blank, a comma or
// a tab brings quotes, and quotes inside a quoted path are doubled; an apostrophe alone does not.
// Accented characters are written as UTF-8 bytes, and 200 characters still pass.
void TestFdpForm::submitWritesTwoRecordsInTheProgramDirectory_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QByteArray>("record");
  QTest::newRow("plain path, slashes kept") << "/data/tables/h.dat" << QByteArray("/data/tables/h.dat");
  QTest::newRow("blank: quoted") << "/my data/h.dat" << QByteArray("\"/my data/h.dat\"");
  QTest::newRow("comma: quoted") << "/data/a,b.dat" << QByteArray("\"/data/a,b.dat\"");
  QTest::newRow("tab: quoted") << "/data/a\tb.dat" << QByteArray("\"/data/a\tb.dat\"");
  QTest::newRow("quote in a quoted path doubled")
      << "/my \"best\" data.dat" << QByteArray("\"/my \"\"best\"\" data.dat\"");
  QTest::newRow("apostrophe alone: as it is") << "/data/it's.dat" << QByteArray("/data/it's.dat");
  QTest::newRow("accents in the file system's bytes")
      << QString::fromUtf8("/datos/qu\u00EDmica.dat") << QByteArray("/datos/qu\xC3\xADmica.dat");
  QTest::newRow("200 characters") << "/" + QString(199, 'a') << ("/" + QByteArray(199, 'a'));
}

void TestFdpForm::submitWritesTwoRecordsInTheProgramDirectory() {
  QFETCH(QString, path);
  QFETCH(QByteArray, record);
  fixture_->writeProgram("ZMT_FDP", "pwd > seen_cwd\ncp Function.dat seen_job\nprintf 'FDP REPORT\\r\\n' > RESULTS");
  FDP* fdp = openFdp();
  FileDialogScript dialog;
  dialog.choose(path);
  fdp->Load_FDP->trigger();
  QTemporaryDir elsewhere;
  // The current directory is moved elsewhere, so the job must land in the program directory, not
  // in the current directory, for the checks below to pass.
  QVERIFY(QDir::setCurrent(elsewhere.path()));
  ModalCatcher catcher;
  QTest::mouseClick(fdp->Command2, Qt::LeftButton);
  QVERIFY(catcher.seen.isEmpty());

  // The job is two records: eight blanks, then the path record, each ending in CRLF.
  const QByteArray job = "        \r\n" + record + "\r\n";
  QCOMPARE(fixture_->read("Function.dat"), job);
  QCOMPARE(fixture_->read("seen_job"), job);
  QCOMPARE(fixture_->read("ZMT.dat"), kDesignZmtDat);
  // The directory is compared as a canonical path, so a temporary directory reached through a
  // symlink still matches what pwd printed.
  QCOMPARE(QString::fromLocal8Bit(fixture_->read("seen_cwd")).trimmed(), QDir(fixture_->path("")).canonicalPath());
  QVERIFY(!QFile::exists(elsewhere.path() + "/Function.dat"));
  QCOMPARE(session::fichero, QString("ZMT.dat"));
  QCOMPARE(session::ficheroaux, session::directorio + "RESULTS");
  Editor* editor = loadedForm<Editor>();
  QVERIFY(editor && editor->isVisible());
  QCOMPARE(editor->Text1->toPlainText(), QString("FDP REPORT\n"));
  QVERIFY(fdp->isVisible());
  QVERIFY(!fdp->Label7->isVisible());
}

// All three rows go past what one record can carry. "/" + 100 × í is 101 characters but 201 UTF-8
// bytes, so the limit counts bytes; a line break would split the record.
void TestFdpForm::pathsNoRecordCanCarryAreRefused_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("201 characters") << "/" + QString(200, 'a');
  QTest::newRow("200 characters, two bytes each") << "/" + QString(100, QChar(0x00ED));
  QTest::newRow("line break") << "/data/a\nb.dat";
}

void TestFdpForm::pathsNoRecordCanCarryAreRefused() {
  QFETCH(QString, path);
  // The program only creates "started", so if that file is missing, the program never ran.
  fixture_->writeProgram("ZMT_FDP", "touch started");
  FDP* fdp = openFdp();
  FileDialogScript dialog;
  dialog.choose(path);
  fdp->Load_FDP->trigger();
  ModalCatcher catcher;
  QTest::mouseClick(fdp->Command2, Qt::LeftButton);
  QCOMPARE(catcher.seen.size(), 1);
  QVERIFY(catcher.seen[0].text.contains("200 characters"));
  QVERIFY(!QFile::exists(fixture_->path("Function.dat")));
  QVERIFY(!QFile::exists(fixture_->path("started")));
  QVERIFY(!loadedForm<Editor>());
  // A refused path stays on the form, so the user can see it and load another file.
  QCOMPARE(fdp->ficherofuncion, path);
}

// Retain hides the form and keeps its state; the close box unloads it, so the next open makes a
// new, empty instance.
void TestFdpForm::retainKeepsTheFileAndCloseBoxForgetsIt() {
  FDP* fdp = openFdp();
  FileDialogScript dialog;
  dialog.choose("/data/kept.dat");
  fdp->Load_FDP->trigger();

  QTest::mouseClick(fdp->Command1, Qt::LeftButton);
  QVERIFY(!fdp->isVisible());
  QVERIFY(main_->isEnabled());
  // Reopening after Retain gives back the same object, with its file still loaded.
  QCOMPARE(openFdp(), fdp);
  QVERIFY(!main_->isEnabled());
  QVERIFY(loadedControlsShown(fdp));
  QCOMPARE(fdp->ficherofuncion, QString("/data/kept.dat"));

  fdp->close();
  QVERIFY(fdp->isUnloaded());
  QVERIFY(main_->isEnabled());
  QVERIFY(!loadedForm<FDP>());
  FDP* fresh = openFdp();
  QVERIFY(fresh);
  QVERIFY(!main_->isEnabled());
  QVERIFY(onlyTheMenuIsUsable(fresh));
  QVERIFY(fresh->ficherofuncion.isEmpty());
}

void TestFdpForm::realProgramFitsATableInAFolderWithABlank() {
  const QString program = QStringLiteral(ZMT_PROGRAM_BIN_DIR) + "/ZMT_FDP";
  // The test is skipped, not failed, when ZMT_FDP has not been built; otherwise it is linked into
  // the fixture's directory and runs there.
  if (!QFileInfo(program).isExecutable()) QSKIP("ZMT_FDP is not built in the program directory");
  QVERIFY(QFile::link(program, fixture_->path("ZMT_FDP")));
  // exp(-r) with its derivative on a uniform grid, in a folder named with a blank.
  QVERIFY(QDir(fixture_->path("")).mkdir("my tables"));
  // The table is a count record followed by 1001 rows of r, exp(-r), -exp(-r) and exp(-r), with r
  // going from 0 to 1000 × 0.02 = 20.
  QByteArray table = "1001\r\n";
  for (int i = 0; i < 1001; ++i) {
    const double r = i * 0.02, f = std::exp(-r);
    table += QByteArray::number(r, 'f', 8) + ' ' + QByteArray::number(f, 'e', 10) + ' ' +
             QByteArray::number(-f, 'e', 10) + ' ' + QByteArray::number(f, 'e', 10) + "\r\n";
  }
  fixture_->write("my tables/exp table.dat", table);

  FDP* fdp = openFdp();
  FileDialogScript dialog;
  dialog.choose(fixture_->path("my tables/exp table.dat"));
  fdp->Load_FDP->trigger();
  QTest::mouseClick(fdp->Command2, Qt::LeftButton);

  const QByteArray results = fixture_->read("RESULTS");
  QVERIFY2(!results.contains("CALCULATION MALFUNCTION"), results.constData());
  // The report must name the full table path, blank included, in the file system's encoding.
  QVERIFY(results.contains(QFile::encodeName(fixture_->path("my tables/exp table.dat"))));
  QVERIFY(fixture_->read("Graph.dat").startsWith(" ZMT fit"));
  // The table was read, not replaced by an empty file at a cut name.
  QCOMPARE(fixture_->read("my tables/exp table.dat"), table);
  // A path cut at the blank would have named a file "my" in the program directory.
  QVERIFY(!QFile::exists(fixture_->path("my")));
  QVERIFY(loadedForm<Editor>()->Text1->toPlainText().contains("FIT ERROR"));
}

}  // namespace zmt::frontend

// QTEST_MAIN supplies main(); the moc include builds the meta-object code for the class declared
// in this file.
QTEST_MAIN(zmt::frontend::TestFdpForm)
#include "tst_fdp_form.moc"
