#pragma once
// F between the points of the model grid, for the integrands of the fit.
// Defined here so that it inlines into the Romberg loops that call it.

#include <cmath>
#include <cstddef>

#include "core/model_grid.h"

namespace zmt::core {

// F(r) by cubic Hermite interpolation of the grid. The interval is located
// from the first spacing alone. Past the last point the grid is continued by
// one more point at the first spacing with F = dF/dr = 0, and F is 0 beyond
// it; below the first point the first interval's cubic is used.
inline double hermite_value(const ModelGrid& grid, double r) {
  if (std::isnan(r)) return r;
  // The grid goes on past its last point with its first spacing and a
  // function and slope of 0 there, so that F falls smoothly to 0 over one
  // spacing instead of jumping at the grid's end.
  const std::size_t last = grid.size() - 1;
  const double spacing = grid.r[1] - grid.r[0];
  const double q = std::trunc((r - grid.r[0]) / spacing);
  if (!(q <= static_cast<double>(last))) return 0.0;  // beyond the continued interval
  // Below the grid the first interval's cubic goes on.
  const std::size_t p = q > 0.0 ? static_cast<std::size_t>(q) : 0;
  const double x0 = grid.r[p];
  const double y0 = grid.f[p];
  const double d0 = grid.df[p];
  const bool continued = p == last;
  const double x1 = continued ? x0 + spacing : grid.r[p + 1];
  const double y1 = continued ? 0.0 : grid.f[p + 1];
  const double d1 = continued ? 0.0 : grid.df[p + 1];
  const double h = x1 - x0;
  const double t = (r - x0) / h;
  return (1.0 - t) * (y0 + t * ((1.0 - t) * (d0 * h + y0 - y1) + t * (y1 - y0 - d1 * h))) + t * y1;
}

}  // namespace zmt::core
