#pragma once
// Cubic-spline interpolation of a table: the second derivatives by `spline`,
// values between the abscissae by `splint`. Arrays hold elements 1 .. n at
// indices 0 .. n-1.

#include "core/numeric_status.h"

namespace zmt::core {

// End slopes above this value ask for a natural end (zero second derivative).
inline constexpr double kNaturalSplineEnd = static_cast<double>(0.99e30f);

// y2 receives the second derivatives of the cubic spline through (x, y) with
// end slopes yp1 and ypn. With n < 2 there is no spline: y2 is set to 0.
void spline(const double* x, const double* y, int n, double yp1, double ypn, double* y2);

// y receives the spline's value at x, found by bisection; below xa(1) the
// first interval and above xa(n) the last one is extrapolated. Equal
// abscissae around x give the pause "bad xa input in splint" and a value
// that is not finite. With n < 1, y is left as it is.
NumericStatus splint(const double* xa, const double* ya, const double* y2a, int n, double x, double& y);

}  // namespace zmt::core
