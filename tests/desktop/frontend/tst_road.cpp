// The whole road with the real Gaussian fitting program: Submit of the
// design values, the final report in Editor, "Show graph" on the new graph;
// and a run that stops early, whose graph is reported, not plotted.
#include "frontend/fit_forms.h"
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/platform/ansi_codepage.h"
#include "frontend/report_viewer.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace zmt::frontend {

class TestRoad : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup() { fixture_.reset(); }

  void gaussianDesignValuesEndToEnd();
  void runThatStopsEarlyIsNotPlotted();

 private:
  std::unique_ptr<ProgramDirFixture> fixture_;
  frmPrincipal* main_ = nullptr;
};

void TestRoad::init() {
  const QString program = QStringLiteral(ZMT_PROGRAM_BIN_DIR) + "/ZMT_GAUSS";
  if (!QFileInfo(program).isExecutable()) QSKIP("ZMT_GAUSS is not built in the program directory");
  fixture_ = std::make_unique<ProgramDirFixture>();
  QVERIFY(QFile::link(program, fixture_->path("ZMT_GAUSS")));
  main_ = fixture_->mainWindow();
  main_->show();
}

void TestRoad::gaussianDesignValuesEndToEnd() {
  menuAction(main_, "name_gaussian")->trigger();
  Gaussian* gaussian = loadedForm<Gaussian>();
  QVERIFY(gaussian && gaussian->isVisible());
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);

  const QByteArray results = fixture_->read("RESULTS");
  QVERIFY2(!results.contains("CALCULATION MALFUNCTION"), results.constData());
  Editor* editor = loadedForm<Editor>();
  QVERIFY(editor && editor->isVisible());
  QString expected = platform::fromAnsi(results);
  expected.replace("\r\n", "\n");
  QCOMPARE(editor->Text1->toPlainText(), expected);
  QVERIFY(fixture_->read("Graph.dat").startsWith(" ZMT fit"));
  QVERIFY(QFile::exists(fixture_->path("DATA_RES 1")));

  ModalCatcher catcher;
  QTest::mouseClick(editor->Command2, Qt::LeftButton);
  QCOMPARE(catcher.seen.size(), 1);
  QVERIFY(!catcher.seen[0].messageBox);
  QVERIFY2(catcher.seen[0].title.startsWith("GRAPHICS"), qPrintable(catcher.seen[0].title));
}

void TestRoad::runThatStopsEarlyIsNotPlotted() {
  // First a good run leaves its graph behind.
  menuAction(main_, "name_gaussian")->trigger();
  Gaussian* gaussian = loadedForm<Gaussian>();
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  QVERIFY(fixture_->read("Graph.dat").startsWith(" ZMT fit"));

  // A data number that is not a number stops the next run at its input.
  gaussian->setBoxText("Text1", "many");
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  Editor* editor = loadedForm<Editor>();
  QVERIFY(editor->Text1->toPlainText().contains("CALCULATION MALFUNCTION"));

  ModalCatcher catcher;
  QTest::mouseClick(editor->Command2, Qt::LeftButton);
  QCOMPARE(catcher.seen.size(), 1);
  QVERIFY(catcher.seen[0].messageBox);
  QCOMPARE(catcher.seen[0].text, QString("Error: It was not possible to generate the graph."));
}

}  // namespace zmt::frontend

QTEST_MAIN(zmt::frontend::TestRoad)
#include "tst_road.moc"
