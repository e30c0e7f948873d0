// Zoom corners, legend places, legend drops and the palette.

#include "plot/mouse_zoom.h"
#include "plot/palette.h"

#include <QtTest>

#include <cmath>
#include <optional>

namespace zmt::plot {

// Checks the window-free helpers behind mouse zoom, legend placement and drawing colours: corner
// ordering and the area test, automatic and stored legend places, the drop arithmetic from twips
// to data units, grip rounding, palette indices and pen styles.
class TestLegendZoom : public QObject {
  Q_OBJECT

 private slots:
  void zoomCorners_data();
  void zoomCorners();
  void legendPlaces_data();
  void legendPlaces();
  void dropPutsTheGripUnderThePointer();
  void gripRoundsHalfToEven();
  void palette_data();
  void palette();
  void penStyles();
};

void TestLegendZoom::zoomCorners_data() {
  QTest::addColumn<QPointF>("press");
  QTest::addColumn<QPointF>("release");
  QTest::addColumn<QRectF>("view");  // left, bottom, width, height
  QTest::addColumn<bool>("hasArea");
  // Whatever the order of press and release, lo ends at the minimum and hi at the maximum of each
  // coordinate.
  QTest::newRow("lower-left to upper-right") << QPointF(1, 2) << QPointF(3, 5) << QRectF(1, 2, 2, 3) << true;
  QTest::newRow("upper-right to lower-left") << QPointF(3, 5) << QPointF(1, 2) << QRectF(1, 2, 2, 3) << true;
  QTest::newRow("upper-left to lower-right") << QPointF(1, 5) << QPointF(3, 2) << QRectF(1, 2, 2, 3) << true;
  // A box lacking either width or height has no area, even when the other side is non-zero.
  QTest::newRow("click without movement") << QPointF(1, 2) << QPointF(1, 2) << QRectF(1, 2, 0, 0) << false;
  QTest::newRow("zero height") << QPointF(1, 2) << QPointF(4, 2) << QRectF(1, 2, 3, 0) << false;
  QTest::newRow("zero width") << QPointF(1, 5) << QPointF(1, 2) << QRectF(1, 2, 0, 3) << false;
  // Width is measured in the user coordinates the mouse events report, not in
  // pixels: one single-precision step apart is a box.
  const double nextAfterOne = std::nextafter(1.0f, 2.0f);
  // The area test is exact: a width of one float step above 1, about 1.2e-7, still counts as a
  // box.
  QTest::newRow("one single-precision step wide")
      << QPointF(1, 2) << QPointF(nextAfterOne, 5) << QRectF(1, 2, nextAfterOne - 1, 3) << true;
}

void TestLegendZoom::zoomCorners() {
  QFETCH(QPointF, press);
  QFETCH(QPointF, release);
  QFETCH(QRectF, view);
  QFETCH(bool, hasArea);
  Punto lo{press.x(), press.y()};
  // 99 is a placeholder that orderZoomCorners must overwrite with the larger corner.
  Punto hi{99, 99};
  orderZoomCorners(lo, hi, release.x(), release.y());
  QCOMPARE(lo.x, view.left());
  // view.top() holds the bottom here, as the column comment says.
  QCOMPARE(lo.y, view.top());
  QCOMPARE(hi.x, view.left() + view.width());
  QCOMPARE(hi.y, view.top() + view.height());
  QCOMPARE(viewHasArea(lo, hi), hasArea);

  // A box without area leaves no view to zoom to; a box zooms to its corners.
  const std::optional<ZoomView> zoom = zoomBoxView({press.x(), press.y()}, release.x(), release.y());
  QCOMPARE(zoom.has_value(), hasArea);
  if (!zoom) return;
  QCOMPARE(zoom->minescala.x, lo.x);
  QCOMPARE(zoom->minescala.y, lo.y);
  QCOMPARE(zoom->maxescala.x, hi.x);
  QCOMPARE(zoom->maxescala.y, hi.y);
}

void TestLegendZoom::legendPlaces_data() {
  QTest::addColumn<QPointF>("legend");
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("visible");
  QTest::addColumn<QPointF>("corner");
  // View's lower-left corner (0.5, -0.2); a label 0.1 high in data units.
  QTest::newRow("automatic, series 1") << QPointF(-1, -1) << 1 << true << QPointF(0.5, -0.1);
  QTest::newRow("automatic, series 2 above it") << QPointF(-1, -1) << 2 << true << QPointF(0.5, 0.0);
  QTest::newRow("automatic, series 3 above that") << QPointF(-1, -1) << 3 << true << QPointF(0.5, 0.1);
  QTest::newRow("hidden at 0, 0") << QPointF(0, 0) << 1 << false << QPointF(0, 0);
  QTest::newRow("dropped at a data position") << QPointF(3.25, 0.7) << 2 << true << QPointF(3.25, 0.7);
  // Only both coordinates at -1 mean automatic and only both at 0 mean hidden; a single one is
  // taken as a data position.
  QTest::newRow("only one coordinate -1") << QPointF(-1, 0) << 1 << true << QPointF(-1, 0);
  QTest::newRow("only one coordinate 0") << QPointF(0, -1) << 1 << true << QPointF(0, -1);
}

void TestLegendZoom::legendPlaces() {
  QFETCH(QPointF, legend);
  QFETCH(int, index);
  QFETCH(bool, visible);
  QFETCH(QPointF, corner);
  Serie s;
  s.leyendax = legend.x();
  s.leyenday = legend.y();
  const LegendPlacement place = colocaleyenda(s, index, {0.5, -0.2}, 0.1);
  QCOMPARE(place.visible, visible);
  if (!visible) return;
  // qFuzzyCompare cannot compare against 0, so both sides are shifted by 1; the 0.0 corner of
  // series 2 needs that.
  QVERIFY(qFuzzyCompare(1 + place.left, 1 + corner.x()));
  QVERIFY(qFuzzyCompare(1 + place.top, 1 + corner.y()));
}

void TestLegendZoom::dropPutsTheGripUnderThePointer() {
  // View 10 wide and 4 high on a plot area of 9690 × 6720 twips; gripped a
  // tenth of the width right and a tenth of the height down inside the label.
  const Punto corner = legendDropCorner(5, 2, ScaleMap(0, 10, 9690), ScaleMap(0, -4, 6720), 969, 672);
  // In x, 969 of 9690 twips is a tenth of 10 units, so the corner lies 1 left of the pointer: 5 −
  // 1 = 4. The y map runs from 0 to −4, so the 672 twips down, again a tenth, put the top 0.4
  // above the pointer: 2 + 0.4.
  QCOMPARE(corner.x, 4.0);
  QCOMPARE(corner.y, 2.4);
}

void TestLegendZoom::gripRoundsHalfToEven() {
  // Exact halves go to the nearest even integer: 22.5 → 22, 23.5 → 24, −7.5 → −8; other values
  // round to nearest.
  QCOMPARE(gripCoordinate(22.5), 22);
  QCOMPARE(gripCoordinate(23.5), 24);
  QCOMPARE(gripCoordinate(-7.5), -8);
  QCOMPARE(gripCoordinate(105.2), 105);
}

void TestLegendZoom::palette_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QList<int>>("colour");
  QTest::newRow("0 black") << 0 << QList<int>{0, 0, 0};
  QTest::newRow("1 blue") << 1 << QList<int>{0, 0, 128};
  QTest::newRow("2 green") << 2 << QList<int>{0, 128, 0};
  // The rows pair 1 with 9, 4 with 12 and 6 with 14, where 128 becomes 255.
  QTest::newRow("4 red") << 4 << QList<int>{128, 0, 0};
  QTest::newRow("6 dark yellow") << 6 << QList<int>{128, 128, 0};
  // 7 is the 192 grey and 8 the darker 128 grey.
  QTest::newRow("7 light grey") << 7 << QList<int>{192, 192, 192};
  QTest::newRow("8 grey") << 8 << QList<int>{128, 128, 128};
  QTest::newRow("9 light blue") << 9 << QList<int>{0, 0, 255};
  QTest::newRow("12 light red") << 12 << QList<int>{255, 0, 0};
  QTest::newRow("14 yellow") << 14 << QList<int>{255, 255, 0};
  QTest::newRow("15 white") << 15 << QList<int>{255, 255, 255};
}

void TestLegendZoom::palette() {
  QFETCH(int, index);
  QFETCH(QList<int>, colour);
  const Rgb rgb = paletteColour(index);
  QCOMPARE((QList<int>{rgb.red, rgb.green, rgb.blue}), colour);
}

void TestLegendZoom::penStyles() {
  QCOMPARE(penStyle(0), PenStyle::Solid);
  QCOMPARE(penStyle(2), PenStyle::Dot);
  QCOMPARE(penStyle(5), PenStyle::Invisible);
  QCOMPARE(penStyle(6), PenStyle::InsideSolid);
  // Indices past the last style, and negative ones, fall back to Solid.
  QCOMPARE(penStyle(7), PenStyle::Solid);
  QCOMPARE(penStyle(-1), PenStyle::Solid);
}

}  // namespace zmt::plot

QTEST_GUILESS_MAIN(zmt::plot::TestLegendZoom)
#include "tst_legend_zoom.moc"
