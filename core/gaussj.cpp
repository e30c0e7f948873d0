#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/least_squares.h"

namespace zmt::core {

NumericStatus gaussj(double* a_data, int n, int np, double* b_data, int m, int mp) {
  (void)mp;
  NumericStatus status;
  if (n <= 0) return status;
  // Column-by-column storage, 1-based indices.
  auto a = [&](int row, int col) -> double& { return a_data[(col - 1) * np + (row - 1)]; };
  auto b = [&](int row, int col) -> double& { return b_data[(col - 1) * np + (row - 1)]; };

  const auto slots = static_cast<std::size_t>(n) + 1;
  std::vector<int> pivot_use(slots, 0);
  std::vector<int> pivot_row(slots, 0);
  std::vector<int> pivot_col(slots, 0);
  // The bookkeeping is 1-based like the matrix; indices are 1..n here.
  auto at = [](std::vector<int>& v, int i) -> int& { return v[static_cast<std::size_t>(i)]; };

  // A later pass that finds no pivot keeps the previous pass's pivot.
  int irow = 0;
  int icol = 0;
  for (int i = 1; i <= n; ++i) {
    double big = 0.0;
    for (int j = 1; j <= n; ++j) {
      if (at(pivot_use, j) == 1) continue;
      for (int k = 1; k <= n; ++k) {
        if (at(pivot_use, k) == 0) {
          if (std::fabs(a(j, k)) >= big) {  // a not-a-number is never taken
            big = std::fabs(a(j, k));
            irow = j;
            icol = k;
          }
        } else if (at(pivot_use, k) > 1) {
          status.add(kSingularMatrix);
        }
      }
    }
    if (icol == 0) {
      // The first pass found no pivot (every candidate is not a number):
      // there is none to keep and no solution.
      status.add(kSingularMatrix);
      for (int row = 1; row <= n; ++row)
        for (int col = 1; col <= m; ++col) b(row, col) = std::nan("");
      return status;
    }
    ++at(pivot_use, icol);
    if (irow != icol) {
      for (int l = 1; l <= n; ++l) std::swap(a(irow, l), a(icol, l));
      for (int l = 1; l <= m; ++l) std::swap(b(irow, l), b(icol, l));
    }
    at(pivot_row, i) = irow;
    at(pivot_col, i) = icol;
    if (a(icol, icol) == 0.0) status.add(kSingularMatrix);
    const double pivinv = 1.0 / a(icol, icol);
    a(icol, icol) = 1.0;
    for (int l = 1; l <= n; ++l) a(icol, l) *= pivinv;
    for (int l = 1; l <= m; ++l) b(icol, l) *= pivinv;
    for (int ll = 1; ll <= n; ++ll) {
      if (ll == icol) continue;
      const double dum = a(ll, icol);
      a(ll, icol) = 0.0;
      for (int l = 1; l <= n; ++l) a(ll, l) -= a(icol, l) * dum;
      for (int l = 1; l <= m; ++l) b(ll, l) -= b(icol, l) * dum;
    }
  }
  for (int l = n; l >= 1; --l) {
    if (at(pivot_row, l) != at(pivot_col, l))
      for (int k = 1; k <= n; ++k) std::swap(a(k, at(pivot_row, l)), a(k, at(pivot_col, l)));
  }
  return status;
}

}  // namespace zmt::core
