#include "core/least_squares.h"

#include <cmath>

#include "core/fractional_integrals.h"
#include "core/integer_power.h"
#include "core/romberg.h"

namespace zmt::core {

double hermite_value(const ModelGrid& grid, double r) {
  if (std::isnan(r)) return r;
  // The grid goes on past its last point with its first spacing and a
  // function and slope of 0 there, so that F falls smoothly to 0 over one
  // spacing instead of jumping at the grid's end.
  const std::size_t last = grid.size() - 1;
  const double spacing = grid.r[1] - grid.r[0];
  const double q = std::trunc((r - grid.r[0]) / spacing);
  if (!(q <= static_cast<double>(last))) return 0.0;  // beyond the continued interval
  // Below the grid the first interval's cubic goes on.
  const std::size_t p = q > 0.0 ? static_cast<std::size_t>(q) : 0;
  const double x0 = grid.r[p];
  const double y0 = grid.f[p];
  const double d0 = grid.df[p];
  const bool continued = p == last;
  const double x1 = continued ? x0 + spacing : grid.r[p + 1];
  const double y1 = continued ? 0.0 : grid.f[p + 1];
  const double d1 = continued ? 0.0 : grid.df[p + 1];
  const double h = x1 - x0;
  const double t = (r - x0) / h;
  return (1.0 - t) * (y0 + t * ((1.0 - t) * (d0 * h + y0 - y1) + t * (y1 - y0 - d1 * h))) + t * y1;
}

double expansion_sum(double r, double multiplier, double r0, std::int32_t npower, std::int32_t nterms,
                     const double* coef) {
  if (r > r0) return 0.0;
  double sum = 0.0;
  for (std::int32_t k = 1; k <= nterms; ++k)
    sum += coef[k - 1] * integer_power(r, npower) * std::pow(r0 - r, static_cast<double>(k) * multiplier);
  return sum;
}

double error_integrand(const ModelGrid& grid, double r, double multiplier, double r0, std::int32_t npower,
                       std::int32_t nterms, const double* coef) {
  const double difference = hermite_value(grid, r) - expansion_sum(r, multiplier, r0, npower, nterms, coef);
  return (r * r) * (difference * difference);
}

double overlap_integrand(double x, double multiplier, std::int32_t npower, std::int32_t i, std::int32_t j) {
  return std::pow(x, 2.0 + 2.0 * npower) * std::pow(1.0 - x, static_cast<double>(i + j) * multiplier);
}

double projection_integrand(const ModelGrid& grid, double r, double multiplier, double r0, std::int32_t npower,
                            std::int32_t i) {
  if (r > r0) return 0.0;
  return hermite_value(grid, r) * integer_power(r, npower + 2) * std::pow(r0 - r, static_cast<double>(i) * multiplier);
}

NumericStatus polint(const double* xa, const double* ya, int n, double x, double& y, double& dy) {
  // 1-based work tables as in Neville's scheme.
  double c[kRombergPoints + 1];
  double d[kRombergPoints + 1];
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
      if (den == 0.0) {
        status.add(kPolintFailure);
        return status;
      }
      den = w / den;
      d[i] = hp * den;
      c[i] = ho * den;
    }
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

// An exponent of (r0 - r) that is not a whole number makes the integrand
// singular at r0; such integrals go to their substituted or closed forms, the
// others refine the integrand as it stands.

Integral fit_error(const ComputeContext& context, double a, double b, const ModelGrid& grid, double multiplier,
                   double r0, std::int32_t npower, std::int32_t nterms, const double* coef) {
  if (r0 > a && b > a && has_fractional_term(multiplier, nterms))
    return substituted_fit_error(context, a, b, grid, multiplier, r0, npower, nterms, coef);
  return qromb(
      context, [&](double r) { return error_integrand(grid, r, multiplier, r0, npower, nterms, coef); }, a, b,
      kFitErrorTolerance);
}

Integral overlap_integral(const ComputeContext& context, double a, double b, double multiplier, std::int32_t npower,
                          std::int32_t i, std::int32_t j) {
  const double exponent = static_cast<double>(i + j) * multiplier;
  if (a == 0.0 && b == 1.0 && npower >= -1 && is_fractional_exponent(exponent))
    return {overlap_closed_form(exponent, npower), {}};
  return qromb(
      context, [&](double x) { return overlap_integrand(x, multiplier, npower, i, j); }, a, b, kMatrixTolerance);
}

Integral projection_integral(const ComputeContext& context, double a, double b, const ModelGrid& grid,
                             double multiplier, double r0, std::int32_t npower, std::int32_t i) {
  if (r0 > a && b == r0 && is_fractional_exponent(static_cast<double>(i) * multiplier))
    return substituted_projection_integral(context, a, grid, multiplier, r0, npower, i);
  return qromb(
      context, [&](double r) { return projection_integrand(grid, r, multiplier, r0, npower, i); }, a, b,
      kMatrixTolerance);
}

}  // namespace zmt::core
