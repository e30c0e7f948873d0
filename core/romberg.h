#pragma once
// Romberg integration over extended-trapezoid refinements, extrapolated to
// zero step on the last five levels.

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/abscissa_sum.h"
#include "core/compute_context.h"
#include "core/numeric_status.h"
#include "core/polint.h"

namespace zmt::core {

// No integral refines past this level (2^28 new points, seconds): one that
// has not converged by then ends with its latest estimate. Every integral of
// a job that ends in practice converges far below it.
constexpr int kMaxRombergLevels = 30;
constexpr int kRombergPoints = 5;
static_assert(kRombergPoints <= kMaxPolintPoints);

// Past its rounding floor an integral's relative correction only grows: the
// drift of the repeated-addition abscissae grows with every doubling, so it
// would refine on to the level cap. From this level on, one whose relative
// correction rises more than kRoundingFloorRise times above the smallest of
// its earlier levels ends there. Integrals that converge late stay within a
// small factor (below 50) of their smallest correction.
constexpr int kFirstRoundingFloorLevel = 20;
constexpr double kRoundingFloorRise = 300.0;

// The smallest relative correction |dss|/|ss| of an integral's levels so far.
// A level whose estimate is 0, or whose estimate or correction is not
// finite, says nothing about the floor: it neither counts nor triggers.
class RoundingFloorWatch {
 public:
  // Whether level `level` has passed the floor; a level that has not is
  // taken into the smallest.
  bool passed(int level, double estimate, double correction) {
    if (estimate == 0.0 || !std::isfinite(estimate) || !std::isfinite(correction)) return false;
    const double relative = std::fabs(correction) / std::fabs(estimate);
    if (level >= kFirstRoundingFloorLevel && relative > kRoundingFloorRise * smallest_) return true;
    if (relative < smallest_) smallest_ = relative;
    return false;
  }

 private:
  double smallest_ = std::numeric_limits<double>::infinity();
};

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
// The integrand may be called from several threads of `pool` at once.
template <class Integrand>
double trapzd(ThreadPool& pool, Integrand&& f, double a, double b, int level, double previous) {
  if (level == 1) return 0.5 * (b - a) * (f(a) + f(b));
  const std::int64_t points = trapzd_points(level);
  const double count = static_cast<double>(points);
  const double spacing = (b - a) / count;
  const double sum = abscissa_sum(pool, f, a + 0.5 * spacing, spacing, points);
  return 0.5 * (previous + (b - a) * sum / count);
}

// An integral that does not converge ends with its latest estimate and the
// pause "Too many steps in qromb": at the level cap, or at the level where it
// passes its rounding floor (RoundingFloorWatch), after that level's
// convergence test. Once an estimate is not finite every later level is not
// finite either, so the integral ends at once, with the same pause and
// result. A failed extrapolation ends it with that stop. The refinements run
// on the context's pool and add their evaluations to its count.
template <class Integrand>
Integral qromb(const ComputeContext& context, Integrand&& f, double a, double b, double tolerance,
               RombergExit exit = RombergExit::FirstPass) {
  const int passes_needed = exit == RombergExit::ConfirmedPass ? 2 : 1;
  double s[kMaxRombergLevels + 1] = {};
  double h[kMaxRombergLevels + 1] = {};
  Integral result;
  std::int64_t evaluations = 0;
  int passes = 0;
  RoundingFloorWatch rounding_floor;
  h[0] = 1.0;
  for (int j = 1; j <= kMaxRombergLevels; ++j) {
    const int i = j - 1;
    s[i] = trapzd(context.pool, f, a, b, j, s[i]);
    evaluations += trapzd_points(j);
    if (j >= kRombergPoints) {
      double estimate = 0.0;
      double correction = 0.0;
      result.status =
          polint(&h[i + 1 - kRombergPoints], &s[i + 1 - kRombergPoints], kRombergPoints, 0.0, estimate, correction);
      if (result.status.stopped()) {
        context.evaluations.add(static_cast<std::uint64_t>(evaluations));
        return result;
      }
      result.value = estimate;
      if (!std::isfinite(estimate)) break;
      passes = std::fabs(correction) <= tolerance * std::fabs(estimate) ? passes + 1 : 0;
      if (passes == passes_needed) {
        context.evaluations.add(static_cast<std::uint64_t>(evaluations));
        return result;
      }
      if (rounding_floor.passed(j, estimate, correction)) break;
    }
    s[i + 1] = s[i];
    h[i + 1] = 0.25 * h[i];
  }
  context.evaluations.add(static_cast<std::uint64_t>(evaluations));
  result.status.add(kTooManySteps);
  return result;
}

}  // namespace zmt::core
