// The chart picture's composition without a window: the order of the steps,
// the places of the ticks, box, captions and legends, and the pen colours.

#include "plot/chart_picture.h"

#include <QtTest>

namespace zmt::plot {

using Kind = ChartStep::Kind;

namespace {

// The colour given to the first scale caption; the composition sets it as the pen colour after
// every caption and legend.
constexpr Rgb kCaptionColour{0, 128, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// A frame of 11000 x 7980 twips with its plot area, the view (0, 0)-(10, 1).
ChartSource source() {
  ChartSource s;
  // Frame and plot area as left, top, width, height in twips; the plot area's bottom is at 532 +
  // 6384 = 6916.
  s.frame = {300, 120, 11000, 7980};
  s.plot = {1237.5f, 532, 9350, 6384};
  // Left 0, top 1, width 10, height -1: data x runs 0 to 10 across, and data y falls from 1 at the
  // top to 0 at the bottom.
  s.plotScale = {0, 1, 10, -1};
  // Captions placed at the top left, the bottom left, and below both ends of the x axis.
  s.leyescala = {ChartCaption{10, 440, "1.0000"}, ChartCaption{10, 6824, "0.0000"}, ChartCaption{1000, 7300, "0.0000"},
                 ChartCaption{10300, 7300, "10.0000"}};
  s.leyescala1Colour = kCaptionColour;
  s.lbx = {5700, 7350, "r"};
  s.lbxHeight = 270;
  s.lby = {400, 3192, "F(r)"};
  return s;
}

QList<Kind> kinds(const ChartPicture& picture) {
  QList<Kind> list;
  for (const ChartStep& step : picture.steps) list.append(step.kind);
  return list;
}

}  // namespace

class TestChartPicture : public QObject {
  Q_OBJECT

 private slots:
  void withoutLegends();
  void ticksAndBox_data();
  void ticksAndBox();
  void captionsInTheirOrderAndPlaces();
  void legendsMappedFromDataUnits_data();
  void legendsMappedFromDataUnits();
  void hiddenLegendsLeaveThePenAsItWas();
};

void TestChartPicture::withoutLegends() {
  const ChartPicture picture = componegrafico(source());
  QCOMPARE(picture.geometry.left, 300.0f);
  QCOMPARE(picture.geometry.top, 120.0f);
  QCOMPARE(picture.geometry.width, 11000.0f);
  QCOMPARE(picture.geometry.height, 7980.0f);
  // The plot image, 22 ticks, the box, six captions, the caption colour.
  QList<Kind> expected{Kind::PlotImage};
  for (int i = 0; i < 22; ++i) expected.append(Kind::Line);
  expected << Kind::Box;
  for (int i = 0; i < 6; ++i) expected.append(Kind::Text);
  expected << Kind::PenColour;
  QCOMPARE(kinds(picture), expected);
  const ChartStep& image = picture.steps.front();
  // The plot image starts 10 twips inside the plot area's corner: 1237.5 + 10 and 532 + 10.
  QCOMPARE(image.x1, 1247.5);
  QCOMPARE(image.y1, 542.0);
  QCOMPARE(picture.steps.back().colour, kCaptionColour);
}

void TestChartPicture::ticksAndBox_data() {
  QTest::addColumn<int>("i");
  for (int i : {0, 1, 5, 10}) QTest::addRow("tick %d", i) << i;
}

void TestChartPicture::ticksAndBox() {
  QFETCH(int, i);
  const ChartSource s = source();
  const ChartPicture picture = componegrafico(s);
  // With these values Ye = (7980 - 6916 - 270) / 2 + 6916 - 50 = 397 + 6866 = 7263.
  const double L = 1237.5, T = 532, W = 9350, H = 6384;
  // Ye: midway between the plot area's bottom and the x caption's top, 50 higher.
  const double Ye = (7980 - (T + H) - 270) / 2 + (T + H) - 50;
  // Step 0 is the plot image, and the ticks then alternate: y tick i at 1 + 2i and x tick i at 2 +
  // 2i, so tick 5 is at steps 11 and 12.
  const ChartStep& y = picture.steps[static_cast<std::size_t>(1 + 2 * i)];
  const ChartStep& x = picture.steps[static_cast<std::size_t>(2 + 2 * i)];
  QCOMPARE(y.x1, L - 100);
  QCOMPARE(y.x2, L);
  // Ticks are a tenth of the plot area apart, so y tick 5 is at 532 + 5 * 638.4 = 3724.
  QCOMPARE(y.y1, T + i * H / 10);
  QCOMPARE(y.y2, y.y1);
  QCOMPARE(x.x1, L + i * W / 10);
  QCOMPARE(x.x2, x.x1);
  QCOMPARE(x.y1, T + H);
  QCOMPARE(x.y2, Ye);
  // Tick 10 lies on the far edge here, not 20 twips inside as on screen.
  if (i == 10) QCOMPARE(x.x1, L + W);
  // After the 22 tick steps at 1 to 22, the box is step 23.
  const ChartStep& box = picture.steps[23];
  QCOMPARE(box.kind, Kind::Box);
  QCOMPARE(QRectF(QPointF(box.x1, box.y1), QPointF(box.x2, box.y2)), QRectF(L, T, W, H));
}

void TestChartPicture::captionsInTheirOrderAndPlaces() {
  const ChartPicture picture = componegrafico(source());
  QStringList texts;
  QList<QPointF> places;
  for (const ChartStep& step : picture.steps)
    if (step.kind == Kind::Text) texts << step.text, places << QPointF(step.x1, step.y1);
  // Drawing order takes leyescala 0, 2, 1, 3 (y max, x min, y min, x max), then the x label and
  // the y label.
  QCOMPARE(texts, (QStringList{"1.0000", "0.0000", "0.0000", "10.0000", "r", "F(r)"}));
  QCOMPARE(places, (QList<QPointF>{{10, 440}, {1000, 7300}, {10, 6824}, {10300, 7300}, {5700, 7350}, {400, 3192}}));
}

void TestChartPicture::legendsMappedFromDataUnits_data() {
  QTest::addColumn<QPointF>("data");
  QTest::addColumn<QPointF>("frame");
  // The mapping is frame x = 1237.5 + x / 10 * 9350 and frame y = 532 + (1 - y) * 6384, so (-1,
  // 1.25) lands 935 left of and 1596 above the corner.
  QTest::newRow("top-left corner of the view") << QPointF(0, 1) << QPointF(1237.5, 532);
  QTest::newRow("middle of the view") << QPointF(5, 0.5) << QPointF(1237.5 + 4675, 532 + 3192);
  QTest::newRow("left of and above the plot area") << QPointF(-1, 1.25) << QPointF(1237.5 - 935, 532 - 1596);
}

void TestChartPicture::legendsMappedFromDataUnits() {
  QFETCH(QPointF, data);
  QFETCH(QPointF, frame);
  ChartSource s = source();
  s.legends = {ChartLegend{.visible = true, .colour = kRed, .left = data.x(), .top = data.y(), .text = "fitted"}};
  const ChartPicture picture = componegrafico(s);
  // The 30 fixed steps, then the legend's pen colour at 30 and its text at 31, then the caption
  // colour: 33 steps.
  QCOMPARE(picture.steps.size(), std::size_t(33));
  const ChartStep& colour = picture.steps[30];
  const ChartStep& text = picture.steps[31];
  QCOMPARE(colour.kind, Kind::PenColour);
  QCOMPARE(colour.colour, kRed);
  QCOMPARE(text.kind, Kind::Text);
  QCOMPARE(text.text, QString("fitted"));
  // Compared fuzzily because the position comes out of floating-point scaling.
  QVERIFY(qFuzzyCompare(text.x1, frame.x()));
  QVERIFY(qFuzzyCompare(text.y1, frame.y()));
  QCOMPARE(picture.steps.back().colour, kCaptionColour);
}

void TestChartPicture::hiddenLegendsLeaveThePenAsItWas() {
  ChartSource s = source();
  // Hidden legends on either side of a shown one must add no steps, not even a pen colour.
  s.legends = {ChartLegend{.visible = false, .colour = kRed, .left = 1, .top = 0.5, .text = "hidden"},
               ChartLegend{.visible = true, .colour = kBlue, .left = 2, .top = 0.5, .text = "shown"},
               ChartLegend{.visible = false, .colour = kRed, .left = 3, .top = 0.5, .text = "hidden too"}};
  const ChartPicture picture = componegrafico(s);
  QList<Kind> tail;
  QStringList texts;
  for (std::size_t k = 30; k < picture.steps.size(); ++k) {
    tail.append(picture.steps[k].kind);
    if (!picture.steps[k].text.isEmpty()) texts << picture.steps[k].text;
  }
  // After the 30 fixed steps: the shown legend's colour and text, then the caption colour.
  QCOMPARE(tail, (QList<Kind>{Kind::PenColour, Kind::Text, Kind::PenColour}));
  QCOMPARE(texts, QStringList{"shown"});
  QCOMPARE(picture.steps[30].colour, kBlue);
  // Nothing before the legends sets a colour: ticks, box and captions take the pen as it stands.
  for (std::size_t k = 0; k < 30; ++k) QVERIFY(picture.steps[k].kind != Kind::PenColour);
}

}  // namespace zmt::plot

QTEST_GUILESS_MAIN(zmt::plot::TestChartPicture)
#include "tst_chart_picture.moc"
