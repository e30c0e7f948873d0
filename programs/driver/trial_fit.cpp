/*
 * Fits the expansion sum_k c_k r^n (r0 - r)^(k m) to a tabulated model at one centre r0 by least
 * squares, then evaluates and normalises the result. An OverlapTable built once per run feeds the
 * normal matrix of each fit_at_r0 call, while the right-hand side and the optional fit error are
 * integrated afresh at each r0. Statuses are appended in the order the integrals ran, and a stop
 * returns what was built so far.
 */
#include "driver/trial_fit.h"

#include <algorithm>
#include <cmath>

#include "core/factorial.h"
#include "core/integer_power.h"

namespace zmt::driver {
using core::ComputeContext;
using core::factorial;
using core::fit_error;
using core::gaussj;
using core::integer_power;
using core::Integral;
using core::kMaxTerms;
using core::ModelGrid;
using core::NumericStatus;
using core::overlap_integral;
using core::projection_integral;

OverlapTable::OverlapTable(const ComputeContext& context, const ExpansionParameters& params) {
  // The integrand takes k + l as one number: any pair with that sum gives
  // the same bits.
  for (std::int32_t sum = 2; sum <= 2 * std::min(params.nterms, kMaxTerms); ++sum) {
    // Any split with the given sum will do; sum 5 is integrated as k = 3, l = 2.
    const std::int32_t l = sum / 2;
    const Integral overlap = overlap_integral(context, 0.0, 1.0, params.multiplier, params.npower, sum - l, l);
    by_sum_[static_cast<std::size_t>(sum)] = overlap.value;
    status_.append(overlap.status);
    // On a stop the later sums stay 0 in by_sum_, which is why the fit_at_r0 that builds its own
    // table checks status() first.
    if (status_.stopped()) return;
  }
}

TrialFit fit_at_r0(const ComputeContext& context, const ModelGrid& grid, const ExpansionParameters& params,
                   const FitRange& range, double r0, bool with_error) {
  const OverlapTable overlaps(context, params);
  // A stopped table yields no fit: coefficients and error stay 0 and only the status is set.
  if (overlaps.status().stopped()) return {.status = overlaps.status()};
  TrialFit fit = fit_at_r0(context, grid, params, overlaps, range, r0, with_error);
  NumericStatus status = overlaps.status();  // the table's integrals came first
  status.append(fit.status);
  fit.status = status;
  return fit;
}

TrialFit fit_at_r0(const ComputeContext& context, const ModelGrid& grid, const ExpansionParameters& params,
                   const OverlapTable& overlaps, const FitRange& range, double r0, bool with_error) {
  const std::int32_t n = params.npower;
  const double m = params.multiplier;
  const std::int32_t terms = params.nterms;
  std::array<double, kMaxTerms * kMaxTerms> normal_matrix{};
  auto element = [&](int row, int col) -> double& {
    // Column-major with leading dimension kMaxTerms and 1-based indices, the layout handed to
    // gaussj below; element(2, 1) is entry 1.
    return normal_matrix[static_cast<std::size_t>((col - 1) * kMaxTerms + (row - 1))];
  };

  for (std::int32_t k = 1; k <= terms; ++k) {
    for (std::int32_t l = 1; l <= k; ++l) {
      // The table's integrals over [0, 1] leave r0 out, and this power scales them to the centre;
      // for example, m = 3, n = 0, k = l = 1 gives r0^9.
      const double p = std::pow(r0, static_cast<double>(k + l) * m + static_cast<double>(3 + n + n));
      const double value = p * overlaps(k, l);
      element(k, l) = value;
      element(l, k) = value;
    }
  }
  TrialFit fit;
  for (std::int32_t k = 1; k <= terms; ++k) {
    // The right-hand side is projected over [range.a, r0] only, since the expansion is 0 from r0
    // on.
    const Integral projection = projection_integral(context, range.a, r0, grid, m, r0, n, k);
    fit.coef[static_cast<std::size_t>(k - 1)] = projection.value;
    fit.status.append(projection.status);
    if (fit.status.stopped()) return fit;
  }
  // coef goes to gaussj as its one right-hand column, and the fit returns what the solve leaves in
  // it as the coefficients.
  fit.status.append(gaussj(normal_matrix.data(), terms, kMaxTerms, fit.coef.data(), 1, 1));
  if (with_error) {
    const Integral error = fit_error(context, range.a, range.b, grid, m, r0, n, terms, fit.coef.data());
    fit.error = error.value;
    fit.status.append(error.status);
  }
  return fit;
}

bool fit_error_sees_function(const ComputeContext& context, const ModelGrid& grid, const ExpansionParameters& params,
                             const OverlapTable& overlaps, const FitRange& range, double r0) {
  const TrialFit fit = fit_at_r0(context, grid, params, overlaps, range, r0, false);
  if (fit.status.stopped()) return false;  // the search's own fit stopped there too
  bool saw_function = false;
  // Only the flag is wanted here; the error value and its status are dropped.
  static_cast<void>(core::fit_error_watching_function(context, range.a, range.b, grid, params.multiplier, r0,
                                                      params.npower, params.nterms, fit.coef.data(), saw_function));
  return saw_function;
}

double expansion_value(double r, const ExpansionParameters& params, double r0, const Coefficients& coef) {
  // Also returns 0 when r or r0 is NaN, because the negated comparison is true then.
  if (!(r0 > r)) return 0.0;
  double sum = 0.0;
  for (std::int32_t k = 1; k <= params.nterms; ++k)
    sum += coef[static_cast<std::size_t>(k - 1)] * integer_power(r, params.npower) *
           std::pow(r0 - r, static_cast<double>(k) * params.multiplier);
  return sum;
}

double normalised_coefficient(double coef, std::int32_t k, std::int32_t npower, double r0) {
  // Uses the fixed power 3k, whatever params.multiplier is. The ratio p! / (r0^p (2n+2)! (6k)!) is
  // the inverse squared norm: n = 0, k = 1, r0 = 1 gives 9!/(2! 6!) = 252, so the coefficient is
  // divided by about 15.87.
  const std::int32_t p = 2 * npower + 6 * k + 3;
  const double f1 = factorial(p);
  const double f2 = factorial(2 * npower + 2);
  const double f3 = factorial(6 * k);
  const double r = integer_power(r0, p);
  return coef / std::sqrt(f1 / (r * f2 * f3));
}

Coefficients normalised_coefficients(const Coefficients& coef, const ExpansionParameters& params, double r0) {
  Coefficients normalised = coef;
  for (std::int32_t k = 1; k <= params.nterms; ++k)
    normalised[static_cast<std::size_t>(k - 1)] =
        normalised_coefficient(coef[static_cast<std::size_t>(k - 1)], k, params.npower, r0);
  return normalised;
}

}  // namespace zmt::driver
