/*
 * Turns a snapshot of the graph window's controls into an ordered list of drawing steps. The list
 * holds the plot image, eleven ticks on each axis, the plot box, the four scale captions, the two
 * axis labels, and then each visible legend in its own pen colour. Nothing is drawn here: a
 * surface replays the steps in order, so a pen-colour step affects only the texts after it.
 */
#include "plot/chart_picture.h"

#include "plot/scale_map.h"

namespace zmt::plot {

namespace {

ChartStep line(double x1, double y1, double x2, double y2) {
  return {.kind = ChartStep::Kind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}

ChartStep text(double x, double y, const QString& caption) {
  return {.kind = ChartStep::Kind::Text, .x1 = x, .y1 = y, .text = caption};
}

ChartStep penColour(const Rgb& colour) { return {.kind = ChartStep::Kind::PenColour, .colour = colour}; }

}  // namespace

ChartPicture componegrafico(const ChartSource& s) {
  ChartPicture picture;
  picture.geometry = s.frame;
  auto& steps = picture.steps;
  const double L = s.plot.left, T = s.plot.top, W = s.plot.width, H = s.plot.height;
  const double F = s.frame.height, Hx = s.lbxHeight;

  steps.push_back({.kind = ChartStep::Kind::PlotImage, .x1 = L + kPlotImageOffset, .y1 = T + kPlotImageOffset});

  // 11 ticks an axis, spaced from the plot area's outer size.
  const double Ye = (F - (T + H) - Hx) / 2 + (T + H) - 50;
  for (int i = 0; i <= 10; ++i) {
    steps.push_back(line(L - kTickLength, T + i * H / 10, L, T + i * H / 10));
    steps.push_back(line(L + i * W / 10, T + H, L + i * W / 10, Ye));
  }
  steps.push_back({.kind = ChartStep::Kind::Box, .x1 = L, .y1 = T, .x2 = L + W, .y2 = T + H});

  // The captions are added in the order 1, 3, 2, 4, which reads array elements 0, 2, 1, 3.
  for (int k : {1, 3, 2, 4}) {
    const ChartCaption& c = s.leyescala[static_cast<std::size_t>(k - 1)];
    steps.push_back(text(c.left, c.top, c.text));
  }
  steps.push_back(text(s.lbx.left, s.lbx.top, s.lbx.text));
  steps.push_back(text(s.lby.left, s.lby.top, s.lby.text));

  // A legend placed in data units lands on the same spot of the frame.
  const ScaleMap across(s.plotScale.left, s.plotScale.width, W);
  const ScaleMap down(s.plotScale.top, s.plotScale.height, H);
  for (const ChartLegend& legend : s.legends) {
    if (!legend.visible) continue;
    steps.push_back(penColour(legend.colour));
    // ScaleMap turns the legend's data units into a distance inside the plot area; adding L and T
    // makes that distance a frame position.
    const double X = across.toPictureMultiplyingFirst(legend.left) + L;
    const double Y = down.toPictureMultiplyingFirst(legend.top) + T;
    steps.push_back(text(X, Y, legend.text));
  }
  // The steps end by setting caption 1's colour, so the pen does not keep the last legend's
  // colour.
  steps.push_back(penColour(s.leyescala1Colour));
  return picture;
}

}  // namespace zmt::plot
