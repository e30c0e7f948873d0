#pragma once
// F between the points of the model grid, for the integrands of the fit.

#include "core/model_grid.h"

namespace zmt::core {

// F(r) by cubic Hermite interpolation of the grid. The interval is located
// from the first spacing alone. Past the last point the grid is continued by
// one more point at the first spacing with F = dF/dr = 0, and F is 0 beyond
// it; below the first point the first interval's cubic is used.
double hermite_value(const ModelGrid& grid, double r);

}  // namespace zmt::core
