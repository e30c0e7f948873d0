#pragma once
// Mouse zoom, legend places and legend drops of the plot area, in data units.

#include "plot/plot_state.h"
#include "plot/scale_map.h"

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
