// The scale map between data values and picture coordinates: both ways on
// either axis, lengths, a picture with no size, and each caller's rounding.

#include "plot/scale_map.h"

#include <QtTest>

#include <bit>
#include <cstdint>

namespace zmt::plot {

namespace {

// Bit for bit, so that a changed rounding or a lost sign of zero shows.
bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

QByteArray both(double a, double b) { return QByteArray::number(a, 'g', 17) + " vs " + QByteArray::number(b, 'g', 17); }

}  // namespace

class TestScaleMap : public QObject {
  Q_OBJECT

 private slots:
  void mapsBothWays_data();
  void mapsBothWays();
  void eachCallerKeepsItsRounding_data();
  void eachCallerKeepsItsRounding();
  void theTwoOrdersRoundDifferently();
  void pictureWithNoLengthPicksTheStart();
  void lengthsIgnoreTheStart();
};

void TestScaleMap::mapsBothWays_data() {
  QTest::addColumn<double>("start");
  QTest::addColumn<double>("span");
  QTest::addColumn<double>("length");
  QTest::addColumn<double>("value");
  QTest::addColumn<double>("picture");
  QTest::newRow("x axis inside") << 0.0 << 10.0 << 200.0 << 2.5 << 50.0;
  QTest::newRow("x axis at its start") << -3.0 << 8.0 << 160.0 << -3.0 << 0.0;
  QTest::newRow("x axis at its end") << -3.0 << 8.0 << 160.0 << 5.0 << 160.0;
  QTest::newRow("x axis beyond the picture") << 0.0 << 10.0 << 200.0 << -2.5 << -50.0;
  QTest::newRow("y axis runs downward") << 1.0 << -1.0 << 100.0 << 0.25 << 75.0;
  QTest::newRow("y axis at its top") << 1.0 << -1.0 << 100.0 << 1.0 << 0.0;
  QTest::newRow("y axis at its bottom") << 1.0 << -1.0 << 100.0 << 0.0 << 100.0;
}

void TestScaleMap::mapsBothWays() {
  QFETCH(double, start);
  QFETCH(double, span);
  QFETCH(double, length);
  QFETCH(double, value);
  QFETCH(double, picture);
  const ScaleMap map(start, span, length);
  QVERIFY2(map.toPicture(value) == picture, both(map.toPicture(value), picture));
  QVERIFY2(map.toPictureMultiplyingFirst(value) == picture, both(map.toPictureMultiplyingFirst(value), picture));
  QVERIFY2(map.toData(picture) == value, both(map.toData(picture), value));
}

void TestScaleMap::eachCallerKeepsItsRounding_data() {
  // Scales as the plot area holds them (single precision), sizes in pixels or twips.
  QTest::addColumn<float>("start");
  QTest::addColumn<float>("span");
  QTest::addColumn<int>("length");
  QTest::addColumn<double>("value");
  QTest::newRow("plain view") << 0.0f << 10.0f << 643 << 3.3;
  QTest::newRow("unround start") << 0.1f << 49.0f << 49 << 1.1;
  QTest::newRow("y axis") << 0.7f << -0.3f << 409 << 0.123456789;
  QTest::newRow("tiny values") << 1e-30f << 3e-29f << 9690 << 2.2e-30;
  QTest::newRow("twips") << -12.5f << 37.25f << 6720 << 811.0;
}

void TestScaleMap::eachCallerKeepsItsRounding() {
  QFETCH(float, start);
  QFETCH(float, span);
  QFETCH(int, length);
  QFETCH(double, value);
  const ScaleMap map(start, span, length);
  // Drawing on the plot area: divides by the span, then multiplies.
  const double drawn = (value - start) / span * length;
  QVERIFY2(same(map.toPicture(value), drawn), both(map.toPicture(value), drawn));
  // A legend on the chart picture: multiplies, then divides.
  const double legend = (value - start) * length / span;
  QVERIFY2(same(map.toPictureMultiplyingFirst(value), legend), both(map.toPictureMultiplyingFirst(value), legend));
  // A pointer position picked on the plot area.
  const double picked = start + drawn * span / length;
  QVERIFY2(same(map.toData(drawn), picked), both(map.toData(drawn), picked));
  // A grip offset of a dropped legend, and a marker's radius.
  const double grip = static_cast<double>(span) * 97 / length;
  QVERIFY2(same(map.lengthToData(97), grip), both(map.lengthToData(97), grip));
  const double radius = value / span * length;
  QVERIFY2(same(map.lengthToPicture(value), radius), both(map.lengthToPicture(value), radius));
}

void TestScaleMap::theTwoOrdersRoundDifferently() {
  // 1 / 49 * 49 is not 1 in double precision, 1 * 49 / 49 is: the map must
  // not fold the two orders into one factor.
  const ScaleMap map(0, 49, 49);
  QVERIFY(map.toPicture(1) < 1.0);
  QCOMPARE(map.toPictureMultiplyingFirst(1), 1.0);
}

void TestScaleMap::pictureWithNoLengthPicksTheStart() {
  const ScaleMap map(3, 10, 0);
  QCOMPARE(map.toData(5), 3.0);
  QCOMPARE(map.toData(0), 3.0);
}

void TestScaleMap::lengthsIgnoreTheStart() {
  const ScaleMap down(100, -4, 6720);
  QCOMPARE(down.lengthToData(672), -0.4);
  const ScaleMap across(-7, 10, 200);
  QCOMPARE(across.lengthToPicture(2.5), 50.0);
  QCOMPARE(across.lengthToData(50), 2.5);
}

}  // namespace zmt::plot

QTEST_GUILESS_MAIN(zmt::plot::TestScaleMap)
#include "tst_scale_map.moc"
