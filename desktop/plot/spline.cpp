/*
 * Builds natural cubic spline coefficients in two stages. The set-up checks every step, and any
 * division by zero or non-finite value throws SetupFailure, which leaves `solved` false. Back
 * substitution then computes c, b and d, skipping any coefficient that is not finite so it stays
 * 0. splineIntervalPoints evaluates one interval's polynomial in kSplineSteps steps.
 */
#include "plot/spline.h"

#include <cmath>

namespace zmt::plot {

namespace {

struct SetupFailure {};

// Set-up arithmetic: a division by zero or an overflow abandons the series.
double checked(double v) {
  if (!std::isfinite(v)) throw SetupFailure{};
  return v;
}

double checkedDivide(double a, double b) {
  if (b == 0) throw SetupFailure{};
  return checked(a / b);
}

// After the set-up a failing coefficient is skipped and stays 0.
void assignIfFinite(double& target, double v) {
  if (std::isfinite(v)) target = v;
}

}  // namespace

SplineCoefficients splineCoefficients(int n, const std::vector<Punto>& puntos) {
  SplineCoefficients result;
  if (n < 1) return result;
  const auto last = static_cast<std::size_t>(n);
  const auto X = [&](std::size_t k) { return pointAt(puntos, static_cast<int>(k)).x; };
  const auto Y = [&](std::size_t k) { return pointAt(puntos, static_cast<int>(k)).y; };
  const auto size = last + 1;
  std::vector<double> h(size), alfa(size), l(size), mu(size), z(size);
  try {
    // With n = 1, last - 1 is 0, so none of the set-up loops run.
    for (std::size_t i = 1; i <= last - 1; ++i) h[i] = checked(X(i + 1) - X(i));
    for (std::size_t i = 2; i <= last - 1; ++i)
      alfa[i] = checkedDivide(3 * (Y(i + 1) * h[i - 1] - Y(i) * (X(i + 1) - X(i - 1)) + Y(i - 1) * h[i]),
                              checked(h[i] * h[i - 1]));
    // These start values make c[1] come out as 0 in the back substitution, the natural condition
    // at the left end.
    l[1] = 1;
    mu[1] = 0;
    z[1] = 0;
    for (std::size_t i = 2; i <= last - 1; ++i) {
      l[i] = checked(2 * (X(i + 1) - X(i - 1)) - h[i - 1] * mu[i - 1]);
      mu[i] = checkedDivide(h[i], l[i]);
      z[i] = checkedDivide(alfa[i] - h[i - 1] * z[i - 1], l[i]);
    }
    // Together with c[last] = 0, this sets the natural condition at the right end.
    l[last] = 1;
    z[last] = 0;
  } catch (const SetupFailure&) {
    return result;
  }

  result.solved = true;
  result.b.assign(size, 0.0);
  result.c.assign(size, 0.0);
  result.d.assign(size, 0.0);
  auto& b = result.b;
  auto& c = result.c;
  auto& d = result.d;
  c[last] = 0;
  // The size_t counter stops when it reaches 0; with n = 1 the loop does not run.
  for (std::size_t j = last - 1; j >= 1; --j) {
    assignIfFinite(c[j], z[j] - mu[j] * c[j + 1]);
    // h[j] can be zero only with two points, where no set-up division checked it; b and d then
    // stay 0.
    if (h[j] != 0) {
      assignIfFinite(b[j], (Y(j + 1) - Y(j)) / h[j] - h[j] * (c[j + 1] + 2 * c[j]) / 3);
      assignIfFinite(d[j], (c[j + 1] - c[j]) / (3 * h[j]));
    }
  }
  return result;
}

std::vector<Punto> splineIntervalPoints(const std::vector<Punto>& puntos, const SplineCoefficients& s, int i,
                                        double& y) {
  std::vector<Punto> ends;
  ends.reserve(kSplineSteps);
  const auto k = static_cast<std::size_t>(i);
  const Punto start = pointAt(puntos, i);
  // The abscissa is accumulated step by step, so the hundredth step may miss the next point's x by
  // rounding.
  const double step = (pointAt(puntos, i + 1).x - start.x) / kSplineSteps;
  double x = start.x;
  for (int n = 0; n < kSplineSteps; ++n) {
    x += step;
    const double t = x - start.x;
    const double value = start.y + s.b[k] * t + s.c[k] * (t * t) + s.d[k] * (t * t * t);
    // `y` enters with the caller's value, which stands in for a first step that cannot be
    // computed.
    if (std::isfinite(value)) y = value;
    ends.push_back({x, y});
  }
  return ends;
}

}  // namespace zmt::plot
