// Scale editing in the plot window: a double click on a scale caption opens
// its edit box; the box filters what is typed and, on Enter or on leaving
// it, sets that limit of the view or refuses it with a message.

#include "plot/frmgraficos.h"
#include "tests/desktop/plot/graph_fixture.h"
#include "plot/number_format.h"
#include "tests/desktop/plot/open_window.h"
#include "plot/platform/caption_label.h"
#include "plot/platform/legend_label.h"
#include "plot/platform/picture_box.h"
#include "plot/platform/scale_edit_box.h"
#include "plot/scale_edit.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

namespace zmt::plot {

namespace {

const QString kY = QStringLiteral("El valor de Y máxima debe ser mayor que Y mínima");
const QString kX = QStringLiteral("El valor de X máximo debe ser mayor que X mínimo");

// One ramp from (0, 0) to (10, 1): captions 1.0000, 0.0000, 0.0000, 10.0000.
QByteArray ramp() {
  return graphFile("Ramp", "r", "F(r)",
                   {FixtureSeries{"ramp", "  -1   -1", "  0  1  1  0  9", std::nullopt,
                                  tabulate(11, 0.0, 1.0, [](double x) { return 0.1 * x; })}});
}

// The window, shown and active so that its controls take the focus.
struct EditWindow : OpenWindow {
  EditWindow() : OpenWindow(ramp()) { activate(); }
  // A closed message box leaves no window active on the offscreen platform,
  // where a desktop gives the activation back to the window.
  void activate() const {
    get()->activateWindow();
    (void)QTest::qWaitForWindowActive(get());
  }
  platform::ScaleEditBox* box(int index) const { return get()->txtescala(index); }
  // Opens box `index` and empties it, as the user's Backspace does.
  void openEmpty(int index) const {
    QTest::mouseDClick(get()->leyescala(index), Qt::LeftButton);
    QTest::keyClick(box(index), Qt::Key_Backspace);
  }
  void enter(int index, const QString& typed) const {
    openEmpty(index);
    QTest::keyClicks(box(index), typed);
    QTest::keyClick(box(index), Qt::Key_Return);
  }
};

// Whether the box's text area holds its whole text, so that nothing of it
// (such as a leading "0") scrolls out of sight.
bool showsWholeText(const QLineEdit* box) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  const QRect area =
      box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).marginsRemoved(box->textMargins());
  constexpr int kLineEditSideMargins = 2 * 2;
  return QFontMetrics(box->font()).horizontalAdvance(box->text()) + kLineEditSideMargins <= area.width();
}

QList<double> corners() {
  const PlotState& st = plotState();
  return {st.minescala.x, st.minescala.y, st.maxescala.x, st.maxescala.y};
}

// An exponent goes in after the digits: "1e" alone does not read as a number.
void typeWithExponent(QLineEdit* box, const QString& digits, int exponentDigits) {
  QTest::keyClicks(box, digits);
  for (int k = 0; k < exponentDigits; ++k) QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClicks(box, "e");
}

}  // namespace

class TestScaleEditing : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { QLocale::setDefault(QLocale::c()); }
  void doubleClickOpensTheBoxOverItsCaption_data();
  void doubleClickOpensTheBoxOverItsCaption();
  void typingFilter_data();
  void typingFilter();
  void enterAcceptsTheValueAndRedraws_data();
  void enterAcceptsTheValueAndRedraws();
  void refusedValueStaysInTheBox_data();
  void refusedValueStaysInTheBox();
  void comparedWithTheShownRoundedText_data();
  void comparedWithTheShownRoundedText();
  void leavingTheBoxChecksTheValue();
  void emptyOrMinusChangesNothing_data();
  void emptyOrMinusChangesNothing();
  void valueBeyondSinglePrecisionIsWarnedAbout();
  void localeDecimalComma();
};

void TestScaleEditing::init() {
  plotState() = PlotState{};
  plotWindowVariables() = PlotWindowVariables{};
  QLocale::setDefault(QLocale::c());
}

void TestScaleEditing::doubleClickOpensTheBoxOverItsCaption_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("caption");
  QTest::newRow("y maximum") << 1 << "1.0000";
  QTest::newRow("y minimum") << 2 << "0.0000";
  QTest::newRow("x minimum") << 3 << "0.0000";
  QTest::newRow("x maximum") << 4 << "10.0000";
}

void TestScaleEditing::doubleClickOpensTheBoxOverItsCaption() {
  QFETCH(int, index);
  QFETCH(QString, caption);
  EditWindow w;
  auto* box = w.box(index);
  QVERIFY(!box->isVisible());
  QTest::mouseDClick(w->leyescala(index), Qt::LeftButton);
  QVERIFY(box->isVisible());
  // Over its caption, on the caption's side, and wide enough for its text.
  const QRect captionPlace = w->leyescala(index)->geometry();
  QVERIFY(box->geometry().contains(captionPlace));
  // It grows away from the caption's text side, as far as the frame allows.
  if (index == 3)
    QCOMPARE(box->geometry().left(), captionPlace.left());
  else
    QVERIFY(box->geometry().right() == captionPlace.right() || box->geometry().left() == 0);
  QVERIFY2(showsWholeText(box), qPrintable(box->text()));
  QCOMPARE(box->text(), caption);
  QVERIFY(box->hasFocus());
  QCOMPARE(box->selectedText(), caption);
  for (int other = 1; other <= 4; ++other)
    if (other != index) QVERIFY(!w.box(other)->isVisible());
  // The first key replaces the whole text.
  QTest::keyClicks(box, "7");
  QCOMPARE(box->text(), QString("7"));
  // A longer value widens the box as it is typed.
  QTest::keyClicks(box, "12345678.0000125");
  QVERIFY2(showsWholeText(box), qPrintable(box->text()));
  QCOMPARE(w.boxes.seen.size(), 0);
}

void TestScaleEditing::typingFilter_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::newRow("letter after digits") << "12a"
                                       << "12";
  QTest::newRow("lone point") << "."
                              << "";
  QTest::newRow("exponent letter") << "1e"
                                   << "1";
  QTest::newRow("exponent typed on") << "2.5e3"
                                     << "2.53";
  QTest::newRow("minus") << "-"
                         << "-";
  QTest::newRow("negative number") << "-5"
                                   << "-5";
  QTest::newRow("plus alone") << "+"
                              << "";
  QTest::newRow("decimal number") << "0.125"
                                  << "0.125";
}

void TestScaleEditing::typingFilter() {
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  EditWindow w;
  w.openEmpty(1);
  QCOMPARE(w.box(1)->text(), QString());
  QTest::keyClicks(w.box(1), typed);
  QCOMPARE(w.box(1)->text(), shown);
  QCOMPARE(plotState().textoanterior.isEmpty() || typingFilterKeeps(plotState().textoanterior), true);
  // A text set by the program goes through the same filter.
  w.box(1)->setText("abc");
  QCOMPARE(w.box(1)->text(), plotState().textoanterior);
  QVERIFY(w.box(1)->isVisible());
}

void TestScaleEditing::enterAcceptsTheValueAndRedraws_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QList<double>>("view");  // x min, y min, x max, y max
  QTest::newRow("y maximum") << 1 << "0.5" << QList<double>{0, 0, 10, 0.5};
  QTest::newRow("y minimum") << 2 << "-0.25" << QList<double>{0, -0.25, 10, 1};
  QTest::newRow("x minimum") << 3 << "2" << QList<double>{2, 0, 10, 1};
  QTest::newRow("x maximum") << 4 << "6" << QList<double>{0, 0, 6, 1};
}

void TestScaleEditing::enterAcceptsTheValueAndRedraws() {
  QFETCH(int, index);
  QFETCH(QString, typed);
  QFETCH(QList<double>, view);
  EditWindow w;
  const QImage before = w.plot()->image();
  w.enter(index, typed);
  QCOMPARE(corners(), view);
  QVERIFY(!w.box(index)->isVisible());
  QCOMPARE(w.boxes.seen.size(), 0);
  // Laid out and redrawn on the new view.
  const PlotState& st = plotState();
  QCOMPARE(w->leyescala(1)->text(), formatFourDecimals(st.maxescala.y));
  QCOMPARE(w->leyescala(2)->text(), formatFourDecimals(st.minescala.y));
  QCOMPARE(w->leyescala(3)->text(), formatFourDecimals(st.minescala.x));
  QCOMPARE(w->leyescala(4)->text(), formatFourDecimals(st.maxescala.x));
  QCOMPARE(w.plot()->scaleLeft(), float(st.minescala.x));
  QCOMPARE(w.plot()->scaleTop(), float(st.maxescala.y));
  QVERIFY(w.plot()->image() != before);
  QCOMPARE(w->lbleyenda(1)->x(), w.at(st.minescala.x, st.minescala.y).x());
}

void TestScaleEditing::refusedValueStaysInTheBox_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::newRow("y maximum below the y minimum") << 1 << "-1" << kY;
  QTest::newRow("y maximum equal to the y minimum") << 1 << "0" << kY;
  QTest::newRow("y minimum equal to the y maximum") << 2 << "1" << kY;
  QTest::newRow("x minimum equal to the x maximum") << 3 << "10" << kX;
  QTest::newRow("x minimum above the x maximum") << 3 << "12" << kX;
  QTest::newRow("x maximum below the x minimum") << 4 << "-3" << kX;
}

void TestScaleEditing::refusedValueStaysInTheBox() {
  QFETCH(int, index);
  QFETCH(QString, typed);
  QFETCH(QString, message);
  EditWindow w;
  const QList<double> view = corners();
  const QImage before = w.plot()->image();
  w.enter(index, typed);
  QCOMPARE(w.boxes.seen.size(), 1);
  QCOMPARE(w.boxes.seen[0].text, message);
  QCOMPARE(w.boxes.seen[0].title, QString("QEN-ZMT"));
  QCOMPARE(w.boxes.seen[0].icon, QMessageBox::NoIcon);
  QVERIFY(w.box(index)->isVisible());
  QCOMPARE(w.box(index)->text(), typed);
  QCOMPARE(w->focusWidget(), w.box(index));
  QCOMPARE(corners(), view);
  QCOMPARE(w.plot()->image(), before);
  // Enter again: the same message again.
  QTest::keyClick(w.box(index), Qt::Key_Return);
  QCOMPARE(w.boxes.seen.size(), 2);
  QCOMPARE(w.boxes.seen[1].text, message);
  QCOMPARE(corners(), view);
}

void TestScaleEditing::comparedWithTheShownRoundedText_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("accepted");
  QTest::newRow("above the shown minimum") << "0.1236" << true;
  QTest::newRow("equal to the shown minimum") << "0.1235" << false;
}

void TestScaleEditing::comparedWithTheShownRoundedText() {
  QFETCH(QString, typed);
  QFETCH(bool, accepted);
  EditWindow w;
  plotState().minescala.y = 0.12346;
  w->dibuja();
  QCOMPARE(w->leyescala(2)->text(), QString("0.1235"));
  w.enter(1, typed);
  QCOMPARE(w.boxes.seen.size(), accepted ? 0 : 1);
  QCOMPARE(plotState().maxescala.y, accepted ? typed.toDouble() : 1.0);
  QCOMPARE(w.box(1)->isVisible(), !accepted);
}

void TestScaleEditing::leavingTheBoxChecksTheValue() {
  EditWindow w;
  // A refused value brings the focus back to its box.
  w.openEmpty(4);
  QTest::keyClicks(w.box(4), "-3");
  w->btprint()->setFocus();
  QCOMPARE(w.boxes.seen.size(), 1);
  QCOMPARE(w.boxes.seen[0].text, kX);
  w.activate();
  QVERIFY(w.box(4)->hasFocus());
  QCOMPARE(plotState().maxescala.x, 10.0);
  // An accepted one is taken when the focus moves on.
  QTest::keyClick(w.box(4), Qt::Key_Backspace);
  QTest::keyClick(w.box(4), Qt::Key_Backspace);
  QTest::keyClicks(w.box(4), "4");
  w->btprint()->setFocus();
  QCOMPARE(w.boxes.seen.size(), 1);
  QCOMPARE(plotState().maxescala.x, 4.0);
  QVERIFY(!w.box(4)->isVisible());
  QCOMPARE(w->leyescala(4)->text(), QString("4.0000"));
}

void TestScaleEditing::emptyOrMinusChangesNothing_data() {
  QTest::addColumn<QString>("typed");
  QTest::newRow("empty") << "";
  QTest::newRow("minus") << "-";
}

void TestScaleEditing::emptyOrMinusChangesNothing() {
  QFETCH(QString, typed);
  EditWindow w;
  const QList<double> view = corners();
  w.openEmpty(1);
  QTest::keyClicks(w.box(1), typed);
  QTest::keyClick(w.box(1), Qt::Key_Return);
  // Another box opened: the first one loses the focus and stays as it is.
  QTest::mouseDClick(w->leyescala(3), Qt::LeftButton);
  QVERIFY(w.box(3)->hasFocus());
  QVERIFY(w.box(1)->isVisible());
  QVERIFY(w.box(3)->isVisible());
  QCOMPARE(w.box(1)->text(), typed);
  QCOMPARE(corners(), view);
  QCOMPARE(w.boxes.seen.size(), 0);
  // It moves with its caption when the window is laid out again.
  w->resize(w->width() + 60, w->height() + 40);
  QTRY_COMPARE(w.box(1)->pos(), w->leyescala(1)->pos());
  QCOMPARE(w.box(1)->text(), typed);
}

void TestScaleEditing::valueBeyondSinglePrecisionIsWarnedAbout() {
  EditWindow w;
  w.openEmpty(1);
  typeWithExponent(w.box(1), "139", 2);
  QCOMPARE(w.box(1)->text(), QString("1e39"));
  QTest::keyClick(w.box(1), Qt::Key_Return);
  QCOMPARE(plotState().maxescala.y, 1e39);
  QVERIFY(!w.box(1)->isVisible());
  QVERIFY(w->isVisible());
  QVERIFY(!w.boxes.seen.isEmpty());
  QCOMPARE(w.boxes.seen[0].text, QString("El intervalo en el eje y tiende a infinito.\nElige otro intervalo"));
  QCOMPARE(w->leyescala(1)->text(), QString("1e+39"));
  QVERIFY(std::isfinite(w.plot()->scaleHeight()));
  // A number beyond the double range cannot even be typed.
  w.activate();
  w.openEmpty(4);
  typeWithExponent(w.box(4), "1999", 3);
  QCOMPARE(w.box(4)->text(), QString("1999"));
}

void TestScaleEditing::localeDecimalComma() {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EditWindow w;
  QCOMPARE(w->leyescala(4)->text(), QString("10,0000"));
  w.enter(3, "2,5");
  QCOMPARE(w.boxes.seen.size(), 0);
  QCOMPARE(plotState().minescala.x, 2.5);
  QCOMPARE(w->leyescala(3)->text(), QString("2,5000"));
  // The caption's value is read with the comma too: 2,5 is not below it.
  w.enter(4, "2,5");
  QCOMPARE(w.boxes.seen.size(), 1);
  QCOMPARE(w.boxes.seen[0].text, kX);
}

}  // namespace zmt::plot

QTEST_MAIN(zmt::plot::TestScaleEditing)
#include "tst_scale_editing.moc"
