// Plot modes, normalisation and bounds.

#include "tests/desktop/plot/graph_fixture.h"
#include "plot/graph_reader.h"
#include "plot/series_modes.h"

#include <QtTest>

namespace zmt::plot {

namespace {

using Points = QList<QPointF>;

// A state holding the given series as read from a file.
PlotState stateWith(const QList<Points>& series) {
  // Fills only datosx and datosy, the arrays as read from a file, and gives every series zero
  // puntos; readers of puntos must call cargafunciones first, while calculanormas already gives
  // non-unit norms on this state, as the norm rows expect.
  PlotState state;
  state.nseries = static_cast<std::int16_t>(series.size());
  std::size_t i = 0;  // series and points count from 1
  for (const Points& points : series) {
    // The pre-increment puts the first series at index 1 and leaves index 0 unused.
    Serie& s = state.series[++i];
    s.visible = true;
    s.npuntos = static_cast<std::int16_t>(points.size());
    // kMaxPoints + 1 entries make index kMaxPoints usable when counting from 1.
    s.puntos.assign(kMaxPoints + 1, Punto{});
    std::size_t k = 0;
    for (const QPointF& point : points) {
      ++k;
      state.datosx[i][k] = point.x();
      state.datosy[i][k] = point.y();
    }
  }
  return state;
}

// Same layout from index 1, for functions such as buscaextremos that take a bare point vector;
// entries past the given points stay zero.
std::vector<Punto> toPuntos(const Points& points) {
  std::vector<Punto> puntos(kMaxPoints + 1);
  std::size_t k = 0;  // points count from 1
  for (const QPointF& point : points) puntos[++k] = {point.x(), point.y()};
  return puntos;
}

// Abscissas run from 1 to n, so a row can name a point by its x.
Points line(int n, const std::function<double(int)>& y) {
  Points points;
  for (int k = 1; k <= n; ++k) points.append(QPointF(k, y(k)));
  return points;
}

}  // namespace

class TestSeriesModes : public QObject {
  Q_OBJECT

 private slots:
  void normalisation_data();
  void normalisation();
  void distributionsScaleSeriesOneAndTwoOnly();
  void switchingBackRestoresThePointsAsRead();
  void seriesUseTheirOwnPointCounts();
  void bounds_data();
  void bounds();
  void dataCornersComeFromSeriesOneAndTwo();
  void oneSeriesFileIgnoresAnEarlierSeriesTwo();
};

void TestSeriesModes::normalisation_data() {
  QTest::addColumn<Points>("points");
  QTest::addColumn<double>("norma");
  // Trapezoid of x² y²: (1·1 + 4·1)·0.5 = 2.5.
  QTest::newRow("two points") << Points{{1, 1}, {2, 1}} << 1 / 2.5;
  // (0 + 1)·0.5 + (1 + 16)·0.5 = 9.
  QTest::newRow("three points") << Points{{0, 3}, {1, 1}, {2, 2}} << 1 / 9.0;
  // The last three rows give an integral of zero or below: the decreasing pair gives (4·1 +
  // 1·1)·0.5·(1 − 2) = −2.5, one point gives no interval. In each case the norm stays 1 instead of
  // becoming the reciprocal.
  QTest::newRow("all zero") << Points{{1, 0}, {2, 0}, {3, 0}} << 1.0;
  QTest::newRow("decreasing abscissas") << Points{{2, 1}, {1, 1}} << 1.0;
  QTest::newRow("one point") << Points{{1, 5}} << 1.0;
}

void TestSeriesModes::normalisation() {
  QFETCH(Points, points);
  QFETCH(double, norma);
  // The same points go into series 1 and 2, so both norms are checked against one expected value.
  PlotState state = stateWith({points, points});
  calculanormas(state);
  QCOMPARE(state.normas[1], norma);
  QCOMPARE(state.normas[2], norma);
}

void TestSeriesModes::distributionsScaleSeriesOneAndTwoOnly() {
  const Points given{{1, 1}, {2, 1}};
  const Points fitted{{1, 2}, {2, 2}, {3, 0}};
  const Points zeroLine{{1, 0.5}, {2, 0.5}};
  PlotState state = stateWith({given, fitted, zeroLine});
  calculanormas(state);
  cargafunciones(state);
  cargadistribuciones(state);
  // Each distribution value is x²·y²·norma: at x = 2, y = 1 this is 4·0.4 = 1.6 for series 1; for
  // series 2 at x = 1, y = 2 it is 4/18, its norm being 1/18.
  QCOMPARE(state.series[1].puntos[2].y, 4.0 * state.normas[1]);
  QCOMPARE(state.series[2].puntos[1].y, 4.0 * state.normas[2]);
  // A zero ordinate stays zero and the abscissa is kept, so only y is scaled.
  QCOMPARE(state.series[2].puntos[3].y, 0.0);
  QCOMPARE(state.series[2].puntos[3].x, 3.0);
  // Integral of each distribution is 1.
  QCOMPARE((state.series[1].puntos[1].y + state.series[1].puntos[2].y) * 0.5, 1.0);
  // Series 3 keeps its function values.
  QCOMPARE(state.series[3].puntos[1].y, 0.5);
}

void TestSeriesModes::switchingBackRestoresThePointsAsRead() {
  PlotState state;
  readGraphContent(state, programGraphFile(Program::HARM, 120));
  calculanormas(state);
  cargafunciones(state);
  // The copy taken after cargafunciones is the reference for the restore check.
  const PlotState asRead = state;
  cargadistribuciones(state);
  // Point 10 must change first, or the restore check below could pass without any switching.
  QVERIFY(state.series[1].puntos[10].y != asRead.series[1].puntos[10].y);
  // A second cargafunciones must give back the values as read, in all three series.
  cargafunciones(state);
  for (std::size_t i = 1; i <= 3; ++i)
    for (std::size_t k = 1; k <= 120; ++k) {
      QCOMPARE(state.series[i].puntos[k].x, asRead.series[i].puntos[k].x);
      QCOMPARE(state.series[i].puntos[k].y, asRead.series[i].puntos[k].y);
    }
}

void TestSeriesModes::seriesUseTheirOwnPointCounts() {
  // Series 1 has 300 points and series 2 has 200; x staying 0 at point 201 of series 2 shows each
  // series copies only up to its own npuntos.
  PlotState state = stateWith({line(300, [](int k) { return k; }), line(200, [](int k) { return -k; })});
  cargafunciones(state);
  QCOMPARE(state.series[1].puntos[300].x, 300.0);
  QCOMPARE(state.series[2].puntos[200].y, -200.0);
  QCOMPARE(state.series[2].puntos[201].x, 0.0);
}

void TestSeriesModes::bounds_data() {
  QTest::addColumn<Points>("points");
  QTest::addColumn<int>("npuntos");
  QTest::addColumn<QPointF>("minimo");
  QTest::addColumn<QPointF>("maximo");
  // The first three rows differ in where ordinates near zero begin and whether a nonzero one
  // follows; the expected right edge in x is given in each row's name. The y bounds span every
  // point counted by npuntos.
  QTest::newRow("zero from point 6: right edge x_9")
      << line(10, [](int k) { return k < 6 ? double(k) : 0.0; }) << 10 << QPointF(1, 0) << QPointF(9, 5);
  QTest::newRow("near zero at 3 to 8, then 1 at 9: right edge x_9")
      << line(10, [](int k) { return k == 9 ? 1.0 : (k >= 3 ? 5e-8 : 2.0); }) << 9 << QPointF(1, 5e-8) << QPointF(9, 2);
  QTest::newRow("near zero at 3 to 10, then 1 at 11: right edge grows again")
      << line(12, [](int k) { return k >= 11 ? 1.0 : (k >= 3 ? -5e-8 : 2.0); }) << 12 << QPointF(1, -5e-8)
      << QPointF(12, 2);
  // The corners come from the values, not from the first and last positions.
  QTest::newRow("negative values, unordered x")
      << Points{{3, -1}, {1, 2}, {5, -4}, {2, 0.5}} << 4 << QPointF(1, -4) << QPointF(5, 2);
  // With npuntos 0 no point is scanned and both corners keep point 1.
  QTest::newRow("no points: both corners point 1") << Points{{4, 7}} << 0 << QPointF(4, 7) << QPointF(4, 7);
}

void TestSeriesModes::bounds() {
  QFETCH(Points, points);
  QFETCH(int, npuntos);
  QFETCH(QPointF, minimo);
  QFETCH(QPointF, maximo);
  // buscaextremos writes both corners into these.
  Punto lo, hi;
  buscaextremos(npuntos, toPuntos(points), lo, hi);
  QCOMPARE(lo.x, minimo.x());
  QCOMPARE(lo.y, minimo.y());
  QCOMPARE(hi.x, maximo.x());
  QCOMPARE(hi.y, maximo.y());
}

void TestSeriesModes::dataCornersComeFromSeriesOneAndTwo() {
  // Series 3's far points (−9, −9) and (99, 99) must not widen the corners.
  PlotState state = stateWith({Points{{1, 0.5}, {4, 1}}, Points{{0.5, -0.2}, {3, 0.7}}, Points{{-9, -9}, {99, 99}}});
  cargafunciones(state);
  // A stale scale corner of (7, 7) shows actualizaExtremos replaces the scale corners with the
  // data corners.
  state.minescala = {7, 7};
  actualizaExtremos(state);
  QCOMPARE(state.mindatos.x, 0.5);
  QCOMPARE(state.mindatos.y, -0.2);
  QCOMPARE(state.maxdatos.x, 4.0);
  QCOMPARE(state.maxdatos.y, 1.0);
  QCOMPARE(state.minescala.x, state.mindatos.x);
  QCOMPARE(state.maxescala.y, state.maxdatos.y);
}

void TestSeriesModes::oneSeriesFileIgnoresAnEarlierSeriesTwo() {
  PlotState state = stateWith({Points{{1, 0.5}, {4, 1}}, Points{{-5, -5}, {30, 30}}});
  state.nseries = 1;  // a scan file read after a two-series file
  cargafunciones(state);
  // Refills series 2 after cargafunciones, so it holds the earlier file's points whatever
  // cargafunciones does with series past nseries.
  state.series[2].puntos = toPuntos(Points{{-5, -5}, {30, 30}});
  calculanormas(state);
  cargadistribuciones(state);
  // With nseries 1, cargadistribuciones leaves series 2 unscaled.
  QCOMPARE(state.series[2].puntos[2].y, 30.0);
  actualizaExtremos(state);
  // The x corners ignore series 2's range of −5 to 30.
  QCOMPARE(state.mindatos.x, 1.0);
  QCOMPARE(state.maxdatos.x, 4.0);
}

}  // namespace zmt::plot

QTEST_GUILESS_MAIN(zmt::plot::TestSeriesModes)
#include "tst_series_modes.moc"
