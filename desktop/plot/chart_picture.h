#pragma once
// The chart picture: the plot area's image with ticks, a box, the captions
// and the visible legends drawn afresh around it, composed on a hidden
// surface for the clipboard and the printer. Positions are twips with the
// origin at the surface's top-left corner, which takes the frame's place, so
// that a control's position in the frame is used unchanged.

#include "plot/layout.h"
#include "plot/palette.h"
#include "plot/scale_check.h"

#include <QString>

#include <array>
#include <vector>

namespace zmt::plot {

// A label as the picture takes it: where it stands and what it says.
struct ChartCaption {
  float left = 0;
  float top = 0;
  QString text;
};

// A legend label: Left and Top in the plot area's data units.
struct ChartLegend {
  bool visible = false;
  Rgb colour;
  double left = 0;
  double top = 0;
  QString text;
};

// The controls' values the composition reads.
struct ChartSource {
  RectTw frame;                           // in the window
  RectTw plot;                            // outer edges in the frame: L, T, W, H
  UserScale plotScale;                    // the plot area's user scale
  std::array<ChartCaption, 4> leyescala;  // 1..4 in elements 0..3
  Rgb leyescala1Colour;
  ChartCaption lbx;
  float lbxHeight = 0;
  ChartCaption lby;
  std::vector<ChartLegend> legends;  // series 1..nseries
};

// One drawing step on the surface. Lines, the box and texts use the
// surface's pen colour at that moment; PenColour changes it.
struct ChartStep {
  enum class Kind { PlotImage, Line, Box, Text, PenColour };
  Kind kind = Kind::Line;
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  QString text{};
  Rgb colour{};
};

struct ChartPicture {
  RectTw geometry;  // the surface takes the frame's place and size
  std::vector<ChartStep> steps;
};

// componegrafico: the steps after the surface is cleared to its background.
ChartPicture componegrafico(const ChartSource& source);

// Length of the y-axis ticks left of the plot area, and where the image
// goes relative to the plot area's outer corner.
constexpr double kTickLength = 100;
constexpr double kPlotImageOffset = 10;

}  // namespace zmt::plot
