#pragma once
// Romberg integration over extended-trapezoid refinements, extrapolated to
// zero step on the last five levels.

#include <cmath>
#include <cstdint>

#include "console.h"

namespace zmt {

void polint(const double* xa, const double* ya, int n, double x, double& y, double& dy);

constexpr int kMaxRombergLevels = 50;
constexpr int kRombergPoints = 5;

// Level `level` of the extended trapezoid rule over [a, b]; `previous` is the
// value of the level before. Level 1 uses the two end points; level j >= 2
// adds 2^(j-2) midpoints, reached by repeated addition of the spacing.
template <class Integrand>
double trapzd(Integrand&& f, double a, double b, int level, double previous) {
  if (level == 1) return 0.5 * (b - a) * (f(a) + f(b));
  const std::int64_t points = std::int64_t{1} << (level - 2);
  const double count = static_cast<double>(points);
  const double spacing = (b - a) / count;
  double x = a + 0.5 * spacing;
  double sum = 0.0;
  for (std::int64_t k = 0; k < points; ++k) {
    sum += f(x);
    x += spacing;
  }
  return 0.5 * (previous + (b - a) * sum / count);
}

template <class Integrand>
double qromb(Integrand&& f, double a, double b, double tolerance) {
  double s[kMaxRombergLevels + 1] = {};
  double h[kMaxRombergLevels + 1] = {};
  double result = 0.0;
  h[0] = 1.0;
  for (int j = 1; j <= kMaxRombergLevels; ++j) {
    const int i = j - 1;
    s[i] = trapzd(f, a, b, j, s[i]);
    if (j >= kRombergPoints) {
      double estimate = 0.0;
      double correction = 0.0;
      polint(&h[i + 1 - kRombergPoints], &s[i + 1 - kRombergPoints], kRombergPoints, 0.0, estimate,
             correction);
      result = estimate;
      if (std::fabs(correction) <= tolerance * std::fabs(estimate)) return result;
    }
    s[i + 1] = s[i];
    h[i + 1] = 0.25 * h[i];
  }
  console_pause("Too many steps in qromb");
  return result;
}

}  // namespace zmt
