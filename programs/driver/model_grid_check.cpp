#include "driver/model_grid_check.h"

#include <cmath>
#include <string>

#include "core/number_text.h"
#include "driver/run_failure.h"

namespace zmt::driver {
using core::ModelGrid;
using core::real_to_string;

void check_model_grid(const ModelGrid& grid, std::size_t ndata) {
  const double spacing = grid.r[1] - grid.r[0];
  if (!(std::isfinite(spacing) && spacing > 0.0))
    throw RunFailure("Input refused: the model grid's spacing r(2) - r(1) = " + real_to_string(spacing) +
                     " is not a finite number above 0 (r(1) = " + real_to_string(grid.r[0]) +
                     ", r(2) = " + real_to_string(grid.r[1]) + ")");
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (std::isfinite(grid.f[i]) && std::isfinite(grid.df[i])) continue;
    const bool value_itself = !std::isfinite(grid.f[i]);
    throw RunFailure("Input refused: the tabulated " + std::string(value_itself ? "F(r) = " : "dF/dr = ") +
                     real_to_string(value_itself ? grid.f[i] : grid.df[i]) + " at r = " + real_to_string(grid.r[i]) +
                     " is not finite (the first such grid point)");
  }
  const double last = grid.r[ndata - 1];
  if (!std::isfinite(last * last))
    throw RunFailure("Input refused: the last r = " + real_to_string(last) + " is so large that r^2 is not finite");
}

}  // namespace zmt::driver
