/*
 * Tabulates the exponential model cut off at r_last. Below the switching zone each grid point
 * takes the plain sums of the terms; inside the zone each term is scaled by the switching
 * polynomial P(d); at and beyond the end of the function, f and df stay zero. take_job reads delta
 * and box type after the base job, and check_r_last checks where the function ends. tabulate_model
 * walks the grid from r = 0 and, for a hard cut, records the cut step.
 */
#include "models/trimmed_exponential_model.h"

#include <cmath>
#include <utility>

#include "core/integer_power.h"
#include "core/number_text.h"
#include "driver/model.h"
#include "models/analytic_job.h"
#include "process_io/run_failure.h"

namespace zmt::models {
using core::integer_power;
using core::ModelGrid;
using driver::CutStep;
using driver::Tabulation;

// Every power of delta and d is formed by binary powering and then taken
// into its term, coefficient times power, so that the zone's last digits
// do not depend on how a product of several factors happens to be grouped.
SwitchingCoefficients SwitchingCoefficients::for_box(std::int32_t box_type, double delta) {
  // P(d) has no constant term: at d = -delta the cubic gives 3 - 3 + 1 = 1, and at d = 0 it gives
  // 0.
  if (box_type == 1) return {-3.0 / delta, -3.0 / integer_power(delta, 2), -1.0 / integer_power(delta, 3)};
  // The quintic likewise gives 10 - 15 + 6 = 1 at d = -delta, and 0 at d = 0.
  if (box_type == 2)
    return {-10.0 / integer_power(delta, 3), -15.0 / integer_power(delta, 4), -6.0 / integer_power(delta, 5)};
  return {};
}

SwitchingFactor SwitchingCoefficients::at(std::int32_t box_type, double d) const {
  const double d2 = integer_power(d, 2);
  const double d3 = integer_power(d, 3);
  if (box_type == 1)
    return {switch_a1 * d + switch_a2 * d2 + switch_a3 * d3, switch_a1 + 2.0 * switch_a2 * d + 3.0 * switch_a3 * d2};
  // Every box type other than 1 reaches this quintic form; with for_box's zero coefficients it
  // gives P = 0 and P' = 0.
  const double d4 = integer_power(d, 4);
  const double d5 = integer_power(d, 5);
  return {switch_a1 * d3 + switch_a2 * d4 + switch_a3 * d5,
          3.0 * switch_a1 * d2 + 4.0 * switch_a2 * d3 + 5.0 * switch_a3 * d4};
}

void TrimmedExponentialModel::take_job(const exchange::AnalyticJob& job) {
  ExponentialModel::take_job(job);
  delta = job.delta;
  box_type = job.box_type;
}

void TrimmedExponentialModel::check_r_last() const {
  // The unswitched sum runs on below r_last - delta, beyond r_last when
  // delta is negative.
  if (box_type == 0 || !(delta < 0.0)) {
    check_last_r(r_last);
  } else if (r_last - delta > 0.0) {
    check_grid_extent(r_last);
  } else {
    using core::real_to_string;
    throw process_io::RunFailure(
        "Input refused: LAST VALUE OF R - DELTA VALUE = " + real_to_string(r_last) + " - (" + real_to_string(delta) +
        ") is not above the first abscissa r = 0; the function would have no range (" + driver::kJobFile + ")");
  }
}

Tabulation TrimmedExponentialModel::tabulate_model() const {
  const std::size_t ndata = static_cast<std::size_t>(ndata_);
  ModelGrid grid(ndata);
  const SwitchingCoefficients coefficients = SwitchingCoefficients::for_box(box_type, delta);
  // A hard cut has no switching zone.
  const double zone = box_type == 0 ? 1.0 : delta;
  const double h = grid_step();
  const std::size_t functions = model_rpow.size();
  std::int32_t cut_index = 0;  // none found yet
  double cut_value = 0.0;

  // r = 0 is never switched or cut.
  grid.r[0] = 0.0;
  // Row 0 is filled here, so the loop starts at grid number v = 2, which is row 1.
  sums_at_zero(grid.f[0], grid.df[0]);

  for (std::int32_t v = 2; v <= ndata_; ++v) {
    const auto row = static_cast<std::size_t>(v - 1);
    // For example, h = 0.1 and v = 2 give row 1 at r = 0.1.
    const double r = static_cast<double>(v - 1) * h;
    const double d = r - r_last;
    double f = 0.0;
    double df = 0.0;
    if (box_type == 0) {
      if (r < r_last) {
        for (std::size_t i = 0; i < functions; ++i) {
          f += term_value(i, r);
          df += term_slope(i, r);
        }
      } else if (cut_index == 0 && functions > 0) {
        cut_index = v;
        for (std::size_t i = 0; i < functions; ++i)
          cut_value += model_coef[i] * integer_power(r_last, model_rpow[i]) * std::exp(-model_expo[i] * r_last);
      }
    } else if (r < r_last - zone) {
      for (std::size_t i = 0; i < functions; ++i) {
        f += term_value(i, r);
        df += term_slope(i, r);
      }
    } else if (r < r_last) {
      // Product rule: (P·F)' = P·F' + P'·F.
      const SwitchingFactor p = coefficients.at(box_type, d);
      for (std::size_t i = 0; i < functions; ++i) {
        const double value = term_value(i, r);
        f += p.value * value;
        df += p.value * term_slope(i, r) + p.slope * value;
      }
    }
    grid.r[row] = r;
    grid.f[row] = f;
    grid.df[row] = df;
  }
  std::optional<CutStep> cut_step;
  // cut_index stays 0 when no point reaches r_last or there is no function; then there is no step.
  if (box_type == 0 && cut_index != 0) cut_step = CutStep{static_cast<std::size_t>(cut_index), r_last, cut_value};
  return {std::move(grid), ndata, std::nullopt, cut_step};
}

}  // namespace zmt::models
