#include "driver/model_grid_check.h"

#include <cmath>
#include <string>

#include "core/number_text.h"
#include "core/romberg.h"
#include "driver/run_failure.h"

namespace zmt::driver {
using core::ModelGrid;
using core::real_to_string;

namespace {

// One Romberg level of the fit error adds up r^2 (F - S)^2 at up to this
// many points, S being of the size of F.
const double kFinestLevelPoints = static_cast<double>(core::trapzd_points(core::kMaxRombergLevels));

double squared(double x) { return x * x; }

void check_all_finite(const ModelGrid& grid) {
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (std::isfinite(grid.f[i]) && std::isfinite(grid.df[i])) continue;
    const bool value_itself = !std::isfinite(grid.f[i]);
    throw RunFailure("Input refused: the tabulated " + std::string(value_itself ? "F(r) = " : "dF/dr = ") +
                     real_to_string(value_itself ? grid.f[i] : grid.df[i]) + " at r = " + real_to_string(grid.r[i]) +
                     " is not finite (the first such grid point)");
  }
}

// The finest level's sum over the fit range [r(1), r(ndata)] takes about
// points / (ndata - 1) values in each grid interval; near a grid point |F|
// stays below |F| + h |dF/dr| of that point, and (F - S)^2 below four times
// the square of the larger of the two.
void check_error_sums(const ModelGrid& grid, std::size_t ndata, double spacing) {
  const double scale = 4.0 * kFinestLevelPoints / static_cast<double>(ndata - 1);
  double sum = 0.0;
  for (std::size_t i = 0; i < ndata; ++i) {
    const double reach = std::fabs(grid.r[i]) + spacing;  // the interval's far end
    const double value = std::fabs(grid.f[i]);
    const double bound = value + spacing * std::fabs(grid.df[i]);
    auto refusal = [&](const char* what, double tabulated, const char* why) {
      return RunFailure(std::string("Input refused: the tabulated ") + what + " = " + real_to_string(tabulated) +
                        " at r = " + real_to_string(grid.r[i]) + " is so large that " + why +
                        " (the first such grid point)");
    };
    if (!std::isfinite(squared(value)) || !std::isfinite((sum + squared(reach * value)) * scale))
      throw refusal("F(r)", grid.f[i], "F^2, r^2 F^2 or the fit error's sums are not finite");
    sum += squared(reach * bound);
    if (!std::isfinite(sum * scale))
      throw refusal("dF/dr", grid.df[i], "the F(r) interpolated from it makes the fit error's sums not finite");
  }
}

}  // namespace

void check_model_grid(const ModelGrid& grid, std::size_t ndata) {
  const double spacing = grid.r[1] - grid.r[0];
  if (!(std::isfinite(spacing) && spacing > 0.0))
    throw RunFailure("Input refused: the model grid's spacing r(2) - r(1) = " + real_to_string(spacing) +
                     " is not a finite number above 0 (r(1) = " + real_to_string(grid.r[0]) +
                     ", r(2) = " + real_to_string(grid.r[1]) + ")");
  check_all_finite(grid);
  const double last = grid.r[ndata - 1];
  if (!std::isfinite(last * last))
    throw RunFailure("Input refused: the last r = " + real_to_string(last) + " is so large that r^2 is not finite");
  // The fit error weighs F by r^2, as its integrand forms it: an F that
  // only r = 0 carries, or whose weighted square underflows everywhere, gives
  // an error of 0 and nothing to fit, just as an F of 0 does.
  bool all_zero = true;
  for (std::size_t i = 0; i < ndata && all_zero; ++i)
    all_zero = (grid.r[i] * grid.r[i]) * (grid.f[i] * grid.f[i]) == 0.0;
  if (all_zero)
    throw RunFailure("Input refused: the tabulated F(r) gives r^2 F(r)^2 = 0 at every grid point from r = " +
                     real_to_string(grid.r[0]) + " to r = " + real_to_string(grid.r[ndata - 1]) +
                     " (F(r) is 0, or r^2 F(r)^2 underflows, wherever r is not 0); there is nothing to fit");
  check_error_sums(grid, ndata, spacing);
}

}  // namespace zmt::driver
