/*
 * Tabulates the Gaussian model and its slope on the grid. The r = 0 row is computed separately,
 * and every row from r_last on is left at the grid's initial values.
 */
#include "models/gaussian_model.h"

#include <cmath>
#include <utility>

#include "core/integer_power.h"

namespace zmt::models {
using core::integer_power;
using core::ModelGrid;
using driver::Tabulation;
using process_io::RecordSink;

Tabulation GaussianModel::tabulate_model() const {
  const std::size_t ndata = static_cast<std::size_t>(ndata_);
  ModelGrid grid(ndata);
  const double h = grid_step();
  const std::size_t functions = model_rpow.size();

  // r = 0 is always tabulated, whatever r_last is; a term of power 0 has no
  // slope there.
  double f0 = 0.0;
  double df0 = 0.0;
  for (std::size_t i = 0; i < functions; ++i) {
    f0 += model_coef[i] * integer_power(0.0, model_rpow[i]);
    // A power-1 term gives slope c at 0; powers of 2 and above give 0.
    if (model_rpow[i] == 1) df0 += model_coef[i];
  }
  grid.r[0] = 0.0;
  grid.f[0] = f0;
  grid.df[0] = df0;

  for (std::int32_t v = 2; v <= ndata_; ++v) {
    const auto row = static_cast<std::size_t>(v - 1);
    const double r = static_cast<double>(v - 1) * h;
    grid.r[row] = r;
    // A NaN r_last also cuts every row after the first.
    if (!(r < r_last)) continue;  // cut off: G and dG/dr stay 0
    const double r2 = r * r;
    double f = 0.0;
    double df = 0.0;
    for (std::size_t i = 0; i < functions; ++i) {
      const double n = static_cast<double>(model_rpow[i]);
      const double decay = std::exp(-(r2 * model_expo[i]));
      f += model_coef[i] * integer_power(r, model_rpow[i]) * decay;
      // d/dr of c r^n e^(-a r^2) is c e^(-a r^2) r^(n-1) (n - 2 a r^2); for example, n = 1, a = 1,
      // r = 1 gives -c/e.
      df += model_coef[i] * decay * integer_power(r, model_rpow[i] - 1) * (n - 2.0 * model_expo[i] * r2);
    }
    grid.f[row] = f;
    grid.df[row] = df;
  }
  return {std::move(grid), ndata, std::nullopt, std::nullopt};
}

void GaussianModel::write_model_block(RecordSink& out) const {
  write_term_block(out, {"NUMBER OF GAUSSIAN FUNCTIONS", "GAUSSIANS COEFFICIENTS", "GAUSSIANS EXPONENTS"});
}

}  // namespace zmt::models
