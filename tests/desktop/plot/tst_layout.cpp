// Layout arithmetic of the plot window in twips.

#include "plot/layout.h"

#include <QtTest>

// Checks the pure twip arithmetic behind the plot window. minimumSizeEnlargement decides whether a
// window rectangle must grow and where the pointer goes. layOutControls turns one LayoutInputs, a
// window rectangle plus caption sizes, into a ControlsLayout of frame, plot area, buttons,
// captions, ticks and edit boxes. Every layout slot starts from the same sampleInputs, so the
// expected numbers in different slots all follow from one 12000 × 10500 window and can be checked
// against each other. The enlargement dimension is registered as a metatype so it can travel
// through a data column.
Q_DECLARE_METATYPE(zmt::plot::Enlargement::Dimension)

namespace zmt::plot {

namespace {

// Window at (1500, 900), 12000 × 10500 twips; caption sizes as they stand.
LayoutInputs sampleInputs() {
  LayoutInputs in;
  in.window = {1500, 900, 12000, 10500};
  in.lby = {300, 285};
  in.lbx = {150, 285};
  in.leyescala = {SizeTw{600, 225}, SizeTw{600, 225}, SizeTw{600, 225}, SizeTw{660, 225}};
  return in;
}

}  // namespace

class TestLayout : public QObject {
  Q_OBJECT

 private slots:
  void minimumSize_data();
  void minimumSize();
  void frameAndPlotArea();
  void buttonColumnAndTitle();
  void axisAndScaleCaptions();
  void tickPlaces();
  void editBoxesFollowTheirCaptions();
};

void TestLayout::minimumSize_data() {
  QTest::addColumn<RectTw>("window");
  QTest::addColumn<bool>("enlarged");
  QTest::addColumn<Enlargement::Dimension>("dimension");
  QTest::addColumn<float>("size");
  QTest::addColumn<QPoint>("cursor");
  // Screen 800 × 800 pixels at 15 twips a pixel: minimum 8400 × 9600 twips.
  using D = Enlargement::Dimension;
  // The bottom edge is 600 + 9600 = 10200 twips, which at 15 twips a pixel is pixel row 680; the
  // pointer keeps its x of 33.
  QTest::newRow("too low") << RectTw{1500, 600, 9000, 9000} << true << D::Height << 9600.f << QPoint(33, 680);
  // A height exactly at the minimum needs no enlargement.
  QTest::newRow("height equal to the minimum")
      << RectTw{1500, 600, 9000, 9600} << false << D::Height << 0.f << QPoint();
  // The right edge is 1500 + 8400 = 9900 twips, which is pixel 660; the pointer keeps its y of 44.
  QTest::newRow("too narrow") << RectTw{1500, 600, 8000, 9600} << true << D::Width << 8400.f << QPoint(660, 44);
  // When both sides are short only the height is reported, with the pointer placed as in the
  // too-low row.
  QTest::newRow("both: height first") << RectTw{1500, 600, 8000, 9000} << true << D::Height << 9600.f
                                      << QPoint(33, 680);
  // 607.5 + 9600 = 10207.5 twips is 680.5 pixels, which rounds to the even 680; the next row's
  // 10222.5 gives 681.5 and rounds up to 682.
  QTest::newRow("half pixel to even, down")
      << RectTw{0, 607.5f, 9000, 9000} << true << D::Height << 9600.f << QPoint(33, 680);
  QTest::newRow("half pixel to even, up")
      << RectTw{0, 622.5f, 9000, 9000} << true << D::Height << 9600.f << QPoint(33, 682);
  QTest::newRow("large enough") << RectTw{0, 0, 12000, 12000} << false << D::Height << 0.f << QPoint();
}

void TestLayout::minimumSize() {
  QFETCH(RectTw, window);
  QFETCH(bool, enlarged);
  QFETCH(Enlargement::Dimension, dimension);
  QFETCH(float, size);
  QFETCH(QPoint, cursor);
  // The screen is 12000 × 12000 twips at 15 twips a pixel in each direction, that is 800 × 800
  // pixels; the minimum 8400 × 9600 is 0.7 and 0.8 of it.
  const WindowMetrics metrics{window, 12000, 12000, 15, 15};
  const int cursorX = 33, cursorY = 44;
  const auto e = minimumSizeEnlargement(metrics, cursorX, cursorY);
  QCOMPARE(e.has_value(), enlarged);
  // Without an enlargement the other columns hold placeholders and are not compared.
  if (!e) return;
  QCOMPARE(e->dimension, dimension);
  QCOMPARE(e->size, size);
  QCOMPARE(QPoint(e->cursorX, e->cursorY), cursor);
}

void TestLayout::frameAndPlotArea() {
  const ControlsLayout l = layOutControls(sampleInputs());
  // 8400 is 0.8 of the 10500 window height and 11400 is 0.95 of its 12000 width; the 300 left
  // margin splits the remaining 600 evenly.
  QCOMPARE(l.frame.height, 8400.f);
  QCOMPARE(l.frame.width, 11400.f);
  QCOMPARE(l.frame.left, 300.f);
  QCOMPARE(l.frame.top, kFrameTop);
  // The plot area is 0.8 × 8400 high and 0.85 × 11400 wide inside the frame.
  QCOMPARE(l.plot.height, 6720.f);
  QCOMPARE(l.plot.width, 9690.f);
  QCOMPARE(l.plot.top, 560.f);
  QCOMPARE(l.plot.left, 1282.5f);
}

void TestLayout::buttonColumnAndTitle() {
  const ControlsLayout l = layOutControls(sampleInputs());
  const RectTw buttons[] = {l.btclipb, l.btprint, l.command1, l.btdaceptar};
  float expectedTop = l.frame.bottom() + 25;
  for (const RectTw& b : buttons) {
    QCOMPARE(b.right(), l.frame.right());
    QCOMPARE(b.width, kButtonWidth);
    QCOMPARE(b.height, kButtonHeight);
    QCOMPARE(b.top, expectedTop);
    // Each next button starts 15 twips below the previous one's bottom.
    expectedTop = b.bottom() + 15;
  }
  // The frame bottom plus 25 gives 8545; the 900 twips down to 9445 over three steps make each
  // step 300, that is a 285 button height plus the 15 gap.
  QCOMPARE(l.btclipb.top, 8545.f);
  QCOMPARE(l.btdaceptar.top, 9445.f);
  QCOMPARE(l.title.top, l.btclipb.top);
  QCOMPARE(l.title.left, 3195.f);  // centred in the window's width
}

void TestLayout::axisAndScaleCaptions() {
  const ControlsLayout l = layOutControls(sampleInputs());
  QCOMPARE(l.lby.top, 3360.f);           // half the plot area's height
  // The caption is 300 wide and centred in the 1282.5 twips left of the plot area: (1282.5 − 300)
  // / 2 = 491.25.
  QCOMPARE(l.lby.left, 491.25f);         // centred left of the plot area
  // The plot bottom is 560 + 6720 = 7280; with the 285 caption height, (7280 + 8400 − 285) / 2 =
  // 7697.5, between the plot bottom and the frame's 8400 height.
  QCOMPARE(l.lbx.top, 7697.5f);          // centred below the plot area
  // The plot centre is 1282.5 + 9690 / 2 = 6127.5, less half of the 150 caption width.
  QCOMPARE(l.lbx.left, 6052.5f);         // centred under the plot area
  // This is 560 − 225 / 2; the y minimum below uses 7280 − 112.5 = 7167.5.
  QCOMPARE(l.leyescala[0].top, 447.5f);  // y maximum level with the top edge
  QCOMPARE(l.leyescala[0].left, 10.f);
  // The left of 10 plus this width gives 1164.25, the W1 of the tick slot.
  QCOMPARE(l.leyescala[0].width, 1154.25f);
  QCOMPARE(l.leyescala[1].top, 7167.5f);  // y minimum level with the bottom edge
  QCOMPARE(l.leyescala[1].width, 1154.25f);
  QCOMPARE(l.leyescala[2].top, 7727.5f);  // x minimum centred under the left edge
  // This is 1282.5 − 600 / 2; the x maximum uses 10972.5 − 660 / 2.
  QCOMPARE(l.leyescala[2].left, 982.5f);
  QCOMPARE(l.leyescala[2].width, 600.f);
  QCOMPARE(l.leyescala[3].left, 10642.5f);  // x maximum centred under the right edge
}

void TestLayout::tickPlaces() {
  const ControlsLayout l = layOutControls(sampleInputs());
  // Tick i lies i tenths along the plot side, 672 = 6720 / 10 and 969 = 9690 / 10; index 10
  // instead sits 20 twips inside the far edge, at 7280 − 20 and 10972.5 − 20.
  for (std::size_t i = 0; i < l.lineh.size(); ++i) {
    const LineTw& h = l.lineh[i];
    QCOMPARE(h.x1, 1194.25f);  // W1 + 40
    QCOMPARE(h.x2, 1322.5f);   // PL + 40
    QCOMPARE(h.y1, h.y2);
    QCOMPARE(h.y1, i == 10 ? 7260.f : 560.f + 672.f * static_cast<float>(i));
    const LineTw& v = l.linev[i];
    // Vertical ticks run from the plot bottom at 7280 down to 250 twips above the x-axis caption.
    QCOMPARE(v.y1, 7280.f);
    QCOMPARE(v.y2, l.lbx.top - 250);
    QCOMPARE(v.x1, v.x2);
    QCOMPARE(v.x1, i == 10 ? 10952.5f : 1282.5f + 969.f * static_cast<float>(i));
  }
}

void TestLayout::editBoxesFollowTheirCaptions() {
  const ControlsLayout l = layOutControls(sampleInputs());
  for (std::size_t k = 0; k < 4; ++k) {
    // Each edit box shares left, top and width with the scale caption of the same index; its
    // height is not compared.
    QCOMPARE(l.txtescala[k].left, l.leyescala[k].left);
    QCOMPARE(l.txtescala[k].top, l.leyescala[k].top);
    QCOMPARE(l.txtescala[k].width, l.leyescala[k].width);
  }
}

}  // namespace zmt::plot

QTEST_GUILESS_MAIN(zmt::plot::TestLayout)
#include "tst_layout.moc"
