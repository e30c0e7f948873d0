// Scale check, captions and number texts.

#include "plot/layout.h"
#include "plot/number_format.h"
#include "plot/scale_check.h"

#include <QtTest>

#include <limits>

namespace zmt::plot {

class TestScaleCheck : public QObject {
  Q_OBJECT

 private slots:
  // Makes the C locale the default before any test runs, so that formatFourDecimals and
  // coordinateTip called without a locale give point-separated text; localeDecimalSeparator passes
  // its German locale explicitly instead.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }
  void warnings_data();
  void warnings();
  void warningMessageEndsWithTheAdvice();
  void captionsOfAnAcceptedView();
  void fourDecimals_data();
  void fourDecimals();
  void localeDecimalSeparator();
  void coordinateTipText();
  void generalNumberCaptions();
  void layoutScaleLeavesUnusableExtents();
};

// Each row gives the view's two corners and the message scaleProblem must return, where an empty
// string stands for no problem; when both axes are zero the y message wins, so y is checked before
// x.
void TestScaleCheck::warnings_data() {
  QTest::addColumn<QPointF>("minimo");
  QTest::addColumn<QPointF>("maximo");
  QTest::addColumn<QString>("problem");  // empty: accepted
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  QTest::newRow("ordinary view") << QPointF(0.5, -0.1) << QPointF(10, 1) << QString();
  QTest::newRow("zero height") << QPointF(0, 1) << QPointF(10, 1) << "El intervalo en el eje y es cero.";
  QTest::newRow("zero width") << QPointF(2, 0) << QPointF(2, 1) << "El intervalo en el eje x es cero.";
  QTest::newRow("both zero: y reported") << QPointF(2, 1) << QPointF(2, 1) << "El intervalo en el eje y es cero.";
  // A width of exactly 1e8 is accepted and one just above it is refused, so the limit is
  // inclusive.
  QTest::newRow("exactly 1e8 wide") << QPointF(0, 0) << QPointF(1e8, 1) << QString();
  QTest::newRow("wider than 1e8") << QPointF(0, 0) << QPointF(1.00000001e8, 1)
                                  << "El intervalo en el eje x tiende a infinito.";
  QTest::newRow("taller than 1e8") << QPointF(0, -1e8) << QPointF(1, 1)
                                   << "El intervalo en el eje y tiende a infinito.";
  // The corners are swapped, giving a width of -10 and a height of -1, yet no problem is reported,
  // so only the size of each interval is checked, not its sign.
  QTest::newRow("reversed corners count by size") << QPointF(10, 1) << QPointF(0, 0) << QString();
  // Both corners are finite doubles, but they lie beyond the float range, so this gets the same
  // message as an infinite interval.
  QTest::newRow("x corners beyond single precision")
      << QPointF(1e39, 0) << QPointF(1e39 + 1e24, 1) << "El intervalo en el eje x tiende a infinito.";
  QTest::newRow("y corner infinite") << QPointF(0, -inf) << QPointF(1, 1)
                                     << "El intervalo en el eje y tiende a infinito.";
  // NaN corners get the "tiende a infinito" message too, not the zero-interval one.
  QTest::newRow("y corners not numbers") << QPointF(0, nan) << QPointF(1, nan)
                                         << "El intervalo en el eje y tiende a infinito.";
  QTest::newRow("both x corners infinite")
      << QPointF(inf, 0) << QPointF(inf, 1) << "El intervalo en el eje x tiende a infinito.";
}

void TestScaleCheck::warnings() {
  QFETCH(QPointF, minimo);
  QFETCH(QPointF, maximo);
  QFETCH(QString, problem);
  // value_or(QString()) turns an accepted view into an empty string, so one comparison covers both
  // outcomes.
  const auto result = scaleProblem({minimo.x(), minimo.y()}, {maximo.x(), maximo.y()});
  QCOMPARE(result.value_or(QString()), problem);
}

void TestScaleCheck::warningMessageEndsWithTheAdvice() {
  QCOMPARE(scaleWarningMessage("El intervalo en el eje y es cero."),
           QString("El intervalo en el eje y es cero.\rElige otro intervalo"));
  QCOMPARE(kEstiloCritico, 16);
  QCOMPARE(kTituloAdvertencia, QString("Advertencia"));
}

void TestScaleCheck::captionsOfAnAcceptedView() {
  // The captions come in the order y max, y min, x min, x max, each rounded to four decimals; for
  // example -0.00012 becomes -0.0001.
  const auto captions = scaleCaptions({0.5, -0.00012}, {10, 1234.56789});
  QCOMPARE(captions[0], QString("1234.5679"));  // y maximum
  QCOMPARE(captions[1], QString("-0.0001"));    // y minimum
  QCOMPARE(captions[2], QString("0.5000"));     // x minimum
  QCOMPARE(captions[3], QString("10.0000"));    // x maximum
  // left is the x minimum and top is the y maximum, all in float; width is 10 - 0.5 = 9.5, and
  // height is y minimum minus y maximum, so it is negative.
  const UserScale scale = userScaleFor({0.5, -0.00012}, {10, 1234.56789});
  QCOMPARE(scale.left, 0.5f);
  QCOMPARE(scale.top, 1234.56789f);
  QCOMPARE(scale.width, 9.5f);
  QCOMPARE(scale.height, float(-0.00012 - 1234.56789));
}

void TestScaleCheck::fourDecimals_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  QTest::newRow("zero") << 0.0 << "0.0000";
  QTest::newRow("one integer digit at least") << 0.25 << "0.2500";
  QTest::newRow("rounded") << 1.23456 << "1.2346";
  QTest::newRow("negative") << -0.031 << "-0.0310";
  // The value rounds to zero but keeps its minus sign.
  QTest::newRow("tiny negative keeps its sign") << -0.00001 << "-0.0000";
  QTest::newRow("no grouping") << 1234567.5 << "1234567.5000";
}

void TestScaleCheck::fourDecimals() {
  QFETCH(double, value);
  QFETCH(QString, text);
  QCOMPARE(formatFourDecimals(value), text);
}

void TestScaleCheck::localeDecimalSeparator() {
  // With the German locale the decimal separator is a comma, while coordinateTip still joins x and
  // y with a comma, giving "(1,2500,-0,0310)".
  const QLocale german(QLocale::German, QLocale::Germany);
  QCOMPARE(formatFourDecimals(-1234.5, german), QString("-1234,5000"));
  QCOMPARE(coordinateTip(1.25, -0.031, german), QString("(1,2500,-0,0310)"));
}

void TestScaleCheck::coordinateTipText() { QCOMPARE(coordinateTip(1.25, -0.031), QString("(1.2500,-0.0310)")); }

// The general form drops trailing zeros and keeps every significant digit, so 10 prints as "10"
// and 1234.56789 prints in full.
void TestScaleCheck::generalNumberCaptions() {
  const auto captions = generalScaleCaptions({0.5, -0.00012}, {10, 1234.56789});
  QCOMPARE(captions[0], QString("1234.56789"));
  QCOMPARE(captions[1], QString("-0.00012"));
  QCOMPARE(captions[2], QString("0.5"));
  QCOMPARE(captions[3], QString("10"));
}

// layoutScale returns optional extents; an empty one means the old setting is left unchanged.
void TestScaleCheck::layoutScaleLeavesUnusableExtents() {
  ScaleSettings s = layoutScale({0.5, 1}, {10, 1});
  QCOMPARE(*s.top, 1.0f);
  QCOMPARE(*s.left, 0.5f);
  QVERIFY(!s.height);  // zero height leaves the old one
  QCOMPARE(*s.width, 9.5f);

  // -1e39 lies outside the float range, so left and width are left empty, while height is still
  // set to 0 - 2 = -2.
  s = layoutScale({-1e39, 0}, {1, 2});
  QVERIFY(!s.left);
  QVERIFY(!s.width);
  QCOMPARE(*s.height, -2.0f);

  // Each corner fits in a float, but the width of 6e38 does not.
  s = layoutScale({-3e38, 0}, {3e38, 2});  // the width overflows single precision
  QVERIFY(!s.width);
}

}  // namespace zmt::plot

QTEST_GUILESS_MAIN(zmt::plot::TestScaleCheck)
#include "tst_scale_check.moc"
