// The plot window's size when it loads on a 1280 × 1024 screen, where 80 %
// of the height (819.2 pixels) lies between two whole pixels: both minimums
// are held before the window is first shown, and a later redraw neither
// resizes the window nor moves the pointer.

#include "plot/frmgraficos.h"
#include "tests/desktop/plot/graph_fixture.h"
#include "tests/desktop/plot/open_window.h"

#include <QCursor>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace zmt::plot {

namespace {

QByteArray ramp() {
  return graphFile("Ramp", "r", "F(r)",
                   {FixtureSeries{"ramp", "  -1   -1", "  0  1  1  0  9", std::nullopt,
                                  tabulate(11, 0.0, 1.0, [](double x) { return 0.1 * x; })}});
}

}  // namespace

class TestPlotWindowLoad : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    plotState() = PlotState{};
    plotWindowVariables() = PlotWindowVariables{};
  }
  void bothMinimumsHeldAtLoad();
  void redrawsLeaveTheSizeAndThePointer();
};

void TestPlotWindowLoad::bothMinimumsHeldAtLoad() {
  const QPoint pointer(300, 200);
  QCursor::setPos(pointer);
  frmgraficos window(plotState(), plotWindowVariables());
  QCOMPARE(window.screen()->geometry().size(), QSize(1280, 1024));
  QTemporaryDir dir;
  writeFile(dir.filePath("Graph.dat"), ramp());
  QVERIFY(window.Form_Load(dir.filePath("Graph.dat")));
  // Held before the window is shown: 70 % of 1280 is 896, 80 % of 1024 needs 820.
  QVERIFY2(window.frameGeometry().width() >= 896, qPrintable(QString::number(window.frameGeometry().width())));
  QVERIFY2(window.frameGeometry().height() >= 820, qPrintable(QString::number(window.frameGeometry().height())));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QVERIFY(window.frameGeometry().width() >= 896);
  QVERIFY(window.frameGeometry().height() >= 820);
  QVERIFY(std::abs(window.frmgrafico()->width() - 0.95 * window.frameGeometry().width()) <= 1);
}

void TestPlotWindowLoad::redrawsLeaveTheSizeAndThePointer() {
  OpenWindow w(ramp());
  const QSize loaded = w->frameGeometry().size();
  const QPoint pointer(300, 200);
  QCursor::setPos(pointer);
  // A mode click, a zoom back to the data (right click) and a resize to the
  // same size: each lays the window out and redraws it.
  QTest::mouseClick(w->Command1(), Qt::LeftButton);
  QTest::mouseClick(w.plot(), Qt::RightButton, {}, QPoint(20, 20));
  w->resize(w->size());
  QTest::qWait(50);
  QCOMPARE(w->frameGeometry().size(), loaded);
  QCOMPARE(QCursor::pos(), pointer);
  QCOMPARE(w.boxes.seen.size(), 0);
}

}  // namespace zmt::plot

QTEST_MAIN(zmt::plot::TestPlotWindowLoad)
#include "tst_plot_window_load.moc"
