#pragma once
// Derivatives of tabulated and of computed functions. Arrays hold elements
// 1 .. n at indices 0 .. n-1.

#include <functional>

#include "core/numeric_status.h"

namespace zmt::core {

// dy(2 .. n-1) receive the slope at x(i) of the parabola through the points
// i-1, i, i+1 of a uniform table (the central difference); dy(1) and dy(n)
// are left as they are, and nothing is written with n < 3. The first
// argument is not read; it keeps the routine's argument order.
void point_derivatives(const double& unused, const double* x, const double* y, double* dy, int n);

// f'(x) by Ridders' extrapolation of central differences, starting from the
// step h and shrinking it by 1.4 over a tableau of 10 x 10; err receives the
// estimated error. A zero step adds the pause "h must be nonzero in dfridr"
// to `status`. Returns 0 when no tableau entry was accepted.
double dfridr(const std::function<double(double)>& f, double x, double h, double& err, NumericStatus& status);

}  // namespace zmt::core
