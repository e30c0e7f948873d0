/*
 * Pure data-unit helpers for the plot area's mouse work: ordering a zoom box from press and
 * release into lower-left and upper-right corners, deciding where each legend label sits, placing
 * a dropped label so its grip stays under the pointer, and rounding grip offsets to 32-bit twips.
 */
#include "plot/mouse_zoom.h"

#include <cmath>
#include <limits>

namespace zmt::plot {

namespace {

// low arrives holding the press coordinate. A release below the press swaps the roles, so press 3
// and release 1 give low 1 and high 3. A release equal to the press leaves low equal to high.
void orderAxis(double& low, double& high, double release) {
  if (release > low) {
    high = release;
  } else {
    high = low;
    low = release;
  }
}

}  // namespace

void orderZoomCorners(Punto& minescala, Punto& maxescala, double releaseX, double releaseY) {
  orderAxis(minescala.x, maxescala.x, releaseX);
  orderAxis(minescala.y, maxescala.y, releaseY);
}

bool viewHasArea(const Punto& minescala, const Punto& maxescala) {
  return minescala.x != maxescala.x && minescala.y != maxescala.y;
}

std::optional<ZoomView> zoomBoxView(const Punto& press, double releaseX, double releaseY) {
  // maxescala starts empty; orderAxis writes it on both branches.
  ZoomView view{.minescala = press, .maxescala = {}};
  orderZoomCorners(view.minescala, view.maxescala, releaseX, releaseY);
  if (!viewHasArea(view.minescala, view.maxescala)) return std::nullopt;
  return view;
}

LegendPlacement colocaleyenda(const Serie& serie, int i, const Punto& minescala, double labelHeight) {
  LegendPlacement place{.visible = true, .left = serie.leyendax, .top = serie.leyenday};
  // The pair (0, 0) hides the label. The pair (-1, -1) stacks labels upward from the minimum
  // corner, one label height apart: i 2, height 0.5 and minimum y 1 give top 2. Any other pair is
  // used as stored.
  if (serie.leyendax == 0 && serie.leyenday == 0) {
    place.visible = false;
  } else if (serie.leyendax == -1 && serie.leyenday == -1) {
    place.left = minescala.x;
    place.top = minescala.y + i * labelHeight;
  }
  return place;
}

Punto legendDropCorner(double x, double y, const ScaleMap& across, const ScaleMap& down, std::int32_t agarrex,
                       std::int32_t agarrey) {
  // The grip offsets are twip lengths; the maps turn them into data lengths along each axis before
  // they are subtracted.
  return {x - across.lengthToData(agarrex), y - down.lengthToData(agarrey)};
}

std::int32_t gripCoordinate(double twips) {
  const double r = std::nearbyint(twips);
  // NaN fails the <= test as well, so both NaN and any value beyond the int32 range give 0.
  if (!(std::fabs(r) <= std::numeric_limits<std::int32_t>::max())) return 0;
  return static_cast<std::int32_t>(r);
}

}  // namespace zmt::plot
