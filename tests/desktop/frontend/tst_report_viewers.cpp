// The report viewers: the graph check before the plot window, the maximum
// and minimum analysis, and a run that stops before writing its graph.
#include "frontend/fit_forms.h"
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/minimos_form.h"
#include "frontend/report_viewer.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace zmt::frontend {

namespace {

// Builds a graph file of CRLF records: the title, the axis names r and F(r), the series name, two
// fixed header records and three points, ending with a " fiN" record. Only the title and series
// name vary between the two files below.
QByteArray graphFile(const QByteArray& title, const QByteArray& seriesName) {
  return " " + title + "\r\n r\r\n F(r)\r\n " + seriesName +
         "\r\n  -1   -1\r\n"
         "           3  0  2  1  0  12\r\n"
         "   0.10000E+01   0.30000E+00\r\n"
         "   0.20000E+01   0.10000E+00\r\n"
         "   0.30000E+01   0.20000E+00\r\n"
         " fiN\r\n";
}

// The two graphs differ in their first and fourth records, so a byte comparison of Graph.dat tells
// which of them was last copied there.
const QByteArray kFitGraph = graphFile("ZMT fit", "FITTING ZMT FUNCTION S(r)");
const QByteArray kScanGraph = graphFile("ERROR FIT", "ERROR");

// The two messages differ only in the final full stop. Minimos gives the second, so whole-text
// comparisons tell which viewer reported.
const QString kEditorMessage = "Error: It was not possible to generate the graph.";
const QString kMinimosMessage = "Error: It was not possible to generate the graph..";

// A plot counts as shown when any caught window that is not a message box has a title starting
// with "GRAPHICS". An error box never matches, whatever its title.
bool plotWasShown(const ModalCatcher& catcher) {
  for (const ModalCatcher::Seen& seen : catcher.seen)
    if (!seen.messageBox && seen.title.startsWith("GRAPHICS")) return true;
  return false;
}

}  // namespace

// Each test starts from a fresh program directory and main window made in init. Cleanup drops the
// fixture, so no file written by one test reaches the next.
class TestReportViewers : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup() { fixture_.reset(); }

  void graphCheck_data();
  void graphCheck();
  void editor2ChecksTheBareNameInTheProgramDirectory();
  void minimosShowsTheReportAtEachOpening();
  void minimosWithoutReportSaysSoAndStaysClosed();
  void minimosPlotsTheFirstScan();
  void minimosWithoutScanFileSaysSo();
  void minimosCancelAndCloseBoxGiveTheMainWindowBack_data();
  void minimosCancelAndCloseBoxGiveTheMainWindowBack();
  void runStoppedEarlyIsReportedNotPlotted();

 private:
  std::unique_ptr<ProgramDirFixture> fixture_;
  frmPrincipal* main_ = nullptr;
};

void TestReportViewers::init() {
  fixture_ = std::make_unique<ProgramDirFixture>();
  main_ = fixture_->mainWindow();
  main_->show();
}

// Each row gives the Graph.dat content, whether a plot must appear, and a text the single message
// must contain. The three ERROR rows show that leading blanks or a comma after the word still mark
// the file as failed.
void TestReportViewers::graphCheck_data() {
  QTest::addColumn<QByteArray>("content");  // "<none>": no graph file at all
  QTest::addColumn<bool>("plotted");
  QTest::addColumn<QString>("message");
  QTest::newRow("fit graph") << kFitGraph << true << "";
  QTest::newRow("scan file") << kScanGraph << true << "";
  QTest::newRow("ERROR line") << QByteArray("ERROR\r\n") << false << kEditorMessage;
  QTest::newRow("ERROR after blanks") << QByteArray("   ERROR\r\n r\r\n") << false << kEditorMessage;
  QTest::newRow("ERROR and comma") << QByteArray("ERROR, no graph\r\n") << false << kEditorMessage;
  QTest::newRow("empty file") << QByteArray() << false << kEditorMessage;
  QTest::newRow("missing file") << QByteArray("<none>") << false << "Graph.dat";
}

void TestReportViewers::graphCheck() {
  QFETCH(QByteArray, content);
  QFETCH(bool, plotted);
  QFETCH(QString, message);
  if (content != "<none>") fixture_->write("Graph.dat", content);
  Editor* editor = form<Editor>();
  editor->show();
  // Moving away first means the check on the current path further down can pass only if the click
  // itself moved back.
  QDir::setCurrent(QDir::tempPath());  // Show graph makes the program directory current

  ModalCatcher catcher;
  QTest::mouseClick(editor->Command2, Qt::LeftButton);
  QCOMPARE(plotWasShown(catcher), plotted);
  if (!plotted) {
    QCOMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen[0].title, QString("QEN-ZMT"));
    QVERIFY2(catcher.seen[0].text.contains(message), qPrintable(catcher.seen[0].text));
  }
  // Plotted or refused, the click leaves the program directory current and ficheroaux naming
  // Graph.dat in it, and the Editor stays open.
  QCOMPARE(QDir::currentPath(), QDir(fixture_->path("")).absolutePath());
  QCOMPARE(session::ficheroaux, session::directorio + "Graph.dat");
  QVERIFY(editor->isVisible());
}

void TestReportViewers::editor2ChecksTheBareNameInTheProgramDirectory() {
  // Editor2's window title is "Editor", and its Show graph refuses the ERROR file with the same
  // message as Editor.
  fixture_->write("Graph.dat", "ERROR\r\n");
  Editor2* editor = form<Editor2>();
  QCOMPARE(editor->windowTitle(), QString("Editor"));
  ModalCatcher catcher;
  QTest::mouseClick(editor->Command2, Qt::LeftButton);
  QCOMPARE(catcher.texts(), QStringList{kEditorMessage});
}

void TestReportViewers::minimosShowsTheReportAtEachOpening() {
  // Byte 0xB7 must come back as U+00B7 and CRLF as a bare line break, so the report is read as
  // single-byte text, not UTF-8.
  fixture_->write("RESULTS", "FIRST \xB7\r\n");
  menuAction(main_, "busquedaminimos")->trigger();
  Minimos* minimos = loadedForm<Minimos>();
  QVERIFY(minimos && minimos->isVisible());
  QCOMPARE(minimos->Text1->toPlainText(), QString::fromUtf8("FIRST \u00B7\n"));
  QCOMPARE(session::ficheroaux, session::directorio + "RESULTS");
  // While Minimos is open its first button is disabled and so is the main window. Command2 below
  // closes the form again.
  QVERIFY(!minimos->Command1->isEnabled());
  QCOMPARE(minimos->Command1->text(), QString("Acurate analysis"));
  QVERIFY(!main_->isEnabled());
  QTest::mouseClick(minimos->Command2, Qt::LeftButton);

  // Reopening after Cancel shows the rewritten RESULTS, so the text is loaded at each opening
  // rather than kept from the first.
  fixture_->write("RESULTS", "SECOND\r\n");
  menuAction(main_, "busquedaminimos")->trigger();
  QCOMPARE(loadedForm<Minimos>()->Text1->toPlainText(), QString("SECOND\n"));
}

// Without RESULTS the menu item shows one message naming the file, loads no Minimos form and
// leaves the main window enabled.
void TestReportViewers::minimosWithoutReportSaysSoAndStaysClosed() {
  ModalCatcher catcher;
  menuAction(main_, "busquedaminimos")->trigger();
  QCOMPARE(catcher.seen.size(), 1);
  QVERIFY(catcher.seen[0].text.contains("RESULTS"));
  QVERIFY(!loadedForm<Minimos>());
  QVERIFY(main_->isEnabled());
}

void TestReportViewers::minimosPlotsTheFirstScan() {
  fixture_->write("RESULTS", "report\r\n");
  // Graph.dat first holds the fit graph. Command3 must copy "DATA_RES 1" over it before plotting,
  // which the byte comparison below proves.
  fixture_->write("DATA_RES 1", kScanGraph);
  fixture_->write("Graph.dat", kFitGraph);
  menuAction(main_, "busquedaminimos")->trigger();
  Minimos* minimos = loadedForm<Minimos>();
  ModalCatcher catcher;
  QTest::mouseClick(minimos->Command3, Qt::LeftButton);
  QVERIFY(plotWasShown(catcher));
  QCOMPARE(fixture_->read("Graph.dat"), kScanGraph);
  QCOMPARE(session::fichero, session::directorio + "Graph.dat");
  QCOMPARE(session::ficheroaux, session::directorio + "DATA_RES 1");

  // Editor then plots the same scan curve: the copy stays.
  Editor* editor = form<Editor>();
  // Editor's Show graph leaves Graph.dat as it found it, so the scan copy is still there
  // afterwards.
  QTest::mouseClick(editor->Command2, Qt::LeftButton);
  QCOMPARE(fixture_->read("Graph.dat"), kScanGraph);

  // A scan file marked ERROR gives the analysis' own message, two full stops.
  fixture_->write("DATA_RES 1", "ERROR\r\n");
  // Clearing the catcher leaves only the second click's messages for the comparison.
  catcher.seen.clear();
  QTest::mouseClick(minimos->Command3, Qt::LeftButton);
  QCOMPARE(catcher.texts(), QStringList{kMinimosMessage});
}

void TestReportViewers::minimosWithoutScanFileSaysSo() {
  fixture_->write("RESULTS", "report\r\n");
  fixture_->write("Graph.dat", kFitGraph);
  menuAction(main_, "busquedaminimos")->trigger();
  ModalCatcher catcher;
  QTest::mouseClick(loadedForm<Minimos>()->Command3, Qt::LeftButton);
  QCOMPARE(catcher.seen.size(), 1);
  QVERIFY(catcher.seen[0].text.contains("DATA_RES 1"));
  // The failed scan leaves the earlier fit graph in Graph.dat untouched.
  QCOMPARE(fixture_->read("Graph.dat"), kFitGraph);
}

void TestReportViewers::minimosCancelAndCloseBoxGiveTheMainWindowBack_data() {
  QTest::addColumn<bool>("byCancel");
  QTest::newRow("Cancel") << true;
  QTest::newRow("close box") << false;
}

// Both the Cancel button and the window's own close unload Minimos and give the main window back
// its input.
void TestReportViewers::minimosCancelAndCloseBoxGiveTheMainWindowBack() {
  QFETCH(bool, byCancel);
  fixture_->write("RESULTS", "report\r\n");
  menuAction(main_, "busquedaminimos")->trigger();
  Minimos* minimos = loadedForm<Minimos>();
  QVERIFY(!main_->isEnabled());
  if (byCancel)
    QTest::mouseClick(minimos->Command2, Qt::LeftButton);
  else
    minimos->close();
  QVERIFY(!loadedForm<Minimos>());
  QVERIFY(main_->isEnabled());
}

void TestReportViewers::runStoppedEarlyIsReportedNotPlotted() {
  // An earlier run left a good graph; this run stops before writing one.
  fixture_->write("Graph.dat", kFitGraph);
  // The fake program writes a malfunction report and exits with 2 without touching Graph.dat, so
  // the earlier good graph is still on disk. Show graph must refuse it anyway.
  fixture_->writeProgram("ZMT_GAUSS", "printf ' ####\\r\\n CALCULATION MALFUNCTION\\r\\n' > RESULTS\nexit 2");
  menuAction(main_, "name_gaussian")->trigger();
  QTest::mouseClick(form<Gaussian>()->Command2, Qt::LeftButton);
  Editor* editor = loadedForm<Editor>();
  QVERIFY(editor);
  QVERIFY(editor->Text1->toPlainText().contains("CALCULATION MALFUNCTION"));

  ModalCatcher catcher;
  QTest::mouseClick(editor->Command2, Qt::LeftButton);
  QVERIFY(!plotWasShown(catcher));
  QCOMPARE(catcher.texts(), QStringList{kEditorMessage});

  // A run that reaches its graph is plotted again.
  fixture_->writeProgram("ZMT_GAUSS", "printf 'REPORT\\r\\n' > RESULTS\ncp good Graph.dat");
  fixture_->write("good", kFitGraph);
  QTest::mouseClick(form<Gaussian>()->Command2, Qt::LeftButton);
  catcher.seen.clear();
  QTest::mouseClick(editor->Command2, Qt::LeftButton);
  QVERIFY(plotWasShown(catcher));
}

}  // namespace zmt::frontend

// QTEST_MAIN builds the application and runs every private slot, wrapping each in init and
// cleanup.
QTEST_MAIN(zmt::frontend::TestReportViewers)
#include "tst_report_viewers.moc"
