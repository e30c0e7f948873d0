/*
 * Computes the least-squares integrals for terms (r0 - r)^(k m) whose exponents are fractional.
 * The overlap uses a Beta-function product. The projection integral and the part of the fit error
 * below r0 run through Romberg integration after the substitution t = L u^4. The fit error is
 * split at r0: the plain error_integrand covers the part above r0, the two statuses are appended,
 * and the values are added.
 */
#include "core/fractional_integrals.h"

#include <algorithm>
#include <cmath>

#include "core/factorial.h"
#include "core/hermite_interpolation.h"
#include "core/integer_power.h"
#include "core/integral_tolerances.h"
#include "core/integrands.h"
#include "core/romberg.h"

namespace zmt::core {

// For example, m = 0.5 gives e = 0.5 for k = 1, which is fractional, and 1.0 for k = 2, which is
// not; zero and negative exponents never count.
bool is_fractional_exponent(double exponent) { return exponent > 0.0 && exponent != std::floor(exponent); }

// For m = 0.5 the check returns true at k = 1; for a whole-number m no term ever qualifies.
bool has_fractional_term(double multiplier, std::int32_t nterms) {
  for (std::int32_t k = 1; k <= nterms; ++k)
    if (is_fractional_exponent(static_cast<double>(k) * multiplier)) return true;
  return false;
}

// B(2n+3, e+1) = (2n+2)! / ((e+1)(e+2)...(e+2n+3)).
double overlap_closed_form(double exponent, std::int32_t npower) {
  const double numerator = factorial(2 * npower + 2);
  double denominator = 1.0;
  // The loop makes 2n+3 factors, (e+1) through (e+2n+3). Worked example: n = 0, e = 0 gives 2 /
  // (1*2*3) = 1/3, the integral of x^2 over [0, 1].
  for (std::int32_t k = 0; k <= 2 * npower + 2; ++k) denominator *= exponent + 1.0 + static_cast<double>(k);
  return numerator / denominator;
}

// With t = r0 - r = L u^4, dr = -4 L u^3 du: a singularity t^e becomes
// u^(4(1+e)-1), smooth enough for the extrapolation to zero step. Both
// integrals return only once two successive levels pass the tolerance test.

Integral substituted_projection_integral(const ComputeContext& context, double a, const ModelGrid& grid,
                                         double multiplier, double r0, std::int32_t npower, std::int32_t i) {
  const double exponent = static_cast<double>(i) * multiplier;
  const double length = r0 - a;
  const double jacobian = 4.0 * length;
  return qromb(
      context,
      [&](double u) {
        // As u runs from 0 to 1, t runs from 0 to L and r runs from r0 down to a. The minus sign
        // of dr reverses the limits, so the u integral over [0, 1] is positive.
        const double t = length * integer_power(u, 4);
        const double r = r0 - t;
        return hermite_value(grid, r) * integer_power(r, npower + 2) * std::pow(t, exponent) *
               (jacobian * integer_power(u, 3));
      },
      0.0, 1.0, kMatrixTolerance, RombergExit::ConfirmedPass);
}

template <class SampleWatch>
Integral substituted_fit_error(const ComputeContext& context, double a, double b, const ModelGrid& grid,
                               double multiplier, double r0, std::int32_t npower, std::int32_t nterms,
                               const double* coef, SampleWatch watch) {
  // When b < r0 the substituted part ends at b rather than r0. For example, a = 1, b = 2, r0 = 3
  // gives length 1 and t_top 1, so u = 0 maps to r = 2 and u = 1 maps to r = 1.
  const double top = std::min(r0, b);
  const double length = top - a;
  const double jacobian = 4.0 * length;
  const double t_top = r0 - top;
  Integral below_r0 = qromb(
      context,
      [&](double u) {
        const double t = t_top + length * integer_power(u, 4);
        const double r = r0 - t;
        const double r_power = integer_power(r, npower);
        double sum = 0.0;
        for (std::int32_t k = 1; k <= nterms; ++k)
          sum += coef[k - 1] * r_power * std::pow(t, static_cast<double>(k) * multiplier);
        const double f = hermite_value(grid, r);
        // The watch sees every sample point r together with its interpolated F.
        watch(r, f);
        const double difference = f - sum;
        return (r * r) * (difference * difference) * (jacobian * integer_power(u, 3));
      },
      0.0, 1.0, kFitErrorTolerance, RombergExit::ConfirmedPass);
  // The negated comparison also takes this branch when b or r0 is NaN.
  if (!(b > r0) || below_r0.status.stopped()) return below_r0;
  const Integral above_r0 = qromb(
      context, [&](double r) { return error_integrand(grid, r, multiplier, r0, npower, nterms, coef, watch); }, r0,
      b, kFitErrorTolerance, RombergExit::ConfirmedPass);
  below_r0.status.append(above_r0.status);
  return {below_r0.value + above_r0.value, below_r0.status};
}

// The template is defined in this file, so only these two watch types can be linked.
template Integral substituted_fit_error(const ComputeContext&, double, double, const ModelGrid&, double, double,
                                        std::int32_t, std::int32_t, const double*, IgnoreFunctionSamples);
template Integral substituted_fit_error(const ComputeContext&, double, double, const ModelGrid&, double, double,
                                        std::int32_t, std::int32_t, const double*, NoteNonZeroFunctionSample);

}  // namespace zmt::core
