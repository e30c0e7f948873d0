/*
 * Computes the three integrals of the least-squares fit, each choosing between a substituted or
 * closed form and a plain Romberg refinement of its integrand. fit_error and
 * fit_error_watching_function share watched_fit_error and differ only in the watch passed to the
 * integrand. The watching form collects its samples into an atomic flag and reads it once the
 * integral has returned.
 */
#include "core/least_squares.h"

#include <atomic>

#include "core/fractional_integrals.h"
#include "core/integrands.h"
#include "core/romberg.h"

namespace zmt::core {

// An exponent of (r0 - r) that is not a whole number makes the integrand
// singular at r0; such integrals go to their substituted or closed forms, the
// others refine the integrand as it stands.

namespace {

template <class SampleWatch>
Integral watched_fit_error(const ComputeContext& context, double a, double b, const ModelGrid& grid,
                           double multiplier, double r0, std::int32_t npower, std::int32_t nterms, const double* coef,
                           SampleWatch watch) {
  // The substituted form is taken only for a non-empty interval whose lower end lies below r0, and
  // only when has_fractional_term holds for this multiplier and term count.
  if (r0 > a && b > a && has_fractional_term(multiplier, nterms))
    return substituted_fit_error(context, a, b, grid, multiplier, r0, npower, nterms, coef, watch);
  return qromb(
      context, [&](double r) { return error_integrand(grid, r, multiplier, r0, npower, nterms, coef, watch); }, a,
      b, kFitErrorTolerance);
}

}  // namespace

Integral fit_error(const ComputeContext& context, double a, double b, const ModelGrid& grid, double multiplier,
                   double r0, std::int32_t npower, std::int32_t nterms, const double* coef) {
  return watched_fit_error(context, a, b, grid, multiplier, r0, npower, nterms, coef, IgnoreFunctionSamples{});
}

Integral fit_error_watching_function(const ComputeContext& context, double a, double b, const ModelGrid& grid,
                                     double multiplier, double r0, std::int32_t npower, std::int32_t nterms,
                                     const double* coef, bool& saw_function) {
  // The flag is atomic because the threads of one refinement all write to it. It lives on this
  // frame, so it is read only after the integral has finished.
  std::atomic<bool> seen{false};
  Integral error = watched_fit_error(context, a, b, grid, multiplier, r0, npower, nterms, coef,
                                     NoteNonZeroFunctionSample{&seen});
  saw_function = seen.load();
  return error;
}

Integral overlap_integral(const ComputeContext& context, double a, double b, double multiplier, std::int32_t npower,
                          std::int32_t i, std::int32_t j) {
  const double exponent = static_cast<double>(i + j) * multiplier;
  // The closed form applies only on exactly [0, 1] with npower >= -1, so that the power of x,
  // 2n+2, is not negative. For example, i=1, j=2 and multiplier 0.5 give exponent 1.5, which is
  // not a whole number, while multiplier 1 gives 3 and goes to Romberg.
  if (a == 0.0 && b == 1.0 && npower >= -1 && is_fractional_exponent(exponent))
    return {overlap_closed_form(exponent, npower), {}};
  return qromb(
      context, [&](double x) { return overlap_integrand(x, multiplier, npower, i, j); }, a, b, kMatrixTolerance);
}

Integral projection_integral(const ComputeContext& context, double a, double b, const ModelGrid& grid,
                             double multiplier, double r0, std::int32_t npower, std::int32_t i) {
  // The substituted projection is given no upper limit and runs to r0, so it is used only when b
  // equals r0 exactly.
  if (r0 > a && b == r0 && is_fractional_exponent(static_cast<double>(i) * multiplier))
    return substituted_projection_integral(context, a, grid, multiplier, r0, npower, i);
  return qromb(
      context, [&](double r) { return projection_integrand(grid, r, multiplier, r0, npower, i); }, a, b,
      kMatrixTolerance);
}

}  // namespace zmt::core
