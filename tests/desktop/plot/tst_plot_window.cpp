// The plot window on screen: loading, drawing, modes, mouse zoom, tool tip,
// legends, layout, minimum size and the read-error path.

#include "plot/frmgraficos.h"
#include "tests/desktop/plot/graph_fixture.h"
#include "plot/graph_reader.h"
#include "tests/desktop/plot/gui_support.h"
#include "plot/number_format.h"
#include "tests/desktop/plot/open_window.h"
#include "plot/plot_window.h"
#include "plot/platform/caption_label.h"
#include "plot/platform/legend_label.h"
#include "plot/platform/picture_box.h"
#include "plot/platform/scale_edit_box.h"
#include "plot/platform/twips.h"
#include "plot/series_modes.h"

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(zmt::plot::Program)

namespace zmt::plot {

namespace {

// The colours are compared as 0xRRGGBB with no alpha bits, because countPixels masks only the
// pixel side; these are palette 9 and 12, which style colour fields 9 and 12 select.
constexpr QRgb kLightBlue = 0x0000ff;
constexpr QRgb kLightRed = 0xff0000;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xffffff;
// Palette 1, the colour of the dotted zoom box.
constexpr QRgb kBoxBlue = 0x000080;

// Counts exact matches; the colour argument must carry no alpha bits, because only the pixel is
// masked.
int countPixels(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffff) == colour) ++n;
  return n;
}

// Image coordinates are client coordinates of the plot area, so callers subtract the client origin
// from widget points.
QRgb pixelAt(const QImage& image, QPoint p) { return image.pixel(p) & 0xffffff; }

// The default legend -1, -1 asks for automatic placement. As the curveKinds rows show, the style
// fields select markers, line type, pen and palette colour.
FixtureSeries series(const QString& name, const QByteArray& style, std::vector<std::pair<double, double>> pairs,
                     const QByteArray& legend = "  -1   -1") {
  return FixtureSeries{name, legend, style, std::nullopt, std::move(pairs)};
}

// Gives n points at x = 0, 1, … n − 1 with y = slope · x; twoRamps' 11 points give the 0 to 10
// view.
std::vector<std::pair<double, double>> ramp(int n, double slope) {
  return tabulate(n, 0.0, 1.0, [slope](double x) { return slope * x; });
}

// Both ramps cover x 0..10 and y 0..1, so the all-data view that several slots return to is
// (0,0)–(10,1); colour 9 draws light blue and 12 light red.
QByteArray twoRamps() {
  return graphFile(
      "Two ramps", "r", "F(r)",
      {series("ramp up", "  0  1  1  0  9", ramp(11, 0.1)),
       series("ramp down", "  0  1  1  0  12", tabulate(11, 0.0, 1.0, [](double x) { return 1 - 0.1 * x; }))});
}

// Corners from pointer positions agree to single precision.
void compareCorners(const Punto& lo, const Punto& hi, QPointF expectedLo, QPointF expectedHi) {
  // The tolerance is relative at 1e-6, but becomes absolute near zero because the scale never
  // drops below 1; on failure the actual value prints with 17 digits.
  const auto close = [](double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)); };
  QVERIFY2(close(lo.x, expectedLo.x()), qPrintable(QString::number(lo.x, 'g', 17)));
  QVERIFY2(close(lo.y, expectedLo.y()), qPrintable(QString::number(lo.y, 'g', 17)));
  QVERIFY2(close(hi.x, expectedHi.x()), qPrintable(QString::number(hi.x, 'g', 17)));
  QVERIFY2(close(hi.y, expectedHi.y()), qPrintable(QString::number(hi.y, 'g', 17)));
}

void compareCaptions(frmgraficos* w, const Punto& lo, const Punto& hi) {
  // Captions 1 to 4 are y maximum, y minimum, x minimum and x maximum, each with four decimals.
  QCOMPARE(w->leyescala(1)->text(), formatFourDecimals(hi.y));
  QCOMPARE(w->leyescala(2)->text(), formatFourDecimals(lo.y));
  QCOMPARE(w->leyescala(3)->text(), formatFourDecimals(lo.x));
  QCOMPARE(w->leyescala(4)->text(), formatFourDecimals(hi.x));
}

QStringList captionTexts(frmgraficos* w) {
  QStringList texts;
  for (int i = 1; i <= 4; ++i) texts << w->leyescala(i)->text();
  return texts;
}

// Widget position at fractions of the plot area's client width and height.
QPoint inPlot(const OpenWindow& w, QPointF fraction) {
  const QSize client = w.plot()->clientSize();
  // Unlike OpenWindow::at, which takes data coordinates, this places the point by fractions of the
  // client area, rounded to whole pixels.
  return w.plot()->clientOrigin() + QPoint(qRound(fraction.x() * client.width()), qRound(fraction.y() * client.height()));
}

}  // namespace

class TestPlotWindow : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void loadsAndDrawsEachProgramsFile_data();
  void loadsAndDrawsEachProgramsFile();
  void readErrorKeepsTheProgramRunning_data();
  void readErrorKeepsTheProgramRunning();
  void showsModallyAndExitCloses();
  void reopeningReadsTheFileAgain();
  void escapeClosesAsExitDoes();
  void enterPressesTheFocusedButton();
  void modeButtonSwitchesAndResetsTheView();
  void flatFileWarnsAndDrawsNothing();
  void zoomByDragInBothDirections_data();
  void zoomByDragInBothDirections();
  void zoomBoxIsDrawnAndErased();
  void rightClickShowsAllDataAgain();
  void boxWithoutAreaKeepsTheView_data();
  void boxWithoutAreaKeepsTheView();
  void toolTipShowsTheCoordinates();
  void legendDragAndDrop();
  void legendDroppedOffThePlotAreaStays();
  void legendPlacesFromTheFile();
  void curveKinds_data();
  void curveKinds();
  void splineWithEqualAbscissasIsNotDrawn();
  void layoutOnScreen();
  void minimumSizeIsHeld_data();
  void minimumSizeIsHeld();
  void minimisedWindowLaysNothingOut();
  void cornersBeyondSinglePrecisionAreRefused();
};

// The plot state and the window variables are process-wide and outlive each window, so every slot
// starts from fresh values; the C locale fixes the decimal point in captions and tips.
void TestPlotWindow::init() {
  plotState() = PlotState{};
  plotWindowVariables() = PlotWindowVariables{};
  QLocale::setDefault(QLocale::c());
}

void TestPlotWindow::loadsAndDrawsEachProgramsFile_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<int>("nseries");
  QTest::addColumn<QList<QRgb>>("colours");
  QTest::addColumn<int>("npuntos");
  // Program files of 600 or more points all show 500 points, and so does a 40000-trial scan, while
  // a 200-trial scan keeps its 200; the harmonic file carries a third series drawn in black.
  QTest::newRow("ZMT_EXP") << programGraphFile(Program::EXP, 1001) << 2 << QList<QRgb>{kLightBlue, kLightRed} << 500;
  QTest::newRow("ZMT_GAUSS") << programGraphFile(Program::GAUSS, 15000) << 2 << QList<QRgb>{kLightBlue, kLightRed}
                             << 500;
  QTest::newRow("ZMT_TEXP") << programGraphFile(Program::TEXP, 800) << 2 << QList<QRgb>{kLightBlue, kLightRed} << 500;
  QTest::newRow("ZMT_HARM") << programGraphFile(Program::HARM, 600) << 3
                            << QList<QRgb>{kLightBlue, kLightRed, kBlack} << 500;
  QTest::newRow("ZMT_FDP") << programGraphFile(Program::FDP, 1001) << 2 << QList<QRgb>{kLightBlue, kLightRed} << 500;
  QTest::newRow("scan file") << scanFile(200) << 1 << QList<QRgb>{kLightRed} << 200;
  QTest::newRow("scan file of 40000 trials") << scanFile(40000) << 1 << QList<QRgb>{kLightRed} << 500;
}

void TestPlotWindow::loadsAndDrawsEachProgramsFile() {
  QFETCH(QByteArray, content);
  QFETCH(int, nseries);
  QFETCH(QList<QRgb>, colours);
  QFETCH(int, npuntos);
  OpenWindow w(content);
  QVERIFY(w.loaded());
  QCOMPARE(w.boxes.seen.size(), 0);
  QCOMPARE(w->windowTitle(), QString("GRAPHICS-Graph.dat"));
  QCOMPARE(w->Command1()->text(), QString("Distributions"));
  QCOMPARE(plotState().modo, kModoFunciones);
  // Exit holds the focus when the window opens.
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->btdaceptar()));
  QCOMPARE(w->lbleyendaCount(), nseries);

  const PlotState& st = plotState();
  // On opening the view equals the data extremes, and the captions show those corners.
  compareCorners(st.minescala, st.maxescala, {st.mindatos.x, st.mindatos.y}, {st.maxdatos.x, st.maxdatos.y});
  compareCaptions(w.get(), st.minescala, st.maxescala);

  const QImage& image = w.plot()->image();
  for (QRgb colour : colours) QVERIFY2(countPixels(image, colour) > 50, qPrintable(QString::number(colour, 16)));

  // Automatic legends stack upward from the lower-left corner of the view.
  const QPoint corner = w.at(st.minescala.x, st.minescala.y);
  // Each automatic label's left edge sits on the view corner, and each later series sits higher,
  // that is at a smaller y.
  for (int i = 1; i <= nseries; ++i) {
    auto* label = w->lbleyenda(i);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), st.series[static_cast<std::size_t>(i)].nombre);
    QCOMPARE(st.series[static_cast<std::size_t>(i)].npuntos, npuntos);
    QCOMPARE(label->x(), corner.x());
    if (i > 1) QVERIFY(label->y() < w->lbleyenda(i - 1)->y());
  }
  // QRect::bottom() is one less than top plus height, hence the +1; the first label's bottom rests
  // on the corner within a pixel.
  QVERIFY(std::abs(w->lbleyenda(1)->geometry().bottom() + 1 - corner.y()) <= 1);
}

void TestPlotWindow::readErrorKeepsTheProgramRunning_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QByteArray>("content");
  const QByteArray good = programGraphFile(Program::EXP, 100);
  // Eleven identical series: an eleventh series gives a read error.
  std::vector<FixtureSeries> eleven(11, series("s", "  0  1  1  0  9", ramp(3, 1)));
  // Cutting the last 100 bytes leaves an incomplete file.
  QTest::newRow("truncated") << "Graph.dat" << good.left(good.size() - 100);
  QTest::newRow("11th series") << "Graph.dat" << graphFile("t", "r", "F(r)", eleven);
  // Nothing is written, so the chosen file does not exist.
  QTest::newRow("missing file") << "absent.dat" << QByteArray();
}

void TestPlotWindow::readErrorKeepsTheProgramRunning() {
  QFETCH(QString, fileName);
  QFETCH(QByteArray, content);
  QTemporaryDir dir;
  if (fileName == "Graph.dat") writeFile(dir.filePath(fileName), content);
  QWidget owner;
  owner.show();
  MessageBoxCatcher boxes;
  // A failed read returns false after one critical box, leaving the owner shown and no modal
  // window behind.
  QVERIFY(!showPlotWindowModal(&owner, chooseGraphFile(dir.path(), fileName)));
  QCOMPARE(boxes.seen.size(), 1);
  QCOMPARE(boxes.seen[0].text, QString("Error de lectura del fichero de datos"));
  QCOMPARE(boxes.seen[0].title, QString("Error"));
  QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
  QVERIFY(owner.isVisible());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestPlotWindow::showsModallyAndExitCloses() {
  QTemporaryDir dir;
  writeFile(dir.filePath("DATA_RES 1"), scanFile(50));
  QWidget owner;
  owner.show();
  QString title;
  bool modal = false;
  // whenModalOpens runs once the modal window is up, so the callback can look at it and press Exit
  // from inside the modal loop; showPlotWindowModal then returns true.
  whenModalOpens([&](QWidget* window) {
    title = window->windowTitle();
    modal = window->isModal();
    auto* plot = qobject_cast<frmgraficos*>(window);
    QTest::mouseClick(plot->btdaceptar(), Qt::LeftButton);
  });
  QVERIFY(showPlotWindowModal(&owner, chooseGraphFile(dir.path(), "DATA_RES 1")));
  // The title carries the graph file's own name.
  QCOMPARE(title, QString("GRAPHICS-DATA_RES 1"));
  QVERIFY(modal);
  QCOMPARE(plotState().nseries, 1);
}

void TestPlotWindow::reopeningReadsTheFileAgain() {
  QTemporaryDir dir;
  writeFile(dir.filePath("Graph.dat"), twoRamps());
  const QString graph = chooseGraphFile(dir.path(), "");
  // First opening: distributions mode and a dropped legend, then Exit.
  whenModalOpens([](QWidget* window) {
    auto* plot = qobject_cast<frmgraficos*>(window);
    QTest::mouseClick(plot->Command1(), Qt::LeftButton);
    // Set directly on the shared state, as a drop would set it.
    plotState().series[1].leyendax = 3;
    plotState().series[1].leyenday = 0.5;
    plot->btdaceptar()->click();
  });
  QVERIFY(showPlotWindowModal(nullptr, graph));
  // Exit leaves the mode as it was.
  QCOMPARE(plotState().modo, kModoDistribuciones);
  QCOMPARE(plotState().series[1].leyendax, 3.0);  // the plot state outlives the window

  QString caption;
  // On the second opening the file is read again, so the mode returns to functions and the legend
  // to automatic.
  whenModalOpens([&](QWidget* window) {
    auto* plot = qobject_cast<frmgraficos*>(window);
    caption = plot->Command1()->text();
    plot->close();  // the close box does what Exit does
  });
  QVERIFY(showPlotWindowModal(nullptr, graph));
  QCOMPARE(caption, QString("Distributions"));
  QCOMPARE(plotState().modo, kModoFunciones);
  QCOMPARE(plotState().series[1].leyendax, -1.0);
}

void TestPlotWindow::escapeClosesAsExitDoes() {
  OpenWindow w(twoRamps());
  // Escape on the plot picture hides the window with the Accepted result, as Exit does.
  QTest::keyClick(w->pctgrafico(), Qt::Key_Escape);
  QVERIFY(!w->isVisible());
  QCOMPARE(w->result(), int(QDialog::Accepted));
}

void TestPlotWindow::enterPressesTheFocusedButton() {
  OpenWindow w(twoRamps());
  w->Command1()->setFocus();
  // Return on the focused mode button switches the mode and keeps the window open; keypad Enter on
  // Exit then closes it.
  QTest::keyClick(w->Command1(), Qt::Key_Return);
  QCOMPARE(w->Command1()->text(), QString("Functions"));
  QVERIFY(w->isVisible());
  w->btdaceptar()->setFocus();
  QTest::keyClick(w->btdaceptar(), Qt::Key_Enter, Qt::KeypadModifier);
  QVERIFY(!w->isVisible());
  QCOMPARE(w->result(), int(QDialog::Accepted));
}

void TestPlotWindow::modeButtonSwitchesAndResetsTheView() {
  OpenWindow w(twoRamps());
  PlotState& st = plotState();
  // Zoom first: every switch resets the view.
  QTest::mousePress(w.plot(), Qt::LeftButton, {}, w.at(2, 0.8));
  QTest::mouseMove(w.plot(), w.at(5, 0.3));
  QTest::mouseRelease(w.plot(), Qt::LeftButton, {}, w.at(5, 0.3));
  // The zoom took effect, because the full data reaches x = 10.
  QVERIFY(st.maxescala.x < 6);

  QTest::mouseClick(w->Command1(), Qt::LeftButton);
  QCOMPARE(w->Command1()->text(), QString("Functions"));
  QCOMPARE(st.modo, kModoDistribuciones);
  // Series 1 is x² (0.1x)² scaled to unit trapezoid integral.
  const double x = st.series[1].puntos[11].x;
  // Point indices start at 1, so the 11th of 11 points is x = 10.
  QCOMPARE(x, 10.0);
  // At x = 10 the ramp is 1, so x² · y² = 100 · 1, times the series' norm.
  QCOMPARE(st.series[1].puntos[11].y, (1.0 * 100.0) * st.normas[1]);
  compareCorners(st.minescala, st.maxescala, {st.mindatos.x, st.mindatos.y}, {st.maxdatos.x, st.maxdatos.y});
  QCOMPARE(st.maxescala.x, 10.0);
  compareCaptions(w.get(), st.minescala, st.maxescala);

  // Switching back restores the original values and the all-data view.
  QTest::mouseClick(w->Command1(), Qt::LeftButton);
  QCOMPARE(w->Command1()->text(), QString("Distributions"));
  QCOMPARE(st.modo, kModoFunciones);
  QCOMPARE(st.series[1].puntos[11].y, 1.0);
  compareCorners(st.minescala, st.maxescala, {0, 0}, {10, 1});
  QCOMPARE(w.boxes.seen.size(), 0);
}

void TestPlotWindow::flatFileWarnsAndDrawsNothing() {
  // Every y value is zero, so the y interval is empty.
  OpenWindow w(graphFile("flat", "r", "F(r)", {series("flat", "  0  1  1  0  9", ramp(5, 0.0))}));
  QVERIFY(w.loaded());
  // At least one box is shown, and every one carries the same text.
  QVERIFY(w.boxes.seen.size() >= 1);
  for (const auto& seen : w.boxes.seen) {
    QCOMPARE(seen.text, QString("El intervalo en el eje y es cero.\nElige otro intervalo"));
    QCOMPARE(seen.title, QString("Advertencia"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
  }
  // The stored message separates its lines with \r, while the box shows \n.
  QCOMPARE(plotState().mensaje, QString("El intervalo en el eje y es cero.\rElige otro intervalo"));
  // Every pixel is white, so nothing was drawn.
  QCOMPARE(countPixels(w.plot()->image(), kWhite), w.plot()->image().width() * w.plot()->image().height());
  // The captions keep the general text of the layout.
  QCOMPARE(w->leyescala(4)->text(), QString("3"));  // the zero run stops the right edge at x_4
  QCOMPARE(w->leyescala(1)->text(), QString("0"));
  // No legend is shown for an undrawn plot.
  QVERIFY(!w->lbleyenda(1)->isVisible());
}

void TestPlotWindow::zoomByDragInBothDirections_data() {
  QTest::addColumn<QPointF>("from");
  QTest::addColumn<QPointF>("to");
  QTest::newRow("lower-left to upper-right") << QPointF(2, 0.2) << QPointF(6, 0.7);
  QTest::newRow("upper-right to lower-left") << QPointF(6, 0.7) << QPointF(2, 0.2);
  QTest::newRow("upper-left to lower-right") << QPointF(2, 0.7) << QPointF(6, 0.2);
}

void TestPlotWindow::zoomByDragInBothDirections() {
  QFETCH(QPointF, from);
  QFETCH(QPointF, to);
  OpenWindow w(twoRamps());
  // The expected corners come from the data that the pointer positions report, not from the
  // requested values, since pixels round them.
  const QPoint a = w.at(from.x(), from.y());
  const QPoint b = w.at(to.x(), to.y());
  const QPointF pa = w.dataAt(a), pb = w.dataAt(b);
  QTest::mousePress(w.plot(), Qt::LeftButton, {}, a);
  QTest::mouseMove(w.plot(), b);
  QTest::mouseRelease(w.plot(), Qt::LeftButton, {}, b);

  const PlotState& st = plotState();
  compareCorners(st.minescala, st.maxescala, {std::min(pa.x(), pb.x()), std::min(pa.y(), pb.y())},
                 {std::max(pa.x(), pb.x()), std::max(pa.y(), pb.y())});
  compareCaptions(w.get(), st.minescala, st.maxescala);
  // After release the pen is back to CopyPen; during a drag the picture box is in MergePenNot.
  QCOMPARE(w.plot()->drawMode(), platform::PictureBox::DrawMode::CopyPen);
  // The automatic legends follow the view's lower-left corner.
  const QPoint corner = w.at(st.minescala.x, st.minescala.y);
  QCOMPARE(w->lbleyenda(1)->pos().x(), corner.x());
  QVERIFY(std::abs(w->lbleyenda(1)->geometry().bottom() + 1 - corner.y()) <= 1);
  QCOMPARE(countPixels(w.plot()->image(), kBoxBlue), 0);  // the redraw cleared the box
  QCOMPARE(w.boxes.seen.size(), 0);
}

void TestPlotWindow::zoomBoxIsDrawnAndErased() {
  // One straight line from (0,0) to (10,1) leaves most of the area white, so the box pixels can be
  // checked.
  OpenWindow w(graphFile("one point up", "r", "F(r)", {series("a", "  0  1  1  0  9", {{0, 0}, {10, 1}})}));
  const QImage& image = w.plot()->image();
  const QPoint origin = w.plot()->clientOrigin();
  // a is upper-left and b lower-right; c lies inside b, so the second box misses b's right edge.
  const QPoint a = w.at(1, 0.9), b = w.at(4, 0.5), c = w.at(3, 0.4);
  QTest::mousePress(w.plot(), Qt::LeftButton, {}, a);
  QCOMPARE(w.plot()->drawMode(), platform::PictureBox::DrawMode::MergePenNot);
  QTest::mouseMove(w.plot(), b);
  // Dotted box in palette blue on white; somewhere along its top edge.
  int onTopEdge = 0;
  // Points from at() are widget coordinates and must lose the client origin before they index the
  // image.
  for (int x = a.x(); x <= b.x(); ++x) onTopEdge += pixelAt(image, QPoint(x, a.y()) - origin) == kBoxBlue;
  QVERIFY(onTopEdge > (b.x() - a.x()) / 4);
  QVERIFY(onTopEdge < (b.x() - a.x()));  // dotted, not solid
  // The next move erases the first box where the second does not cover it.
  QTest::mouseMove(w.plot(), c);
  // Down b's old right edge, the first box is erased back to white; the rows start two below the
  // top edge.
  for (int y = a.y() + 2; y < b.y(); ++y) QCOMPARE(pixelAt(image, QPoint(b.x(), y) - origin), kWhite);
  QVERIFY(countPixels(image, kBoxBlue) > 0);
  QTest::mouseRelease(w.plot(), Qt::LeftButton, {}, c);
  // Release removes the box entirely.
  QCOMPARE(countPixels(image, kBoxBlue), 0);
}

void TestPlotWindow::rightClickShowsAllDataAgain() {
  OpenWindow w(twoRamps());
  // Two nested zooms, so the reset must go past both to the whole data.
  for (const auto& [from, to] :
       {std::pair{QPointF(1, 0.1), QPointF(8, 0.9)}, std::pair{QPointF(2, 0.3), QPointF(4, 0.5)}}) {
    QTest::mousePress(w.plot(), Qt::LeftButton, {}, w.at(from.x(), from.y()));
    QTest::mouseMove(w.plot(), w.at(to.x(), to.y()));
    QTest::mouseRelease(w.plot(), Qt::LeftButton, {}, w.at(to.x(), to.y()));
  }
  const PlotState& st = plotState();
  QVERIFY(st.maxescala.x < 5);
  // A right click anywhere on the plot area returns to the all-data view.
  QTest::mouseClick(w.plot(), Qt::RightButton, {}, w.at(3, 0.4));
  compareCorners(st.minescala, st.maxescala, {0, 0}, {10, 1});
  compareCaptions(w.get(), st.minescala, st.maxescala);
  QCOMPARE(w->leyescala(4)->text(), QString("10.0000"));
  QCOMPARE(w.plot()->drawMode(), platform::PictureBox::DrawMode::CopyPen);
  QCOMPARE(w.boxes.seen.size(), 0);
}

void TestPlotWindow::boxWithoutAreaKeepsTheView_data() {
  QTest::addColumn<QRectF>("view");  // left, bottom, width, height; null: the view of all data
  QTest::addColumn<QPointF>("press");  // fractions of the plot area
  QTest::addColumn<QPointF>("release");
  QTest::newRow("click without movement") << QRectF() << QPointF(0.3, 0.6) << QPointF(0.3, 0.6);
  QTest::newRow("zero width") << QRectF() << QPointF(0.3, 0.2) << QPointF(0.3, 0.8);
  QTest::newRow("zero height") << QRectF() << QPointF(0.2, 0.6) << QPointF(0.7, 0.6);
  // Pixels apart, but one x in the single-precision coordinates of the events.
  QTest::newRow("narrow view, one x for both pixels")
      << QRectF(1, 0, 1e-7, 1) << QPointF(0.10, 0.2) << QPointF(0.12, 0.8);
}

void TestPlotWindow::boxWithoutAreaKeepsTheView() {
  QFETCH(QRectF, view);
  QFETCH(QPointF, press);
  QFETCH(QPointF, release);
  OpenWindow w(twoRamps());
  PlotState& st = plotState();
  // Apply the narrow view and redraw before drawing the box.
  if (!view.isNull()) {
    st.minescala = {view.left(), view.top()};
    st.maxescala = {view.left() + view.width(), view.top() + view.height()};
    w->dibuja();
  }
  const Punto lo = st.minescala, hi = st.maxescala;
  const QStringList captions = captionTexts(w.get());
  const QImage before = w.plot()->image();
  const QPoint a = inPlot(w, press), b = inPlot(w, release);
  // Each box lacks width or height in the coordinates the events report.
  const QPointF da = w.dataAt(a), db = w.dataAt(b);
  // Precondition of each row: the reported data of the two points match in x or in y.
  QVERIFY(da.x() == db.x() || da.y() == db.y());
  QTest::mousePress(w.plot(), Qt::LeftButton, {}, a);
  // A click without movement sends no move, so no box is drawn at all.
  if (a != b) QTest::mouseMove(w.plot(), b);
  QTest::mouseRelease(w.plot(), Qt::LeftButton, {}, b);

  QCOMPARE(st.minescala.x, lo.x);
  QCOMPARE(st.minescala.y, lo.y);
  QCOMPARE(st.maxescala.x, hi.x);
  QCOMPARE(st.maxescala.y, hi.y);
  QCOMPARE(captionTexts(w.get()), captions);
  // Only the plain click leaves the picture unchanged pixel for pixel.
  if (a == b) QCOMPARE(w.plot()->image(), before);  // nothing drawn
  QCOMPARE(w.plot()->drawMode(), platform::PictureBox::DrawMode::CopyPen);
  QCOMPARE(w.boxes.seen.size(), 0);

  // The next redraw draws the same view, without a warning.
  const int widthBefore = w.plot()->clientSize().width();
  // A resize forces a redraw of the unchanged view; QTRY waits until the layout has reached the
  // plot area.
  w->resize(w->width() + 10, w->height());
  QTRY_VERIFY(w.plot()->clientSize().width() > widthBefore);
  QCOMPARE(w.boxes.seen.size(), 0);
  QCOMPARE(captionTexts(w.get()), captions);
  // The picture follows the new client width.
  QCOMPARE(w.plot()->image().width(), w.plot()->clientSize().width());
  QVERIFY(countPixels(w.plot()->image(), kLightBlue) > 0);
  QVERIFY(countPixels(w.plot()->image(), kLightRed) > 0);

  // A drag still zooms to its box.
  const QPoint c = inPlot(w, {0.2, 0.3}), d = inPlot(w, {0.7, 0.8});
  const QPointF pc = w.dataAt(c), pd = w.dataAt(d);
  QTest::mousePress(w.plot(), Qt::LeftButton, {}, c);
  QTest::mouseMove(w.plot(), d);
  QTest::mouseRelease(w.plot(), Qt::LeftButton, {}, d);
  // c is higher on screen than d, and y rises upward, so the low corner takes c's x and d's y.
  compareCorners(st.minescala, st.maxescala, {pc.x(), pd.y()}, {pd.x(), pc.y()});
  compareCaptions(w.get(), st.minescala, st.maxescala);
  QCOMPARE(w.boxes.seen.size(), 0);
}

void TestPlotWindow::toolTipShowsTheCoordinates() {
  OpenWindow w(twoRamps());
  const QPoint p = w.at(1.25, 0.5);
  const QPointF d = w.dataAt(p);
  // hover sends a move without buttons, which sets the tip.
  hover(w.plot(), p);
  QCOMPARE(w.plot()->toolTip(), coordinateTip(d.x(), d.y()));
  // 1.25 lands near 1.2 after pixel rounding, and the tip holds no spaces.
  QVERIFY(w.plot()->toolTip().startsWith("(1.2"));
  QVERIFY(!w.plot()->toolTip().contains(' '));
  // Dragging with the left button does not change it.
  QTest::mousePress(w.plot(), Qt::LeftButton, {}, p);
  // A move with the left button down leaves the tip as it was.
  QTest::mouseMove(w.plot(), w.at(5, 0.9));
  QCOMPARE(w.plot()->toolTip(), coordinateTip(d.x(), d.y()));
  QTest::mouseRelease(w.plot(), Qt::LeftButton, {}, w.at(5, 0.9));
}

void TestPlotWindow::legendDragAndDrop() {
  OpenWindow w(twoRamps());
  auto* label = w->lbleyenda(2);
  const QPoint grip(6, 4);
  // Hovering over the label records which legend is under the pointer and the grip offset,
  // converted from pixels to twips and rounded.
  hover(label, grip);
  const platform::ScreenMetrics m = platform::screenMetrics(label);
  QCOMPARE(plotWindowVariables().indiceleyenda, 2);
  QCOMPARE(plotWindowVariables().agarrex, qRound(6 * m.twipsPerPixelX));
  QCOMPARE(plotWindowVariables().agarrey, qRound(4 * m.twipsPerPixelY));

  const QPoint drop = w.at(6, 0.8);  // plot-area position
  const QPointF dropData = w.dataAt(drop);
  // The drag and drop happen on the label itself, with its release point mapped from the plot
  // area.
  const QPoint inLabel = label->mapFrom(w.plot(), drop);
  QTest::mousePress(label, Qt::LeftButton, {}, grip);
  QTest::mouseMove(label, inLabel);
  QTest::mouseRelease(label, Qt::LeftButton, {}, inLabel);

  const Serie& s = plotState().series[2];
  const double sw = w.plot()->scaleWidth(), sh = w.plot()->scaleHeight();
  const platform::PictureBox* plot = w.plot();
  const double widthTw = static_cast<float>(plot->width()) * m.twipsPerPixelX,
               heightTw = static_cast<float>(plot->height()) * m.twipsPerPixelY;
  // The stored corner is the drop point less the grip offset in data units, that is the scale
  // width times the grip twips over the plot width in twips.
  QCOMPARE(s.leyendax, dropData.x() - sw * plotWindowVariables().agarrex / widthTw);
  QCOMPARE(s.leyenday, dropData.y() - sh * plotWindowVariables().agarrey / heightTw);
  QVERIFY((label->pos() + grip - drop).manhattanLength() <= 2);  // the grip lies under the drop point

  // It keeps its data position through a zoom; the automatic legend follows the view.
  const QPoint labelOne = w->lbleyenda(1)->pos();
  QTest::mousePress(w.plot(), Qt::LeftButton, {}, w.at(4, 0.5));
  QTest::mouseMove(w.plot(), w.at(9, 0.95));
  QTest::mouseRelease(w.plot(), Qt::LeftButton, {}, w.at(9, 0.95));
  // A dropped legend keeps its data position through a zoom and is placed at it on screen.
  QCOMPARE(plotState().series[2].leyendax, s.leyendax);
  QCOMPARE(label->pos(), w.at(s.leyendax, s.leyenday));
  // The automatic legend keeps the view's lower-left corner, now other data.
  QCOMPARE(w->lbleyenda(1)->pos(), labelOne);
  // The press at x = 4 moved the view's left edge past 3.9.
  QVERIFY(plotState().minescala.x > 3.9);
}

void TestPlotWindow::legendDroppedOffThePlotAreaStays() {
  OpenWindow w(twoRamps());
  auto* label = w->lbleyenda(1);
  const QPoint before = label->pos();
  hover(label, QPoint(3, 3));
  // The release is over the Exit button, outside the plot area.
  const QPoint onExit = label->mapFrom(w.get(), w->btdaceptar()->geometry().center());
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseMove(label, onExit);
  QTest::mouseRelease(label, Qt::LeftButton, {}, onExit);
  // A drop off the plot area leaves the label, its stored place and the window untouched, and Exit
  // is not pressed.
  QCOMPARE(label->pos(), before);
  QCOMPARE(plotState().series[1].leyendax, -1.0);
  QVERIFY(w->isVisible());
}

void TestPlotWindow::legendPlacesFromTheFile() {
  // A legend of 0 0 hides the label, a data pair fixes it there, and a pair far outside the 0..10
  // × 0..1 view still places it there.
  OpenWindow w(graphFile("legends", "r", "F(r)",
                         {series("hidden", "  0  1  1  0  9", ramp(11, 0.1), "   0    0"),
                          series("fixed", "  0  1  1  0  12", ramp(11, 0.05), "   2.5   0.75"),
                          series("outside", "  0  1  1  0  2", ramp(11, 0.02), "   50   9")}));
  QVERIFY(!w->lbleyenda(1)->isVisible());
  QVERIFY(w->lbleyenda(2)->isVisible());
  QCOMPARE(w->lbleyenda(2)->pos(), w.at(2.5, 0.75));
  // The label text takes the series colour, and 12 is red.
  QCOMPARE(w->lbleyenda(2)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // A legend at a data position outside the view is placed there, out of sight.
  QVERIFY(!w.plot()->rect().intersects(w->lbleyenda(3)->geometry()));
}

void TestPlotWindow::curveKinds_data() {
  QTest::addColumn<QByteArray>("style");
  QTest::addColumn<bool>("drawn");
  // The rows differ in the first, second and fourth fields; a line type of 3 is unknown and a pen
  // of 5 is invisible, so those rows draw nothing.
  QTest::newRow("markers only") << QByteArray("  1  0  2  0  9") << true;
  QTest::newRow("no markers, no lines") << QByteArray("  0  0  1  0  9") << false;
  QTest::newRow("unknown line type") << QByteArray("  0  3  1  0  9") << false;
  QTest::newRow("straight segments with markers") << QByteArray("  1  1  1  0  9") << true;
  QTest::newRow("dashed spline") << QByteArray("  0  2  1  1  9") << true;
  QTest::newRow("invisible pen") << QByteArray("  0  1  1  5  9") << false;
}

void TestPlotWindow::curveKinds() {
  QFETCH(QByteArray, style);
  QFETCH(bool, drawn);
  OpenWindow w(graphFile("kinds", "r", "F(r)",
                         {series("curve", style, tabulate(12, 0, 1, [](double x) { return std::sin(x); }))}));
  // Drawn or not, the legend shows, and the picture box's pen ends at width 1, solid, without
  // fill.
  QCOMPARE(countPixels(w.plot()->image(), kLightBlue) > 0, drawn);
  QVERIFY(w->lbleyenda(1)->isVisible());
  QCOMPARE(w.plot()->drawWidth(), 1);
  QCOMPARE(w.plot()->drawStyle(), PenStyle::Solid);
  QVERIFY(!w.plot()->fillSolid());
}

void TestPlotWindow::splineWithEqualAbscissasIsNotDrawn() {
  OpenWindow w(graphFile("equal", "r", "F(r)",
                         {series("undrawn", "  0  2  1  0  9", {{0, 0}, {1, 1}, {1, 0.5}, {2, 0}}),
                          series("drawn", "  0  2  1  0  12", {{0, 0.2}, {1, 0.8}, {2, 0.1}})}));
  QCOMPARE(countPixels(w.plot()->image(), kLightBlue), 0);
  QVERIFY(countPixels(w.plot()->image(), kLightRed) > 0);
  QVERIFY(w->lbleyenda(1)->isVisible());
}

void TestPlotWindow::layoutOnScreen() {
  OpenWindow w(twoRamps());
  const platform::ScreenMetrics m = platform::screenMetrics(w.get());
  const QRect frame = w->frmgrafico()->geometry();
  const QRect plot = w->pctgrafico()->geometry();
  // Converts twips to pixels with the vertical ratio, rounded to nearest.
  const auto px = [&](double twips) { return int(std::lround(twips / m.twipsPerPixelY)); };

  // The button column: right edges on the frame's, 25 twips below it, 15 apart.
  QPushButton* buttons[] = {w->btclipb(), w->btprint(), w->Command1(), w->btdaceptar()};
  QStringList captions;
  // Button tops start 25 twips below the frame's last pixel row and step 15 twips apart.
  int top = frame.bottom() + 1 + px(25);
  for (QPushButton* b : buttons) {
    captions << b->text();
    QVERIFY(std::abs(b->geometry().right() - frame.right()) <= 1);
    QVERIFY(std::abs(b->y() - top) <= 1);
    QCOMPARE(b->size(), QSize(73, 19));
    top = b->geometry().bottom() + 1 + px(15);
  }
  QCOMPARE(captions, (QStringList{"Copy", "&Print", "Distributions", "&Exit"}));
  QCOMPARE(w->lbcomentario()->y(), w->btclipb()->y());
  QCOMPARE(w->lbcomentario()->text(), QString("Two ramps"));
  // The title is centred on the window's outer width.
  QVERIFY(std::abs(w->lbcomentario()->geometry().center().x() - w->frameGeometry().width() / 2) <= 1);

  // Frame and plot area proportions.
  QVERIFY(std::abs(frame.height() - 0.8 * w->frameGeometry().height()) <= 1);
  QVERIFY(std::abs(frame.width() - 0.95 * w->frameGeometry().width()) <= 1);
  QVERIFY(std::abs(plot.height() - 0.8 * frame.height()) <= 1);
  QVERIFY(std::abs(plot.width() - 0.85 * frame.width()) <= 1);

  // Tick i lies i tenths along the plot area's side; tick 10 20 twips inside.
  const QPoint inner = w->frmgrafico()->clientOrigin();
  // The plot-area edges are converted to twips relative to the frame's client origin, the space
  // the tick lines are stored in.
  const double pt = static_cast<float>(plot.top() - inner.y()) * m.twipsPerPixelY,
               ph = static_cast<float>(plot.height()) * m.twipsPerPixelY;
  const double pl = static_cast<float>(plot.left() - inner.x()) * m.twipsPerPixelX,
               pw = static_cast<float>(plot.width()) * m.twipsPerPixelX;
  for (int i = 0; i < kTickCount; ++i) {
    const LineTw h = w->Lineh(i);
    const LineTw v = w->Linev(i);
    const double y = i == 10 ? pt + ph - 20 : pt + ph / 10 * i;
    const double x = i == 10 ? pl + pw - 20 : pl + pw / 10 * i;
    // Each position must fall within 15 twips of its expected place.
    QVERIFY2(std::abs(h.y1 - y) <= 15 && h.y1 == h.y2, qPrintable(QString::number(i)));
    QVERIFY2(std::abs(v.x1 - x) <= 15 && v.x1 == v.x2, qPrintable(QString::number(i)));
    QVERIFY(std::abs(h.x2 - (pl + 40)) <= 15);
    QVERIFY(h.x1 < h.x2);
    QVERIFY(std::abs(v.y1 - (pt + ph)) <= 15);
    QVERIFY(v.y2 > v.y1);
  }
  // Scale captions around the plot area; axis captions centred beside and under it.
  QVERIFY(w->leyescala(3)->geometry().center().y() > plot.bottom());
  QVERIFY(std::abs(w->leyescala(4)->x() + w->leyescala(4)->width() / 2 - plot.right()) <=
          w->leyescala(4)->width() / 2 + 2);
  QVERIFY(w->lbx()->y() > plot.bottom());
  QVERIFY(w->lby()->geometry().right() < plot.left());
  // Scale captions use an italic Times New Roman face and tell how to change the scale.
  QCOMPARE(w->leyescala(1)->font().family(), QString("Times New Roman"));
  QVERIFY(w->leyescala(1)->font().italic());
  QCOMPARE(w->leyescala(1)->toolTip(), QString("Doble Click para cambiar la escala"));
  // The edit boxes stay hidden until they are asked for.
  for (int k = 1; k <= 4; ++k) QVERIFY(!w->txtescala(k)->isVisible());

  // Focus order of the design, starting on "&Exit".
  const QList<QWidget*> order = {w->btdaceptar(), w->btprint(),    w->frmgrafico(), w->pctgrafico(), w->txtescala(4),
                                 w->txtescala(1), w->txtescala(2), w->txtescala(3), w->btclipb(),    w->Command1()};
  QList<QWidget*> chain;
  // Walks the focus chain from Exit, keeping only the listed widgets until as many are found as
  // listed.
  for (QWidget* next = w->btdaceptar(); chain.size() < order.size(); next = next->nextInFocusChain())
    if (order.contains(next)) chain.append(next);
  QCOMPARE(chain, order);
}

void TestPlotWindow::minimumSizeIsHeld_data() {
  QTest::addColumn<QSize>("requested");
  QTest::addColumn<QSize>("held");
  QTest::addColumn<bool>("pointerMoves");
  // Offscreen screen: 800 × 800 pixels; minimum 560 × 640.
  QTest::newRow("too low") << QSize(700, 500) << QSize(700, 640) << true;
  QTest::newRow("too narrow") << QSize(500, 700) << QSize(560, 700) << true;
  // When both sides are short, the height is raised first and the width after, ending at the
  // minimum in both.
  QTest::newRow("both: height, then width") << QSize(400, 300) << QSize(560, 640) << true;
  QTest::newRow("height equal to the minimum") << QSize(700, 640) << QSize(700, 640) << false;
}

void TestPlotWindow::minimumSizeIsHeld() {
  QFETCH(QSize, requested);
  QFETCH(QSize, held);
  QFETCH(bool, pointerMoves);
  OpenWindow w(twoRamps());
  QCOMPARE(w->screen()->geometry().size(), QSize(800, 800));
  w->move(40, 30);
  const QPoint pointer(123, 77);
  QCursor::setPos(pointer);
  // resize takes the client size, so the frame margins are subtracted to request the frame size of
  // the row.
  w->resize(requested - (w->frameGeometry().size() - w->size()));
  QTRY_COMPARE(w->frameGeometry().size(), held);
  const QPoint after = QCursor::pos();
  if (!pointerMoves) {
    QCOMPARE(after, pointer);
  } else if (requested.height() < 640) {
    QCOMPARE(after, QPoint(pointer.x(), w->frameGeometry().top() + 640));
  } else {
    QCOMPARE(after, QPoint(w->frameGeometry().left() + 560, pointer.y()));
  }
  // Laid out and drawn at the final size.
  QVERIFY(std::abs(w->frmgrafico()->height() - 0.8 * w->frameGeometry().height()) <= 1);
  QVERIFY(countPixels(w.plot()->image(), kLightBlue) > 0);
  QCOMPARE(w.plot()->image().size(), w.plot()->clientSize());
  QCOMPARE(w.boxes.seen.size(), 0);
}

void TestPlotWindow::minimisedWindowLaysNothingOut() {
  OpenWindow w(twoRamps());
  const QRect frame = w->frmgrafico()->geometry();
  w->setWindowState(Qt::WindowMinimized);
  QTRY_VERIFY(w->isMinimized());
  // A resize while minimised leaves the frame where it was.
  w->resize(w->width() + 40, w->height() + 40);
  QCOMPARE(w->frmgrafico()->geometry(), frame);
  // Restoring lays the window out at its new size and redraws.
  w->setWindowState(Qt::WindowNoState);
  QTRY_VERIFY(!w->isMinimized());
  QTRY_VERIFY(w->frmgrafico()->geometry() != frame);
  QVERIFY(std::abs(w->frmgrafico()->height() - 0.8 * w->frameGeometry().height()) <= 1);
  QCOMPARE(w.plot()->image().size(), w.plot()->clientSize());
  QVERIFY(countPixels(w.plot()->image(), kLightBlue) > 0);
}

void TestPlotWindow::cornersBeyondSinglePrecisionAreRefused() {
  OpenWindow w(twoRamps());
  PlotState& st = plotState();
  // ±1e39 is beyond the largest float, about 3.4e38.
  st.minescala = {-1e39, 0};
  st.maxescala = {1e39, 1};
  const QImage before = w.plot()->image();
  // The resize redraws with these corners, which brings the warning.
  w->resize(w->width() + 8, w->height());
  QTRY_VERIFY(!w.boxes.seen.isEmpty());
  QCOMPARE(w.boxes.seen[0].text, QString("El intervalo en el eje x tiende a infinito.\nElige otro intervalo"));
  QCOMPARE(w->leyescala(4)->text(), QString("1e+39"));  // the layout's general text stays
  // The refused corners never reach the picture box's scale.
  QVERIFY(std::isfinite(w.plot()->scaleWidth()));
  // A right click brings back the data.
  QTest::mouseClick(w.plot(), Qt::RightButton, {}, QPoint(20, 20));
  compareCorners(st.minescala, st.maxescala, {0, 0}, {10, 1});
  QVERIFY(countPixels(w.plot()->image(), kLightBlue) > 0);
}

}  // namespace zmt::plot

QTEST_MAIN(zmt::plot::TestPlotWindow)
#include "tst_plot_window.moc"
