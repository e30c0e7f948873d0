/*
 * Tabulates the exponential model and its slope on every grid point from 0 on, with no cut at
 * r_last. The r = 0 row takes the limits of the sums, because the general slope formula cannot be
 * used there.
 */
#include "models/exponential_model.h"

#include <cmath>
#include <utility>

#include "core/integer_power.h"
#include "models/analytic_job.h"

namespace zmt::models {
using core::integer_power;
using core::ModelGrid;
using driver::Tabulation;
using process_io::RecordSink;

double ExponentialModel::term_value(std::size_t i, double r) const {
  return model_coef[i] * integer_power(r, model_rpow[i]) * std::exp(-model_expo[i] * r);
}

double ExponentialModel::term_slope(std::size_t i, double r) const {
  const double n = static_cast<double>(model_rpow[i]);
  // std::pow(r, n - 1) is infinite at r = 0 for n = 0, which is why this is used only for r > 0.
  return model_coef[i] * std::exp(-model_expo[i] * r) * (n * std::pow(r, n - 1.0) - model_expo[i] * std::pow(r, n));
}

void ExponentialModel::sums_at_zero(double& f, double& df) const {
  f = 0.0;
  df = 0.0;
  for (std::size_t i = 0; i < model_rpow.size(); ++i) {
    f += model_coef[i] * integer_power(0.0, model_rpow[i]);
    // Only powers 0 and 1 contribute a slope at 0: -a c from the exponential and c from r, so c =
    // 2, a = 3 gives -6 and 2 respectively. Higher powers give 0.
    if (model_rpow[i] == 0)
      df += -model_expo[i] * model_coef[i];
    else if (model_rpow[i] == 1)
      df += model_coef[i];
  }
}

Tabulation ExponentialModel::tabulate_model() const {
  const std::size_t ndata = static_cast<std::size_t>(ndata_);
  ModelGrid grid(ndata);
  const double h = grid_step();
  grid.r[0] = 0.0;
  sums_at_zero(grid.f[0], grid.df[0]);

  for (std::int32_t v = 2; v <= ndata_; ++v) {
    const auto row = static_cast<std::size_t>(v - 1);
    // Each abscissa is computed from its index, so rounding does not build up along the grid.
    const double r = static_cast<double>(v - 1) * h;
    double f = 0.0;
    double df = 0.0;
    for (std::size_t i = 0; i < model_rpow.size(); ++i) {
      f += term_value(i, r);
      df += term_slope(i, r);
    }
    grid.r[row] = r;
    grid.f[row] = f;
    grid.df[row] = df;
  }
  return {std::move(grid), ndata, std::nullopt, std::nullopt};
}

void ExponentialModel::check_r_last() const { check_grid_extent(r_last); }

void ExponentialModel::write_model_block(RecordSink& out) const {
  write_term_block(out, {"NUMBER OF EXPONENTIAL FUNCTIONS", "EXPONENTIALS COEFFICIENTS", "EXPONENTIALS EXPONENTS"});
}

}  // namespace zmt::models
