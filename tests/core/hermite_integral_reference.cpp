/*
 * Computes reference integrals over a grid's piecewise cubic Hermite interpolant in long double.
 * for_each_piece clips each grid interval to the range of integration and splits the interval
 * holding r0, so no piece straddles it. A piece that ends at or below r0, less than one interval
 * length away, is rewritten as a polynomial in t = r0 - r and integrated against t^e term by term,
 * because (r0 - r)^e is not smooth there. Every other piece goes through a 24-point Gauss-Legendre
 * rule. exact_projection and exact_fit_error differ only in the integrands they hand to these two
 * paths.
 */
#include "tests/core/hermite_integral_reference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace zmt::testing {
using core::ModelGrid;

namespace {

using Real = long double;
using Poly = std::vector<Real>;  // coefficients of t^0, t^1, ...

// Convolution of coefficients: degrees add, so a linear times a quadratic gives 2 + 3 - 1 = 4
// coefficients.
Poly operator*(const Poly& p, const Poly& q) {
  Poly product(p.size() + q.size() - 1, 0.0L);
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = 0; j < q.size(); ++j) product[i + j] += p[i] * q[j];
  return product;
}

Poly operator+(Poly p, const Poly& q) {
  p.resize(std::max(p.size(), q.size()), 0.0L);
  for (std::size_t i = 0; i < q.size(); ++i) p[i] += q[i];
  return p;
}

Poly operator*(Real c, Poly p) {
  for (Real& x : p) x *= c;
  return p;
}

// k = 0 yields the constant 1; callers pass n + 2 or 2n + 2, which stay non-negative under the
// header's bounds on n.
Poly power(const Poly& p, int k) {
  Poly result{1.0L};
  for (int i = 0; i < k; ++i) result = result * p;
  return result;
}

// The interpolant's cubic on grid interval p.
struct Cubic {
  // a and b make at() give y0 at s = 0 and y1 at s = 1; its slope in s at 0 is -y0 + a + y1 = d0
  // h, and at 1 it is d1 h.
  Real x0, h, y0, y1, a, b;  // a = d0 h + y0 - y1, b = y1 - y0 - d1 h

  Cubic(const ModelGrid& grid, std::size_t p)
      : x0(grid.r[p]), h(Real(grid.r[p + 1]) - grid.r[p]), y0(grid.f[p]), y1(grid.f[p + 1]) {
    a = Real(grid.df[p]) * h + y0 - y1;
    b = y1 - y0 - Real(grid.df[p + 1]) * h;
  }
  Real at(Real r) const {
    const Real s = (r - x0) / h;
    return (1 - s) * (y0 + s * ((1 - s) * a + s * b)) + s * y1;
  }
  // The same cubic as a polynomial in t = r0 - r.
  Poly in_t(Real r0) const {
    // r = r0 - t, so s = (r0 - x0)/h - t/h, linear in t.
    const Poly s{(r0 - x0) / h, -1.0L / h};
    const Poly one_minus_s{1.0L - s[0], -s[1]};
    return one_minus_s * (Poly{y0} + s * (one_minus_s * Poly{a} + s * Poly{b})) + y1 * s;
  }
};

// Integral of q(t) t^e over [t_low, t_high], 0 <= t_low.
Real integrate_times_power(const Poly& q, Real e, Real t_low, Real t_high) {
  Real sum = 0.0L;
  for (std::size_t j = 0; j < q.size(); ++j) {
    // Each term q_j t^(j+e) integrates to t^(j+e+1)/(j+e+1); t_low >= 0 keeps pow defined for
    // non-integer exponents.
    const Real k = Real(j) + e + 1.0L;
    sum += q[j] * (std::pow(t_high, k) - std::pow(t_low, k)) / k;
  }
  return sum;
}

constexpr int kGaussPoints = 24;

struct GaussRule {
  std::array<Real, kGaussPoints> x, w;
  GaussRule() {
    const Real pi = std::acos(-1.0L);
    for (int i = 0; i < kGaussPoints; ++i) {
      // Starting guess for root i of the Legendre polynomial P_24, refined by Newton steps until a
      // step falls below 1e-30.
      Real z = std::cos(pi * (i + 0.75L) / (kGaussPoints + 0.5L));
      Real derivative = 0.0L;
      for (int iteration = 0; iteration < 100; ++iteration) {
        Real p0 = 1.0L, p1 = z;
        for (int n = 2; n <= kGaussPoints; ++n) {
          // Three-term recurrence: after the loop p1 = P_24(z) and p0 = P_23(z).
          const Real p2 = ((2 * n - 1) * z * p1 - (n - 1) * p0) / n;
          p0 = p1;
          p1 = p2;
        }
        // P_n'(z) = n (z P_n - P_(n-1)) / (z^2 - 1).
        derivative = kGaussPoints * (z * p1 - p0) / (z * z - 1.0L);
        const Real step = p1 / derivative;
        z -= step;
        if (std::fabs(step) < 1e-30L) break;
      }
      const auto at = static_cast<std::size_t>(i);
      x[at] = z;
      w[at] = 2.0L / ((1.0L - z * z) * derivative * derivative);
    }
  }
};

Real gauss(const std::function<Real(Real)>& f, Real low, Real high) {
  // Nodes and weights are built once, on the first call, and reused.
  static const GaussRule rule;
  // Maps the rule's [-1, 1] onto [low, high]; the factor half is the Jacobian.
  const Real middle = 0.5L * (low + high), half = 0.5L * (high - low);
  Real sum = 0.0L;
  for (std::size_t i = 0; i < rule.x.size(); ++i) sum += rule.w[i] * f(middle + half * rule.x[i]);
  return half * sum;
}

// Calls piece(cubic, low, high) for the parts of the grid intervals inside
// [a, b], split at r0.
void for_each_piece(const ModelGrid& grid, Real a, Real b, Real r0,
                    const std::function<void(const Cubic&, Real, Real)>& piece) {
  for (std::size_t p = 0; p + 1 < grid.size(); ++p) {
    const Real low = std::max<Real>(grid.r[p], a), high = std::min<Real>(grid.r[p + 1], b);
    if (!(low < high)) continue;
    const Cubic cubic(grid, p);
    if (low < r0 && r0 < high) {
      piece(cubic, low, r0);
      piece(cubic, r0, high);
    } else {
      piece(cubic, low, high);
    }
  }
}

// Pieces below r0 closer to it than one interval length are integrated term
// by term in t; the rest is smooth on its piece.
bool next_to_r0(const Cubic& cubic, Real high, Real r0) { return high <= r0 && r0 - high < cubic.h; }

}  // namespace

long double exact_projection(const ModelGrid& grid, double a, double multiplier, double r0, std::int32_t npower,
                             std::int32_t i) {
  const Real e = Real(i) * multiplier, c = r0;
  Real sum = 0.0L;
  for_each_piece(grid, a, r0, r0, [&](const Cubic& cubic, Real low, Real high) {
    if (next_to_r0(cubic, high, c)) {
      // r^(n+2) becomes (r0 - t)^(n+2), so the whole integrand is a polynomial in t times t^e.
      sum += integrate_times_power(cubic.in_t(c) * power(Poly{c, -1.0L}, npower + 2), e, c - high, c - low);
    } else {
      sum += gauss([&](Real r) { return cubic.at(r) * std::pow(r, Real(npower + 2)) * std::pow(c - r, e); }, low, high);
    }
  });
  return sum;
}

long double exact_fit_error(const ModelGrid& grid, double a, double b, double multiplier, double r0,
                            std::int32_t npower, std::int32_t nterms, const double* coef) {
  const Real c = r0;
  // S is zero at and above r0, matching the header's definition.
  auto expansion = [&](Real r) {
    Real s = 0.0L;
    if (r < c)
      for (int k = 1; k <= nterms; ++k)
        s += coef[k - 1] * std::pow(r, Real(npower)) * std::pow(c - r, k * Real(multiplier));
    return s;
  };
  Real sum = 0.0L;
  for_each_piece(grid, a, b, r0, [&](const Cubic& cubic, Real low, Real high) {
    // Pieces above r0, where S = 0, also take this quadrature path.
    if (!next_to_r0(cubic, high, c)) {
      sum += gauss(
          [&](Real r) {
            const Real d = cubic.at(r) - expansion(r);
            return r * r * d * d;
          },
          low, high);
      return;
    }
    // r^2 F^2 - 2 sum_k c_k r^(n+2) F t^(k m) + sum_kl c_k c_l r^(2n+2) t^((k+l) m)
    const Poly r_poly{c, -1.0L}, f = cubic.in_t(c);
    const Real t_low = c - high, t_high = c - low;
    // The F^2 term carries no power of t, hence exponent 0.
    sum += integrate_times_power(power(r_poly, 2) * f * f, 0.0L, t_low, t_high);
    for (int k = 1; k <= nterms; ++k) {
      sum -= 2.0L * coef[k - 1] *
             integrate_times_power(power(r_poly, npower + 2) * f, k * Real(multiplier), t_low, t_high);
      for (int l = 1; l <= nterms; ++l)
        sum += Real(coef[k - 1]) * coef[l - 1] *
               integrate_times_power(power(r_poly, 2 * npower + 2), (k + l) * Real(multiplier), t_low, t_high);
    }
  });
  return sum;
}

}  // namespace zmt::testing
