/*
 * spline solves the tridiagonal system for the second derivatives by a forward sweep, Y2 holding
 * elimination factors and U the reduced right-hand sides, then back-substitution; splint evaluates
 * the cubic on the interval that bisection finds around x.
 */
#include "core/spline.h"

#include <vector>

namespace zmt::core {

void spline(const double* x, const double* y, int n, double yp1, double ypn, double* y2) {
  if (n < 2) {
    for (int i = 0; i < n; ++i) y2[i] = 0.0;
    return;
  }
  // 1-based views of the arrays, as the recurrences are written.
  auto X = [x](int i) { return x[i - 1]; };
  auto Y = [y](int i) { return y[i - 1]; };
  auto Y2 = [y2](int i) -> double& { return y2[i - 1]; };
  std::vector<double> u_store(static_cast<std::size_t>(n) + 1);
  auto U = [&u_store](int i) -> double& { return u_store[static_cast<std::size_t>(i)]; };

  if (yp1 > kNaturalSplineEnd) {
    Y2(1) = 0.0;
    U(1) = 0.0;
  } else {
    Y2(1) = -0.5;
    U(1) = (3.0 / (X(2) - X(1))) * ((Y(2) - Y(1)) / (X(2) - X(1)) - yp1);
  }
  for (int i = 2; i <= n - 1; ++i) {
    const double sig = (X(i) - X(i - 1)) / (X(i + 1) - X(i - 1));
    const double p = sig * Y2(i - 1) + 2.0;
    Y2(i) = (sig - 1.0) / p;
    U(i) =
        (6.0 * ((Y(i + 1) - Y(i)) / (X(i + 1) - X(i)) - (Y(i) - Y(i - 1)) / (X(i) - X(i - 1))) / (X(i + 1) - X(i - 1)) -
         sig * U(i - 1)) /
        p;
  }
  double qn = 0.0;
  double un = 0.0;
  // Negated so that, as with yp1, a NaN end slope takes the clamped branch.
  if (!(ypn > kNaturalSplineEnd)) {
    qn = 0.5;
    un = (3.0 / (X(n) - X(n - 1))) * (ypn - (Y(n) - Y(n - 1)) / (X(n) - X(n - 1)));
  }
  // At a natural end qn and un are 0, so Y2(n) is 0.
  Y2(n) = (un - qn * U(n - 1)) / (qn * Y2(n - 1) + 1.0);
  for (int k = n - 1; k >= 1; --k) Y2(k) = Y2(k) * Y2(k + 1) + U(k);
}

NumericStatus splint(const double* xa, const double* ya, const double* y2a, int n, double x, double& y) {
  NumericStatus status;
  if (n < 1) return status;
  int klo = 0;
  int khi = n;
  // klo starts below the table and khi at n, so with n >= 2 an x above xa(n) ends at klo = n-1,
  // khi = n, the last interval.
  while (khi - klo > 1) {
    const int k = (khi + klo) / 2;
    if (xa[k - 1] > x)
      khi = k;
    else
      klo = k;
  }
  if (klo == 0) {
    // Below the table (or a table of one point): the first interval.
    klo = 1;
    khi = n >= 2 ? 2 : 1;
  }
  const double h = xa[khi - 1] - xa[klo - 1];
  // The pause is recorded but the division by zero still runs, giving the non-finite value.
  if (h == 0.0) status.add(kBadSplineAbscissae);
  const double a = (xa[khi - 1] - x) / h;
  const double b = (x - xa[klo - 1]) / h;
  y = a * ya[klo - 1] + b * ya[khi - 1] +
      ((a * a * a - a) * y2a[klo - 1] + (b * b * b - b) * y2a[khi - 1]) * (h * h) / 6.0;
  return status;
}

}  // namespace zmt::core
