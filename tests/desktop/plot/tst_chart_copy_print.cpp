// The chart as one picture: "Copy" puts it on the clipboard as a bitmap of
// the frame's size; "&Print" prints it on one A4 page. Pages go to a PDF
// file in the build folder.

#include "plot/frmgraficos.h"
#include "tests/desktop/plot/graph_fixture.h"
#include "tests/desktop/plot/open_window.h"
#include "plot/platform/caption_label.h"
#include "plot/platform/composition_surface.h"
#include "plot/platform/legend_label.h"
#include "plot/platform/picture_box.h"
#include "plot/platform/printer.h"
#include "plot/platform/twips.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace zmt::plot {

namespace {

constexpr QRgb kTitleBlue = 0x0000c0;
constexpr QRgb kGreen = 0x008000;
constexpr QRgb kCyan = 0x008080;
constexpr QRgb kMagenta = 0x800080;

FixtureSeries series(const QString& name, const QByteArray& legend, const QByteArray& style) {
  return FixtureSeries{name, legend, style, std::nullopt, tabulate(11, 0.0, 1.0, [](double x) { return 0.1 * x; })};
}

// One drawn ramp whose legend is hidden: the picture holds no legend.
QByteArray rampWithoutLegend() {
  return graphFile("Ramp", "r", "F(r)", {series("ramp", "   0    0", "  0  1  1  0  9")});
}

// Series without curves, so that their colours come only from their legends.
QByteArray legendsOnly() {
  return graphFile("Legends", "r", "F(r)",
                   {series("drawn", "  -1   -1", "  0  1  1  0  9"), series("hidden", "   0    0", "  0  3  1  0  2"),
                    series("placed", "   5  0.5", "  0  3  1  0  5"),
                    series("left of the plot area", "  -1  0.3", "  0  3  1  0  3")});
}

QRect pixelsOf(const QImage& image, QRgb colour) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffff) == colour) box |= QRect(x, y, 1, 1);
  return box;
}

// The pixels of a text drawn smoothed in `colour`: its own pixels and its
// blends into a grey or white background, told by which channels stand out.
QRect pixelsTintedBy(const QImage& image, QRgb colour) {
  const auto strongChannels = [](int r, int g, int b, int tolerance) {
    const int top = std::max({r, g, b});
    return (r >= top - tolerance ? 4 : 0) | (g >= top - tolerance ? 2 : 0) | (b >= top - tolerance ? 1 : 0);
  };
  const int wanted = strongChannels(qRed(colour), qGreen(colour), qBlue(colour), 0);
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int spread = std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
      if (spread > 24 && strongChannels(qRed(p), qGreen(p), qBlue(p), 12) == wanted) box |= QRect(x, y, 1, 1);
    }
  return box;
}

QImage clipboardImage() { return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }

// The plot area's outer corner in the frame's client area, in pixels.
QPoint plotCornerInFrame(const OpenWindow& w) { return w.plot()->pos() - w->frmgrafico()->clientOrigin(); }

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Page objects, not the page tree ("/Type /Pages").
int pdfPageCount(const QByteArray& pdf) {
  int n = 0;
  auto pages = QRegularExpression("/Type\\s*/Page[^s]").globalMatch(QString::fromLatin1(pdf));
  while (pages.hasNext()) pages.next(), ++n;
  return n;
}

}  // namespace

class TestChartCopyPrint : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { platform::setPrinterOutputFile(QString()); }
  void copyPutsTheChartOnTheClipboard();
  void legendsInThePicture();
  void secondCopyTakesTheCaptionColour();
  void textsAreSmoothedAsInTheWindow();
  void pictureHasTheFrameSizeOfTheMoment();
  void printsOnePage();
  void printFailureIsReported_data();
  void printFailureIsReported();
};

void TestChartCopyPrint::init() {
  plotState() = PlotState{};
  plotWindowVariables() = PlotWindowVariables{};
  QLocale::setDefault(QLocale::c());
  QGuiApplication::clipboard()->clear();
}

void TestChartCopyPrint::copyPutsTheChartOnTheClipboard() {
  OpenWindow w(rampWithoutLegend());
  QTest::mouseClick(w->btclipb(), Qt::LeftButton);
  const QImage picture = clipboardImage();
  QVERIFY(picture.save(QDir(ZMT_PICTURE_DIR).filePath("chart_copy.png")));
  QCOMPARE(picture.size(), w->frmgrafico()->size());
  QCOMPARE(picture, w->pctgraficas()->image());
  QVERIFY(!w->pctgraficas()->isVisible());
  QCOMPARE(w.boxes.seen.size(), 0);

  // The plot image 10 twips (one pixel here) inside the plot area's outer corner.
  const QPoint corner = plotCornerInFrame(w);
  const QImage& plotImage = w.plot()->image();
  QCOMPARE(picture.copy(QRect(corner + QPoint(1, 1), plotImage.size())), plotImage);

  // Ticks and the box in the window-text colour; 11 ticks an axis.
  const QRgb ink = w->palette().color(QPalette::WindowText).rgb() & 0xffffff;
  const QSize plotSize = w.plot()->size();
  for (int i = 0; i <= 10; ++i) {
    // Twips become pixels rounded half to even.
    const int y = int(std::nearbyint(corner.y() + i * plotSize.height() / 10.0));
    const int x = int(std::nearbyint(corner.x() + i * plotSize.width() / 10.0));
    QVERIFY2((picture.pixel(corner.x() - 4, y) & 0xffffff) == ink, qPrintable(QString("y tick %1").arg(i)));
    QVERIFY2((picture.pixel(x, corner.y() + plotSize.height() + 4) & 0xffffff) == ink,
             qPrintable(QString("x tick %1 at %2 %3 %4").arg(i).arg(x).arg(corner.x()).arg(plotSize.width())));
  }
  QCOMPARE(picture.pixel(corner.x(), corner.y() + plotSize.height() / 3) & 0xffffff, ink);
  // Between two ticks beside the y axis there is background.
  QCOMPARE(picture.pixel(corner.x() - 4, corner.y() + plotSize.height() / 20) & 0xffffff,
           w->palette().color(QPalette::Window).rgb() & 0xffffff);

  // The captions are drawn where their labels stand; the title is not drawn.
  const QRect ymax = w->leyescala(1)->geometry().translated(-w->frmgrafico()->clientOrigin());
  const QRect inkBox = pixelsOf(picture.copy(ymax.adjusted(-2, -2, 2, 2)), ink);
  QVERIFY(inkBox.isValid());
  QCOMPARE(pixelsOf(picture, kTitleBlue), QRect());
}

void TestChartCopyPrint::legendsInThePicture() {
  OpenWindow w(legendsOnly());
  QVERIFY(w->lbleyenda(3)->isVisible());
  QVERIFY(!w->lbleyenda(2)->isVisible());
  QTest::mouseClick(w->btclipb(), Qt::LeftButton);
  const QImage picture = clipboardImage();
  QVERIFY(picture.save(QDir(ZMT_PICTURE_DIR).filePath("chart_copy_legends.png")));

  // A hidden legend is not in the picture.
  QCOMPARE(pixelsTintedBy(picture, kGreen), QRect());
  // A placed legend lands where its label stands on the plot area.
  const QPoint corner = plotCornerInFrame(w);
  const QPoint label = corner + w->lbleyenda(3)->pos();
  const QRect placed = pixelsTintedBy(picture, kMagenta);
  QVERIFY(placed.isValid());
  QVERIFY2(std::abs(placed.left() - label.x()) <= 3, qPrintable(QString("%1 %2").arg(placed.left()).arg(label.x())));
  QVERIFY(placed.top() >= label.y() - 1 && placed.bottom() <= label.y() + w->lbleyenda(3)->height());
  // One left of the plot area is drawn there, outside the box.
  const QRect outside = pixelsTintedBy(picture, kCyan);
  QVERIFY(outside.isValid());
  QVERIFY(outside.left() < corner.x());
}

void TestChartCopyPrint::secondCopyTakesTheCaptionColour() {
  OpenWindow w(rampWithoutLegend());
  w->leyescala(1)->setTextColour(QColor(kGreen));
  const QPoint tick = plotCornerInFrame(w) - QPoint(4, 0);
  QTest::mouseClick(w->btclipb(), Qt::LeftButton);
  const QImage first = clipboardImage();
  QCOMPARE(w->pctgraficas()->foreColor(), QColor(kGreen));
  QTest::mouseClick(w->btclipb(), Qt::LeftButton);
  const QImage second = clipboardImage();
  QCOMPARE(first.pixel(tick) & 0xffffff, w->palette().color(QPalette::WindowText).rgb() & 0xffffff);
  QCOMPARE(second.pixel(tick) & 0xffffff, kGreen);
  // Otherwise the same picture: the plot image is untouched by the colour.
  const QRect plotArea(plotCornerInFrame(w) + QPoint(1, 1), w.plot()->image().size());
  QCOMPARE(first.copy(plotArea), second.copy(plotArea));
}

void TestChartCopyPrint::textsAreSmoothedAsInTheWindow() {
  OpenWindow w(rampWithoutLegend());
  QTest::mouseClick(w->btclipb(), Qt::LeftButton);
  const QImage picture = clipboardImage();
  // The x-axis caption's edges blend ink into the background, as the
  // window's own labels draw their text; plain pixels have only the two.
  const QRgb ink = w->palette().color(QPalette::WindowText).rgb() & 0xffffff;
  const QRgb paper = w->palette().color(QPalette::Window).rgb() & 0xffffff;
  const QRect caption = w->lbx()->geometry().translated(-w->frmgrafico()->clientOrigin());
  int inks = 0, blends = 0;
  for (int y = caption.top(); y <= caption.bottom(); ++y)
    for (int x = caption.left(); x <= caption.right(); ++x) {
      const QRgb pixel = picture.pixel(x, y) & 0xffffff;
      if (pixel == ink)
        ++inks;
      else if (pixel != paper)
        ++blends;
    }
  QVERIFY2(blends > 0, qPrintable(QString("%1 ink pixels, no blended one").arg(inks)));
}

void TestChartCopyPrint::pictureHasTheFrameSizeOfTheMoment() {
  OpenWindow w(rampWithoutLegend());
  QTest::mouseClick(w->btclipb(), Qt::LeftButton);
  const QSize before = clipboardImage().size();
  w->resize(w->width() + 90, w->height() + 60);
  QTRY_VERIFY(w->frmgrafico()->size() != before);
  QTest::mouseClick(w->btclipb(), Qt::LeftButton);
  const QSize after = clipboardImage().size();
  QCOMPARE(after, w->frmgrafico()->size());
  QVERIFY(after.width() > before.width() && after.height() > before.height());
}

void TestChartCopyPrint::printsOnePage() {
  const QString pdf = QDir(ZMT_PICTURE_DIR).filePath("chart_print_ramp.pdf");
  QFile::remove(pdf);
  platform::setPrinterOutputFile(pdf);
  OpenWindow w(rampWithoutLegend());
  QTest::mouseClick(w->btprint(), Qt::LeftButton);
  QCOMPARE(w.boxes.seen.size(), 0);
  const QByteArray content = readAll(pdf);
  QVERIFY(content.startsWith("%PDF"));
  QCOMPARE(pdfPageCount(content), 1);
  // A4 in points, and the chart picture at the frame's pixel size.
  QVERIFY(content.contains("/MediaBox [0 0 595"));
  const QSize frame = w->frmgrafico()->size();
  QVERIFY(content.contains(QString("/Width %1").arg(frame.width()).toLatin1()));
  QVERIFY(content.contains(QString("/Height %1").arg(frame.height()).toLatin1()));
  QCOMPARE(w->pctgraficas()->image().size(), frame);

  // Printing twice gives one page each time.
  QTest::mouseClick(w->btprint(), Qt::LeftButton);
  QCOMPARE(pdfPageCount(readAll(pdf)), 1);
}

void TestChartCopyPrint::printFailureIsReported_data() {
  QTest::addColumn<QString>("output");
  QTest::addColumn<QString>("message");
  QTest::newRow("file that cannot be written")
      << "/nonexistent-folder/chart.pdf"
      << "The chart could not be printed: the file \"/nonexistent-folder/chart.pdf\" cannot be written.";
  QTest::newRow("no printer") << ""
                              << "The chart could not be printed: no printer is installed.";
}

void TestChartCopyPrint::printFailureIsReported() {
  QFETCH(QString, output);
  QFETCH(QString, message);
  if (output.isEmpty() && !QPrinterInfo::defaultPrinter().isNull())
    QSKIP("a printer is installed: the page would really be printed");
  platform::setPrinterOutputFile(output);
  OpenWindow w(rampWithoutLegend());
  QTest::mouseClick(w->btprint(), Qt::LeftButton);
  QCOMPARE(w.boxes.seen.size(), 1);
  QCOMPARE(w.boxes.seen[0].text, message);
  QCOMPARE(w.boxes.seen[0].title, QString("QEN-ZMT"));
  QVERIFY(w->isVisible());
}

}  // namespace zmt::plot

QTEST_MAIN(zmt::plot::TestChartCopyPrint)
#include "tst_chart_copy_print.moc"
