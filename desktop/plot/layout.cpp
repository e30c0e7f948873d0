/*
 * Computes the plot window's geometry in twips from its outer rectangle, with no shared state
 * between calls. The caller first asks minimumSizeEnlargement whether the window must grow. It
 * then places the controls with layOutControls: the frame comes from the window size, the plot
 * area from the frame, and the buttons, captions and tick lines from those two. After that it sets
 * the scale captions from generalScaleCaptions and, last, applies the user scale from layoutScale.
 */
#include "plot/layout.h"

#include "plot/number_format.h"
#include "plot/scale_check.h"

#include <cmath>

namespace zmt::plot {

namespace {

// std::nearbyint rounds in the current rounding mode, which by default sends halves to the even
// neighbour.
int roundPixel(double v) { return static_cast<int>(std::nearbyint(v)); }

// Buttons are right-aligned with the frame: their right edge is the frame's right edge.
RectTw buttonBelow(float top, const RectTw& frame) {
  return {frame.right() - kButtonWidth, top, kButtonWidth, kButtonHeight};
}

}  // namespace

// At most one dimension grows per call, height first. For example, screenHeight 12000 and window
// height 8000 give minHeight 9600. With the window top at 300 twips and 15 twips per pixel, the
// pointer goes to pixel row (300 + 9600) / 15 = 660.
std::optional<Enlargement> minimumSizeEnlargement(const WindowMetrics& m, int cursorX, int cursorY) {
  const float minHeight = static_cast<float>(m.screenHeight * 0.8f);
  if (minHeight > m.window.height) {
    return Enlargement{Enlargement::Dimension::Height, minHeight, cursorX,
                       roundPixel((m.window.top + minHeight) / m.twipsPerPixelY)};
  }
  const float minWidth = static_cast<float>(m.screenWidth * 0.7f);
  if (minWidth > m.window.width) {
    return Enlargement{Enlargement::Dimension::Width, minWidth,
                       roundPixel((m.window.left + minWidth) / m.twipsPerPixelX), cursorY};
  }
  return std::nullopt;
}

ControlsLayout layOutControls(const LayoutInputs& in) {
  ControlsLayout out;
  const double WW = in.window.width;
  const double WH = in.window.height;

  RectTw& f = out.frame;
  // The frame is 0.8 of the window's height and 0.95 of its width, centred across. A window 12000
  // wide gives a frame 11400 wide at left 300.
  f.height = static_cast<float>(WH * 0.8);
  f.width = static_cast<float>(WW * 0.95);
  f.left = static_cast<float>((WW - f.width) / 2);
  f.top = kFrameTop;

  RectTw& p = out.plot;
  p.height = static_cast<float>(f.height * 0.8);
  p.width = static_cast<float>(f.width * 0.85);
  // Plot coordinates are relative to the frame. A third of the spare height goes above the plot
  // area and three quarters of the spare width to its left, leaving room for the y captions. A
  // frame 8000 high gives a plot 6400 high at top 533.3.
  p.top = static_cast<float>((f.height - p.height) / 3);
  p.left = static_cast<float>((f.width - p.width) * 3 / 4);
  // PB is the plot area's bottom edge in frame coordinates. The x captions and the vertical ticks
  // hang below it.
  const double PB = static_cast<double>(p.top) + p.height;

  // The buttons stack downward, 25 twips below the frame and then 15 twips apart, each one placed
  // from the bottom of the one above it. Reordering these lines would break the chain.
  out.btclipb = buttonBelow(static_cast<float>(f.top + f.height + 25), f);
  out.btprint = buttonBelow(out.btclipb.top + out.btclipb.height + 15, f);
  out.command1 = buttonBelow(out.btprint.top + out.btprint.height + 15, f);
  out.btdaceptar = buttonBelow(out.command1.top + out.command1.height + 15, f);

  // The title is centred across the window at the height of the first button.
  out.title = {static_cast<float>((WW - kTitleWidth) / 2), out.btclipb.top, kTitleWidth, kTitleHeight};

  // The y-axis caption is centred in the strip left of the plot area; its top, not its centre,
  // sits at half the plot height.
  out.lby = {static_cast<float>((p.left - in.lby.width) / 2), static_cast<float>(p.height / 2.0), in.lby.width,
             in.lby.height};
  // The x-axis caption is centred under the plot area and centred vertically in the gap between PB
  // and the frame's bottom.
  out.lbx = {static_cast<float>(p.left + (p.width - in.lbx.width) / 2),
             static_cast<float>(PB + (f.height - PB - in.lbx.height) / 2), in.lbx.width, in.lbx.height};

  const auto& cap = in.leyescala;
  const float yCaptionWidth = static_cast<float>(p.left * 0.9);
  // Captions 1 and 2 (Y max, Y min) start 10 twips from the left, are 0.9 of the plot's left
  // offset wide, and are centred vertically on the plot's top and bottom edges.
  out.leyescala[0] = {10, static_cast<float>(p.top - cap[0].height / 2), yCaptionWidth, cap[0].height};
  out.leyescala[1] = {10, static_cast<float>(PB - cap[1].height / 2), yCaptionWidth, cap[1].height};
  // Captions 3 and 4 (X min, X max) are centred horizontally on the plot's left and right edges,
  // in the same band as the x-axis caption.
  out.leyescala[2] = {static_cast<float>(p.left - cap[2].width / 2),
                      static_cast<float>(PB + (f.height - PB - cap[2].height) / 2), cap[2].width, cap[2].height};
  out.leyescala[3] = {static_cast<float>(p.left + p.width - cap[3].width / 2),
                      static_cast<float>(PB + (f.height - PB - cap[3].height) / 2), cap[3].width, cap[3].height};
  for (std::size_t k = 0; k < out.txtescala.size(); ++k) {
    // Each edit box takes its caption's rectangle but a fixed edit-box height.
    out.txtescala[k] = out.leyescala[k];
    out.txtescala[k].height = kEditBoxHeight;
  }

  // The horizontal ticks start at W1 - L1 + 50 and end at p.left - L1 + 50. For example, p.left
  // 900 gives W1 810 and L1 10, so each tick runs from 850 to 940.
  const double W1 = out.leyescala[0].width;
  const double L1 = out.leyescala[0].left;
  for (int i = 0; i < kTickCount; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    LineTw& h = out.lineh[slot];
    h.x1 = static_cast<float>(W1 - L1 + 50);
    h.x2 = static_cast<float>(p.left + h.x1 - W1);
    // The ticks sit at tenths of the plot height; the eleventh is raised to 20 twips above the
    // bottom.
    h.y1 = h.y2 = i == 10 ? static_cast<float>(PB - 20) : static_cast<float>(p.top + (p.height / 10.0) * i);

    LineTw& v = out.linev[slot];
    v.y1 = static_cast<float>(PB);
    // The vertical ticks run down from PB to 250 twips above the centre line of the x-axis
    // caption. The eleventh is moved 20 twips in from the right edge.
    v.y2 = static_cast<float>(PB + (f.height - PB - in.lbx.height) / 2 - 250);
    v.x1 = v.x2 =
        i == 10 ? static_cast<float>(p.left + p.width - 20) : static_cast<float>(p.left + (p.width / 10.0) * i);
  }
  return out;
}

std::array<QString, 4> generalScaleCaptions(const Punto& minescala, const Punto& maxescala) {
  // The order is Y max, Y min, X min, X max, matching leyescala 1..4, in the default locale.
  return {formatGeneral(maxescala.y), formatGeneral(minescala.y), formatGeneral(minescala.x),
          formatGeneral(maxescala.x)};
}

// toSingle yields nothing for a value single precision cannot hold, and that part of the scale is
// then left unset. The height is minY - maxY with top = maxY, so y grows upward. For example, minY
// 0 and maxY 10 give top 10 and height -10.
ScaleSettings layoutScale(const Punto& minescala, const Punto& maxescala) {
  ScaleSettings s;
  const auto minX = toSingle(minescala.x);
  const auto minY = toSingle(minescala.y);
  const auto maxX = toSingle(maxescala.x);
  const auto maxY = toSingle(maxescala.y);
  s.top = maxY;
  s.left = minX;
  if (minY && maxY) {
    const float height = *minY - *maxY;
    if (height != 0 && std::isfinite(height)) s.height = height;
  }
  if (minX && maxX) {
    const float width = *maxX - *minX;
    if (width != 0 && std::isfinite(width)) s.width = width;
  }
  return s;
}

}  // namespace zmt::plot
