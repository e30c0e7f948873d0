// A picture of the plot window drawn from a real "Graph.dat", written to
// plot_window.png in the build folder for a look by eye; with it the chart
// picture that "Copy" puts on the clipboard (chart_picture.png) and the page
// that "&Print" prints (chart_print.pdf).

#include "plot/frmgraficos.h"
#include "plot/graph_reader.h"
#include "tests/desktop/plot/gui_support.h"
#include "tests/desktop/plot/open_window.h"
#include "plot/platform/caption_label.h"
#include "plot/platform/composition_surface.h"
#include "plot/platform/legend_label.h"
#include "plot/platform/picture_box.h"
#include "plot/platform/printer.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace zmt::plot {

namespace {

// A real "Graph.dat": ZMT_EXP run once on the exponential example when it
// was built, otherwise the copy of one of its graph files kept with the tests.
QByteArray realGraphFile() {
  static const QByteArray content = [] {
#ifdef ZMT_EXP_PROGRAM
    QTemporaryDir dir;
    for (const QString& name : QDir(ZMT_EXAMPLE_DIR).entryList(QDir::Files))
      QFile::copy(QDir(ZMT_EXAMPLE_DIR).filePath(name), dir.filePath(name));
    QProcess program;
    program.setWorkingDirectory(dir.path());
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(ZMT_EXP_PROGRAM, {});
    QFile graph(dir.filePath("Graph.dat"));
    if (program.waitForFinished(120000) && graph.open(QIODevice::ReadOnly)) return graph.readAll();
    qWarning("ZMT_EXP did not run; using the kept Graph.dat");
#endif
    QFile kept(ZMT_KEPT_GRAPH_FILE);
    return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
  }();
  return content;
}

int countPixels(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) ++n;
  return n;
}

}  // namespace

class TestPlotPicture : public QObject {
  Q_OBJECT

 private slots:
  void pictureOfARealGraphFile();
  void chartPictureAndPageOfARealGraphFile();
};

void TestPlotPicture::pictureOfARealGraphFile() {
  OpenWindow window(realGraphFile());
  QVERIFY(window.loaded());
  QCOMPARE(window.boxes.seen.size(), 0);

  const QString png = QDir(ZMT_PICTURE_DIR).filePath("plot_window.png");
  QVERIFY(window->grab().save(png));
  QVERIFY(window->pctgrafico()->image().save(QDir(ZMT_PICTURE_DIR).filePath("plot_area.png")));

  // Both curves drawn, the captions of the data corners, both legends shown.
  const QImage& image = window->pctgrafico()->image();
  QVERIFY(countPixels(image, qRgb(0, 0, 255)) > 200);
  QVERIFY(countPixels(image, qRgb(255, 0, 0)) > 200);
  QCOMPARE(window->windowTitle(), QString("GRAPHICS-Graph.dat"));
  QCOMPARE(window->lbcomentario()->text(), QString("ZMT fit"));
  QCOMPARE(window->lbx()->text(), QString("r"));
  QCOMPARE(window->lby()->text(), QString("F(r)"));
  QVERIFY(window->lbleyenda(1)->isVisible());
  QVERIFY(window->lbleyenda(2)->isVisible());
  QCOMPARE(window->lbleyenda(1)->text(), QString("ORIGINAL FUNCTION F(r)"));
  QCOMPARE(window->lbleyenda(2)->text(), QString("FITTING ZMT FUNCTION S(r)"));
  qInfo("picture written to %s", qPrintable(png));

  // The radial distributions of the same file.
  QTest::mouseClick(window->Command1(), Qt::LeftButton);
  QCOMPARE(window->Command1()->text(), QString("Functions"));
  QVERIFY(countPixels(image, qRgb(0, 0, 255)) > 200);
  QVERIFY(window->grab().save(QDir(ZMT_PICTURE_DIR).filePath("plot_window_distributions.png")));
  QCOMPARE(window.boxes.seen.size(), 0);
}

void TestPlotPicture::chartPictureAndPageOfARealGraphFile() {
  OpenWindow window(realGraphFile());
  QVERIFY(window.loaded());

  QTest::mouseClick(window->btclipb(), Qt::LeftButton);
  const QImage picture = QGuiApplication::clipboard()->image();
  QCOMPARE(picture.size(), window->frmgrafico()->size());
  QVERIFY(picture.save(QDir(ZMT_PICTURE_DIR).filePath("chart_picture.png")));
  // Both curves and both legends; no title.
  QVERIFY(countPixels(picture, qRgb(0, 0, 255)) > 200);
  QVERIFY(countPixels(picture, qRgb(255, 0, 0)) > 200);
  QCOMPARE(countPixels(picture, qRgb(0, 0, 192)), 0);

  const QString pdf = QDir(ZMT_PICTURE_DIR).filePath("chart_print.pdf");
  QFile::remove(pdf);
  platform::setPrinterOutputFile(pdf);
  QTest::mouseClick(window->btprint(), Qt::LeftButton);
  platform::setPrinterOutputFile(QString());
  QCOMPARE(window.boxes.seen.size(), 0);
  QFile printed(pdf);
  QVERIFY(printed.open(QIODevice::ReadOnly));
  QVERIFY(printed.readAll().startsWith("%PDF"));
  qInfo("chart picture and page written to %s", qPrintable(ZMT_PICTURE_DIR));
}

}  // namespace zmt::plot

QTEST_MAIN(zmt::plot::TestPlotPicture)
#include "tst_plot_picture.moc"
