/*
 * Neville's scheme: c and d hold the tableau's upward and downward corrections, y starts at the
 * tabulated value nearest x, and each column adds one correction, the last being dy.
 */
#include "core/polint.h"

#include <cmath>

namespace zmt::core {

NumericStatus polint(const double* xa, const double* ya, int n, double x, double& y, double& dy) {
  // 1-based work tables as in Neville's scheme.
  double c[kMaxPolintPoints + 1];
  double d[kMaxPolintPoints + 1];
  int ns = 1;
  double dif = std::fabs(x - xa[0]);
  for (int i = 1; i <= n; ++i) {
    const double dift = std::fabs(x - xa[i - 1]);
    if (dift < dif) {
      ns = i;
      dif = dift;
    }
    c[i] = ya[i - 1];
    d[i] = ya[i - 1];
  }
  y = ya[ns - 1];
  --ns;
  dy = 0.0;
  NumericStatus status;
  for (int m = 1; m < n; ++m) {
    for (int i = 1; i <= n - m; ++i) {
      const double ho = xa[i - 1] - x;
      const double hp = xa[i + m - 1] - x;
      const double w = c[i + 1] - d[i];
      double den = ho - hp;
      // Two equal abscissae; y and dy keep their partial values.
      if (den == 0.0) {
        status.add(kPolintFailure);
        return status;
      }
      den = w / den;
      d[i] = hp * den;
      c[i] = ho * den;
    }
    // Going up while ns is in the column's upper half keeps the path centred on x.
    if (2 * ns < n - m) {
      dy = c[ns + 1];
    } else {
      dy = d[ns];
      --ns;
    }
    y += dy;
  }
  return status;
}

}  // namespace zmt::core
