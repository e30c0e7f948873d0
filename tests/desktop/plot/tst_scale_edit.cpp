// Scale editing without a window: the typing filter, the reading of a
// number from a text, and the leave check of the four boxes.

#include "plot/scale_edit.h"

#include <QtTest>

// Registers Kind as a metatype so that QTest::addColumn<Kind> and QFETCH can carry it.
Q_DECLARE_METATYPE(zmt::plot::ScaleEditOutcome::Kind)

namespace zmt::plot {

namespace {

// The refusal expected for the y boxes, 1 and 2.
const QString kY = QStringLiteral("El valor de Y máxima debe ser mayor que Y mínima");
// The refusal expected for the x boxes, 3 and 4.
const QString kX = QStringLiteral("El valor de X máximo debe ser mayor que X mínimo");

// The row name "C" selects QLocale::c(); any other name, such as "de_DE", goes to QLocale's name
// constructor.
QLocale localeNamed(const QString& name) { return name == "C" ? QLocale::c() : QLocale(name); }

}  // namespace

class TestScaleEdit : public QObject {
  Q_OBJECT

 private slots:
  void readsAsNumber_data();
  void readsAsNumber();
  void typingFilterAllowsTheStartOfANumber_data();
  void typingFilterAllowsTheStartOfANumber();
  void leadingNumber_data();
  void leadingNumber();
  void leaveCheck_data();
  void leaveCheck();
  void editedCorners();
};

// readsAsNumber accepts a whole text only: optional blanks around it, at most one sign, digits
// with a point on either side, and an exponent only when digits follow it. The decimal separator
// comes from the locale, so "1,5" is refused in C and "1.5" is refused in German.
void TestScaleEdit::readsAsNumber_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("number");
  QTest::newRow("digits") << "C"
                          << "12" << true;
  QTest::newRow("negative") << "C"
                            << "-12.5" << true;
  QTest::newRow("explicit plus") << "C"
                                 << "+3" << true;
  QTest::newRow("blanks around") << "C"
                                 << "  7.25 " << true;
  QTest::newRow("trailing point") << "C"
                                  << "1." << true;
  QTest::newRow("leading point") << "C"
                                 << ".5" << true;
  QTest::newRow("exponent") << "C"
                            << "1.5E-3" << true;
  QTest::newRow("lower-case exponent with sign") << "C"
                                                 << "2e+10" << true;
  QTest::newRow("caption text") << "C"
                                << "1234.5679" << true;
  QTest::newRow("general caption text") << "C"
                                        << "1e+39" << true;
  // Anything after the digits makes the whole text fail here, while leadingNumber would stop at it
  // and keep the 12.
  QTest::newRow("letter after digits") << "C"
                                       << "12a" << false;
  QTest::newRow("lone point") << "C"
                              << "." << false;
  QTest::newRow("exponent letter without digits") << "C"
                                                  << "1e" << false;
  QTest::newRow("exponent sign without digits") << "C"
                                                << "1e-" << false;
  QTest::newRow("empty") << "C"
                         << "" << false;
  QTest::newRow("lone minus") << "C"
                              << "-" << false;
  QTest::newRow("blank inside") << "C"
                                << "1 2" << false;
  QTest::newRow("two signs") << "C"
                             << "--1" << false;
  QTest::newRow("two points") << "C"
                              << "1.2.3" << false;
  // The syntax is valid, but the value overflows a double, so it is refused.
  QTest::newRow("beyond the double range") << "C"
                                           << "1e999" << false;
  QTest::newRow("comma in the C locale") << "C"
                                         << "1,5" << false;
  QTest::newRow("comma in German") << "de_DE"
                                   << "1,5" << true;
  QTest::newRow("point in German") << "de_DE"
                                   << "1.5" << false;
  QTest::newRow("German caption text") << "de_DE"
                                       << "-0,1235" << true;
}

void TestScaleEdit::readsAsNumber() {
  QFETCH(QString, locale);
  QFETCH(QString, text);
  QFETCH(bool, number);
  QCOMPARE(zmt::plot::readsAsNumber(text, localeNamed(locale)), number);
}

// The typing filter keeps the empty text and a lone "-" as starts of a number, but it refuses "+"
// alone and "-.", even though readsAsNumber accepts "+3" and ".5".
void TestScaleEdit::typingFilterAllowsTheStartOfANumber_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("kept");
  QTest::newRow("empty") << "" << true;
  QTest::newRow("minus") << "-" << true;
  QTest::newRow("number") << "-0.5" << true;
  QTest::newRow("plus alone") << "+" << false;
  QTest::newRow("minus point") << "-." << false;
  QTest::newRow("letters") << "abc" << false;
}

void TestScaleEdit::typingFilterAllowsTheStartOfANumber() {
  QFETCH(QString, text);
  QFETCH(bool, kept);
  QCOMPARE(typingFilterKeeps(text, QLocale::c()), kept);
}

// leadingNumber reads the longest number at the start and ignores the rest, giving 0 when there is
// none: "12abc" gives 12, "1e" gives 1 because the bare exponent letter is dropped, and "1,5" in C
// gives 1.
void TestScaleEdit::leadingNumber_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("value");
  QTest::newRow("whole number") << "C"
                                << "1234.5679" << 1234.5679;
  QTest::newRow("negative") << "C"
                            << "-0.1235" << -0.1235;
  QTest::newRow("text after the number") << "C"
                                         << "12abc" << 12.0;
  QTest::newRow("no number") << "C"
                             << "abc" << 0.0;
  QTest::newRow("empty") << "C"
                         << "" << 0.0;
  QTest::newRow("lone minus") << "C"
                              << "-" << 0.0;
  QTest::newRow("leading blanks") << "C"
                                  << "  7.5" << 7.5;
  QTest::newRow("exponent") << "C"
                            << "2.5e-1" << 0.25;
  QTest::newRow("exponent letter without digits") << "C"
                                                  << "1e" << 1.0;
  QTest::newRow("general caption text") << "C"
                                        << "1e+39" << 1e39;
  QTest::newRow("comma ends the number in C") << "C"
                                              << "1,5" << 1.0;
  QTest::newRow("German comma") << "de_DE"
                                << "0,1235" << 0.1235;
  QTest::newRow("German caption") << "de_DE"
                                  << "-10,0000" << -10.0;
}

void TestScaleEdit::leadingNumber() {
  QFETCH(QString, locale);
  QFETCH(QString, text);
  QFETCH(double, value);
  QCOMPARE(zmt::plot::leadingNumber(text, localeNamed(locale)), value);
}

// The columns are the box index (1 y max, 2 y min, 3 x min, 4 x max), the typed text, the opposite
// caption's text, and the expected kind, message and value. Refused and pending rows expect a
// value of 0, and accepted rows expect an empty message.
void TestScaleEdit::leaveCheck_data() {
  using Kind = ScaleEditOutcome::Kind;
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("opposite");
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<QString>("message");
  QTest::addColumn<double>("value");
  // Boxes 1 and 4 hold maxima and must be above their opposite, while boxes 2 and 3 hold minima
  // and must be below it; an equal value is refused in every box.
  QTest::newRow("y maximum above the minimum") << 1 << "5"
                                               << "0.0000" << Kind::Accepted << "" << 5.0;
  QTest::newRow("y maximum below the minimum") << 1 << "-1"
                                               << "0.0000" << Kind::Refused << kY << 0.0;
  QTest::newRow("y maximum equal to the minimum") << 1 << "0"
                                                  << "0.0000" << Kind::Refused << kY << 0.0;
  QTest::newRow("y minimum below the maximum") << 2 << "-0.5"
                                               << "1.0000" << Kind::Accepted << "" << -0.5;
  QTest::newRow("y minimum equal to the maximum") << 2 << "1"
                                                  << "1.0000" << Kind::Refused << kY << 0.0;
  QTest::newRow("x minimum below the maximum") << 3 << "2"
                                               << "10.0000" << Kind::Accepted << "" << 2.0;
  QTest::newRow("x minimum equal to the maximum") << 3 << "10"
                                                  << "10.0000" << Kind::Refused << kX << 0.0;
  QTest::newRow("x minimum above the maximum") << 3 << "11"
                                               << "10.0000" << Kind::Refused << kX << 0.0;
  QTest::newRow("x maximum above the minimum") << 4 << "6"
                                               << "0.5000" << Kind::Accepted << "" << 6.0;
  QTest::newRow("x maximum below the minimum") << 4 << "0.25"
                                               << "0.5000" << Kind::Refused << kX << 0.0;
  // The caption's rounded text counts, not the corner behind it.
  QTest::newRow("above the shown 0.1235") << 1 << "0.1236"
                                          << "0.1235" << Kind::Accepted << "" << 0.1236;
  // The opposite's text is "0.1235", so typing the same text is refused even when the corner
  // behind that caption is larger.
  QTest::newRow("equal to the shown 0.1235") << 1 << "0.1235"
                                             << "0.1235" << Kind::Refused << kY << 0.0;
  // The leave check reads a leading number, skipping the leading blank and the trailing "x", so "
  // 7e1x" gives 70 even though readsAsNumber refuses it.
  QTest::newRow("blanks and text after the number") << 4 << " 7e1x"
                                                    << "0.0000" << Kind::Accepted << "" << 70.0;
  // 1e39 is accepted here, because the leave check compares only against the opposite caption and
  // does not apply the single-precision limit of scaleProblem.
  QTest::newRow("beyond single precision") << 1 << "1e39"
                                           << "0.0000" << Kind::Accepted << "" << 1e39;
  // In every box, an empty text or a lone minus gives Pending with no message and a value of 0,
  // not a refusal.
  for (int index = 1; index <= 4; ++index) {
    QTest::addRow("empty box %d", index) << index << ""
                                         << "0.0000" << Kind::Pending << "" << 0.0;
    QTest::addRow("minus in box %d", index) << index << "-"
                                            << "0.0000" << Kind::Pending << "" << 0.0;
  }
}

void TestScaleEdit::leaveCheck() {
  QFETCH(int, index);
  QFETCH(QString, text);
  QFETCH(QString, opposite);
  QFETCH(ScaleEditOutcome::Kind, kind);
  QFETCH(QString, message);
  QFETCH(double, value);
  // The C locale reads both the typed text and the opposite caption.
  const ScaleEditOutcome outcome = scaleEditCheck(index, text, opposite, QLocale::c());
  QCOMPARE(outcome.kind, kind);
  QCOMPARE(outcome.message, message);
  QCOMPARE(outcome.value, value);
}

// oppositeCaption pairs 1 with 2 and 3 with 4. The four calls show that index 1 writes hi.y, 2
// writes lo.y, 3 writes lo.x and 4 writes hi.x.
void TestScaleEdit::editedCorners() {
  QCOMPARE(oppositeCaption(1), 2);
  QCOMPARE(oppositeCaption(2), 1);
  QCOMPARE(oppositeCaption(3), 4);
  QCOMPARE(oppositeCaption(4), 3);
  // The starting values 1 to 4 differ from every written value, so each field shows which index
  // wrote it.
  Punto lo{1, 2}, hi{3, 4};
  setEditedCorner(1, 40, lo, hi);
  setEditedCorner(2, 20, lo, hi);
  setEditedCorner(3, 10, lo, hi);
  setEditedCorner(4, 30, lo, hi);
  QCOMPARE(lo.x, 10.0);
  QCOMPARE(lo.y, 20.0);
  QCOMPARE(hi.x, 30.0);
  QCOMPARE(hi.y, 40.0);
}

}  // namespace zmt::plot

// Runs the tests with QCoreApplication, without widgets.
QTEST_GUILESS_MAIN(zmt::plot::TestScaleEdit)
#include "tst_scale_edit.moc"
