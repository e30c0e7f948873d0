#include "driver/model_grid_check.h"

#include <cmath>
#include <string>

#include "core/number_text.h"
#include "process_io/run_failure.h"

namespace zmt::driver {
using core::ModelGrid;
using core::real_to_string;
using process_io::RunFailure;

namespace {

void check_all_finite(const ModelGrid& grid) {
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (std::isfinite(grid.f[i]) && std::isfinite(grid.df[i])) continue;
    const bool value_itself = !std::isfinite(grid.f[i]);
    throw RunFailure("Input refused: the tabulated " + std::string(value_itself ? "F(r) = " : "dF/dr = ") +
                     real_to_string(value_itself ? grid.f[i] : grid.df[i]) + " at r = " + real_to_string(grid.r[i]) +
                     " is not finite (the first such grid point)");
  }
}

struct LargestWeightedSquare {
  double value = 0.0;
  double r = 0.0;
};

// The largest r^2 F^2 of the points the fit uses, formed as the fit error's
// integrand forms it.
LargestWeightedSquare largest_weighted_square(const ModelGrid& grid, std::size_t ndata) {
  LargestWeightedSquare largest;
  for (std::size_t i = 0; i < ndata; ++i) {
    const double value = (grid.r[i] * grid.r[i]) * (grid.f[i] * grid.f[i]);
    if (value > largest.value) largest = {value, grid.r[i]};
  }
  return largest;
}

}  // namespace

void check_model_grid(const ModelGrid& grid, std::size_t ndata) {
  const double spacing = grid.r[1] - grid.r[0];
  if (!(std::isfinite(spacing) && spacing > 0.0))
    throw RunFailure("Input refused: the model grid's spacing r(2) - r(1) = " + real_to_string(spacing) +
                     " is not a finite number above 0 (r(1) = " + real_to_string(grid.r[0]) +
                     ", r(2) = " + real_to_string(grid.r[1]) + ")");
  check_all_finite(grid);
  // The fit error's integrand at the last point is (r r) (F - S)^2: with
  // r r infinite it is infinite or not a number at every trial.
  const double last = grid.r[ndata - 1];
  if (!std::isfinite(last * last))
    throw RunFailure("Input refused: the last r = " + real_to_string(last) + " is so large that r^2 is not finite");
  // The fit error weighs F by r^2, as its integrand forms it: an F that
  // only r = 0 carries, or whose weighted square underflows everywhere, gives
  // an error of 0 and nothing to fit, just as an F of 0 does.
  const LargestWeightedSquare largest = largest_weighted_square(grid, ndata);
  if (largest.value == 0.0)
    throw RunFailure("Input refused: the tabulated F(r) gives r^2 F(r)^2 = 0 at every grid point from r = " +
                     real_to_string(grid.r[0]) + " to r = " + real_to_string(grid.r[ndata - 1]) +
                     " (F(r) is 0, or r^2 F(r)^2 underflows, wherever r is not 0); there is nothing to fit");
  // The run flushes to zero: where the fit error's integrand r^2 (F - S)^2
  // would fall below the smallest normal double it is 0, and near the
  // optimum (F - S)^2 is many decades below F^2. An F small enough for that
  // to matter moves r0 (optimal), although the fit is linear in F.
  if (largest.value < kSmallestWeightedSquare)
    throw RunFailure("Input refused: the tabulated F(r) is so small that its largest r^2 F(r)^2 = " +
                     real_to_string(largest.value) + " (at r = " + real_to_string(largest.r) + ") is below " +
                     real_to_string(kSmallestWeightedSquare) +
                     ": the fit error's integrand r^2 (F - S)^2 would fall below the smallest normal double, "
                     "where the run counts it as 0, and r0 (optimal) would move; the fit is linear in F, so F "
                     "scaled up (its coefficients, or the table's F and dF/dr) gives the same r0 (optimal) and "
                     "coefficients scaled alike");
}

}  // namespace zmt::driver
