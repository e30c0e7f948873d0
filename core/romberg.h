#pragma once
// Romberg integration over extended-trapezoid refinements, extrapolated to
// zero step on the last five levels.

#include <cmath>
#include <cstdint>

#include "core/abscissa_sum.h"
#include "core/evaluation_count.h"
#include "core/numeric_status.h"

namespace zmt::core {

NumericStatus polint(const double* xa, const double* ya, int n, double x, double& y, double& dy);

// No integral refines past this level (2^28 new points, seconds): one that
// has not converged by then ends with its latest estimate. Every integral of
// a job that ends in practice converges far below it.
constexpr int kMaxRombergLevels = 30;
constexpr int kRombergPoints = 5;

// When an integral returns: at the first level whose estimate passes the
// tolerance test, or only once two successive levels pass it (a level that
// fails starts the count again). The second guards integrands whose early
// levels may agree by chance before the refinement has resolved them.
enum class RombergExit { FirstPass, ConfirmedPass };

// Integrand evaluations of refinement level `level`.
inline std::int64_t trapzd_points(int level) { return level == 1 ? 2 : std::int64_t{1} << (level - 2); }

// Level `level` of the extended trapezoid rule over [a, b]; `previous` is the
// value of the level before. Level 1 uses the two end points; level j >= 2
// adds 2^(j-2) midpoints, reached by repeated addition of the spacing.
// The integrand may be called from several threads at once.
template <class Integrand>
double trapzd(Integrand&& f, double a, double b, int level, double previous) {
  if (level == 1) return 0.5 * (b - a) * (f(a) + f(b));
  const std::int64_t points = trapzd_points(level);
  const double count = static_cast<double>(points);
  const double spacing = (b - a) / count;
  const double sum = abscissa_sum(f, a + 0.5 * spacing, spacing, points);
  return 0.5 * (previous + (b - a) * sum / count);
}

// An integral that does not converge ends with its latest estimate and the
// pause "Too many steps in qromb". Once an estimate is not finite every later
// level is not finite either, so the integral ends at once, with the same
// pause and result. A failed extrapolation ends it with that stop.
template <class Integrand>
Integral qromb(Integrand&& f, double a, double b, double tolerance, RombergExit exit = RombergExit::FirstPass) {
  const int passes_needed = exit == RombergExit::ConfirmedPass ? 2 : 1;
  double s[kMaxRombergLevels + 1] = {};
  double h[kMaxRombergLevels + 1] = {};
  Integral result;
  std::int64_t evaluations = 0;
  int passes = 0;
  h[0] = 1.0;
  for (int j = 1; j <= kMaxRombergLevels; ++j) {
    const int i = j - 1;
    s[i] = trapzd(f, a, b, j, s[i]);
    evaluations += trapzd_points(j);
    if (j >= kRombergPoints) {
      double estimate = 0.0;
      double correction = 0.0;
      result.status =
          polint(&h[i + 1 - kRombergPoints], &s[i + 1 - kRombergPoints], kRombergPoints, 0.0, estimate, correction);
      if (result.status.stopped()) {
        add_integrand_evaluations(static_cast<std::uint64_t>(evaluations));
        return result;
      }
      result.value = estimate;
      if (!std::isfinite(estimate)) break;
      passes = std::fabs(correction) <= tolerance * std::fabs(estimate) ? passes + 1 : 0;
      if (passes == passes_needed) {
        add_integrand_evaluations(static_cast<std::uint64_t>(evaluations));
        return result;
      }
    }
    s[i + 1] = s[i];
    h[i + 1] = 0.25 * h[i];
  }
  add_integrand_evaluations(static_cast<std::uint64_t>(evaluations));
  result.status.add(kTooManySteps);
  return result;
}

}  // namespace zmt::core
