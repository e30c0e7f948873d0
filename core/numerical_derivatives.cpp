/*
 * Estimates derivatives in two ways. point_derivatives fits a parabola through each point and its
 * two neighbours. dfridr extrapolates central differences taken at steps shrinking by 1.4 and
 * returns the estimate with the smallest error seen.
 */
#include "core/numerical_derivatives.h"

#include <algorithm>
#include <cmath>

namespace zmt::core {

// Only interior elements are set, so dy[0] and dy[n-1] keep their values; with n < 3 nothing is
// written. On a uniform grid the first denominator is 2h^2, so a is the parabola's curvature. b
// divides by the first spacing, which matches each interval only when the grid is uniform.
void point_derivatives(const double&, const double* x, const double* y, double* dy, int n) {
  for (int i = 1; i < n - 1; ++i) {  // elements 2 .. n-1
    const double a =
        (y[i + 1] - 2.0 * y[i] + y[i - 1]) / (x[i - 1] * x[i - 1] - 2.0 * x[i] * x[i] + x[i + 1] * x[i + 1]);
    const double b = (y[i + 1] - y[i] - a * (x[i + 1] * x[i + 1] - x[i] * x[i])) / (x[1] - x[0]);
    dy[i] = 2.0 * a * x[i] + b;
  }
}

namespace {
constexpr int kTableauSize = 10;
constexpr double kStepShrink = 1.4;
constexpr double kStepShrinkSquared = kStepShrink * kStepShrink;  // 1.9599999999999997
constexpr double kLargeError = 1.0e30;
constexpr double kSafety = 2.0;
}  // namespace

double dfridr(const std::function<double(double)>& f, double x, double h, double& err, NumericStatus& status) {
  // A zero step is only noted, and the estimate is still computed.
  if (h == 0.0) status.add(kZeroDerivativeStep);
  // The step, the tableau and the extrapolation factor are single precision.
  float a[kTableauSize][kTableauSize] = {};
  float hh = static_cast<float>(h);
  double result = 0.0;
  a[0][0] = static_cast<float>((f(x + hh) - f(x - hh)) / (2.0 * hh));
  err = kLargeError;
  for (int i = 1; i < kTableauSize; ++i) {
    hh = static_cast<float>(hh / kStepShrink);
    a[0][i] = static_cast<float>((f(x + hh) - f(x - hh)) / (2.0 * hh));
    float fac = 1.96f;
    for (int j = 1; j <= i; ++j) {
      // Each column removes the next even power of the step, with fac growing by the squared
      // shrink factor from 1.96.
      a[j][i] = static_cast<float>((a[j - 1][i] * fac - a[j - 1][i - 1]) / (fac - 1.0f));
      fac = static_cast<float>(fac * kStepShrinkSquared);
      const float errt = std::max(std::fabs(a[j][i] - a[j - 1][i]), std::fabs(a[j][i] - a[j - 1][i - 1]));
      // With <=, a later estimate whose error ties the best so far replaces it.
      if (errt <= err) {
        err = errt;
        result = a[j][i];
      }
    }
    // Higher orders have started to grow: stop early.
    if (std::fabs(a[i][i] - a[i - 1][i - 1]) >= kSafety * err) return result;
  }
  return result;
}

}  // namespace zmt::core
