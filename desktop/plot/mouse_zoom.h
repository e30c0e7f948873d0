#pragma once
// Mouse zoom, legend places and legend drops of the plot area, in data units.

#include "plot/plot_state.h"
#include "plot/scale_map.h"

#include <optional>

namespace zmt::plot {

// Mouse button state as the plot area reports it.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

// MouseUp of the left button: minescala holds the press point; afterwards
// minescala is the lower-left and maxescala the upper-right corner.
void orderZoomCorners(Punto& minescala, Punto& maxescala, double releaseX, double releaseY);

// A view that the release redraws: both extents non-zero.
bool viewHasArea(const Punto& minescala, const Punto& maxescala);

struct ZoomView {
  Punto minescala;
  Punto maxescala;
};
// MouseUp of the left button: the view that the box from the press point to
// the release point zooms to, both in the plot area's user coordinates as the
// mouse events report them (single precision). None when the box has no width
// or no height in those units: a click without movement, a straight drag, or
// pixels that a very narrow view's coordinates cannot tell apart. Such a box
// would give a view of no extent that no redraw can show, so the caller keeps
// the view it has.
std::optional<ZoomView> zoomBoxView(const Punto& press, double releaseX, double releaseY);

// colocaleyenda: where legend label i goes (top-left corner, data units).
struct LegendPlacement {
  bool visible = false;
  double left = 0;
  double top = 0;
};
// labelHeight: the label's height in the plot area's vertical data units (positive).
LegendPlacement colocaleyenda(const Serie& serie, int i, const Punto& minescala, double labelHeight);

// DragDrop: the top-left corner that puts the grip point (agarrex, agarrey,
// twips inside the label) under the drop point (x, y). `across` and `down`
// map the plot area's user scale onto its outer size in twips.
Punto legendDropCorner(double x, double y, const ScaleMap& across, const ScaleMap& down, std::int32_t agarrex,
                       std::int32_t agarrey);

// Grip point: a pointer position inside a label rounded half to even.
std::int32_t gripCoordinate(double twips);

}  // namespace zmt::plot
