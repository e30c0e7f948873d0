// The natural cubic spline of dibujaspline.

#include "plot/spline.h"

#include <QtTest>

#include <cmath>

namespace zmt::plot {

namespace {

using Points = QList<QPointF>;

// Points go in from index 1; the rest of the kMaxPoints + 1 entries stay zero.
std::vector<Punto> toPuntos(const Points& points) {
  std::vector<Punto> puntos(kMaxPoints + 1);
  std::size_t k = 0;  // points count from 1
  for (const QPointF& point : points) puntos[++k] = {point.x(), point.y()};
  return puntos;
}

}  // namespace

class TestSpline : public QObject {
  Q_OBJECT

 private slots:
  void straightThroughCollinearPoints_data();
  void straightThroughCollinearPoints();
  void naturalSplineThroughThreePoints();
  void curvePassesThroughEveryPoint();
  void setUpFailures_data();
  void setUpFailures();
  void twoEqualAbscissasOfTwoPoints();
  void stepsAccumulateAndKeepTheLastGoodOrdinate();
};

void TestSpline::straightThroughCollinearPoints_data() {
  QTest::addColumn<Points>("points");
  QTest::newRow("2 points") << Points{{1, 1}, {3, 5}};
  QTest::newRow("3 collinear points") << Points{{0, -1}, {0.5, 0}, {2, 3}};
  QTest::newRow("5 collinear points") << Points{{0, 1}, {1, 3}, {1.5, 4}, {4, 9}, {4.1, 9.2}};
}

// For collinear points the natural spline is the line itself: b equals the slope and c and d
// vanish on every interval.
void TestSpline::straightThroughCollinearPoints() {
  QFETCH(Points, points);
  const int n = static_cast<int>(points.size());
  const auto puntos = toPuntos(points);
  const SplineCoefficients s = splineCoefficients(n, puntos);
  QVERIFY(s.solved);
  // Any two points give the slope, since every row is collinear.
  const double slope = (points[1].y() - points[0].y()) / (points[1].x() - points[0].x());
  for (int i = 1; i < n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    QVERIFY(std::fabs(s.b[at] - slope) < 1e-12);
    QVERIFY(std::fabs(s.c[at]) < 1e-12);
    QVERIFY(std::fabs(s.d[at]) < 1e-12);
    // splineIntervalPoints takes y by reference and carries it from one call to the next.
    double y = 0;
    for (const Punto& p : splineIntervalPoints(puntos, s, i, y))
      QVERIFY(std::fabs(p.y - (points[0].y() + slope * (p.x - points[0].x()))) < 1e-9);
  }
}

void TestSpline::naturalSplineThroughThreePoints() {
  // (0,0), (1,1), (2,0): S1(t) = 1.5 t − 0.5 t³, S2 mirrors it.
  const auto puntos = toPuntos({{0, 0}, {1, 1}, {2, 0}});
  const SplineCoefficients s = splineCoefficients(3, puntos);
  QVERIFY(s.solved);
  QCOMPARE(s.b[1], 1.5);
  QCOMPARE(s.c[1], 0.0);
  QCOMPARE(s.d[1], -0.5);
  // c holds half the second derivative: S1'' at t = 1 is −3, so c[2] = −1.5, and b[2] = S1'(1) =
  // 1.5 − 1.5 = 0.
  QCOMPARE(s.c[2], -1.5);
  QCOMPARE(s.b[2], 0.0);
  QCOMPARE(s.d[2], 0.5);
  // c has an entry at index n for the natural end condition, zero here.
  QCOMPARE(s.c[3], 0.0);
}

void TestSpline::curvePassesThroughEveryPoint() {
  Points points;
  // 40 samples of x·e^(−x), 0.25 apart.
  for (int k = 0; k < 40; ++k) points.append(QPointF(0.25 * k, std::exp(-0.25 * k) * 0.25 * k));
  const auto puntos = toPuntos(points);
  const SplineCoefficients s = splineCoefficients(static_cast<int>(points.size()), puntos);
  QVERIFY(s.solved);
  double y = 0;
  for (int i = 1; i < points.size(); ++i) {
    // Each interval yields kSplineSteps points ending at its right point, so the curve meets every
    // given point to within 1e-12.
    const auto ends = splineIntervalPoints(puntos, s, i, y);
    QCOMPARE(int(ends.size()), kSplineSteps);
    QVERIFY(std::fabs(ends.back().x - points[i].x()) < 1e-12);
    QVERIFY(std::fabs(ends.back().y - points[i].y()) < 1e-12);
  }
}

void TestSpline::setUpFailures_data() {
  QTest::addColumn<Points>("points");
  QTest::addColumn<int>("n");
  QTest::addColumn<bool>("solved");
  // A count of zero or below fails, one point succeeds with nothing to interpolate, and a repeated
  // abscissa among three or more points fails wherever it stands. The count decides, not the list
  // size, as the negative row shows.
  QTest::newRow("no points") << Points{} << 0 << false;
  QTest::newRow("negative count") << Points{{1, 1}} << -3 << false;
  QTest::newRow("one point: only its marker") << Points{{1, 1}} << 1 << true;
  QTest::newRow("equal abscissas at the start") << Points{{1, 1}, {1, 2}, {3, 0}} << 3 << false;
  QTest::newRow("equal abscissas in the middle") << Points{{0, 1}, {1, 2}, {1, 0}, {2, 1}} << 4 << false;
  QTest::newRow("equal abscissas at the end") << Points{{0, 1}, {1, 2}, {2, 0}, {2, 1}} << 4 << false;
}

void TestSpline::setUpFailures() {
  QFETCH(Points, points);
  QFETCH(int, n);
  QFETCH(bool, solved);
  QCOMPARE(splineCoefficients(n, toPuntos(points)).solved, solved);
}

void TestSpline::twoEqualAbscissasOfTwoPoints() {
  // The set-up has no division with two points; the failing coefficients stay 0.
  const auto puntos = toPuntos({{2, 1}, {2, 5}});
  const SplineCoefficients s = splineCoefficients(2, puntos);
  QVERIFY(s.solved);
  // b and d stay zero, so the interval ends at (2, 1), the first ordinate, not at (2, 5).
  QCOMPARE(s.b[1], 0.0);
  QCOMPARE(s.d[1], 0.0);
  double y = 0;
  const auto ends = splineIntervalPoints(puntos, s, 1, y);
  QCOMPARE(ends.back().x, 2.0);
  QCOMPARE(ends.back().y, 1.0);
}

void TestSpline::stepsAccumulateAndKeepTheLastGoodOrdinate() {
  const auto puntos = toPuntos({{0, 0}, {0.3, 0.3}});
  SplineCoefficients s = splineCoefficients(2, puntos);
  double y = 0;
  auto ends = splineIntervalPoints(puntos, s, 1, y);
  double x = 0;
  // x advances by a hundredth of the 0.3 width, added once per step, so the expected end is built
  // the same way and can differ from 0.3 in its last bits.
  for (int n = 0; n < kSplineSteps; ++n) x += 0.3 / 100;
  QCOMPARE(ends.back().x, x);  // repeated addition, not i·step

  // An infinite d makes the cubic non-finite; the points then take the carried ordinate 7, and y
  // is left unchanged.
  s.d[1] = std::numeric_limits<double>::infinity();  // a value that cannot be formed
  y = 7;
  ends = splineIntervalPoints(puntos, s, 1, y);
  QCOMPARE(ends.front().y, 7.0);
  QCOMPARE(y, 7.0);
}

}  // namespace zmt::plot

QTEST_GUILESS_MAIN(zmt::plot::TestSpline)
#include "tst_spline.moc"
