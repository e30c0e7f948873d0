#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "core/hermite_interpolation.h"
#include "core/integrands.h"
#include "core/least_squares.h"
#include "core/polint.h"
#include "core/romberg.h"
#include "tests/core/test_compute.h"

namespace zmt::core {
namespace {

// F tabulated with its derivative on a uniform grid from `first` with `points` points.
template <class F, class DF>
ModelGrid tabulate(F f, DF df, double first, double spacing, std::size_t points) {
  ModelGrid grid(points);
  for (std::size_t i = 0; i < points; ++i) {
    const double r = first + static_cast<double>(i) * spacing;
    grid.r[i] = r;
    grid.f[i] = f(r);
    grid.df[i] = df(r);
  }
  return grid;
}

TEST(HermiteValue, ReproducesTableValuesAndCubics) {
  const auto cubic = [](double r) { return 1.0 + r - 2.0 * r * r + 0.5 * r * r * r; };
  const auto slope = [](double r) { return 1.0 - 4.0 * r + 1.5 * r * r; };
  const ModelGrid grid = tabulate(cubic, slope, 0.5, 0.25, 11);  // 0.5 .. 3.0
  EXPECT_EQ(hermite_value(grid, 0.5), grid.f[0]);                // t = 0 at the lower limit
  EXPECT_EQ(hermite_value(grid, 3.0), grid.f[10]);               // the last abscissa
  for (double r : {0.6, 1.3, 2.99}) EXPECT_NEAR(hermite_value(grid, r), cubic(r), 1e-12) << r;
  // Below the grid the first interval's cubic goes on, and reproduces a cubic.
  for (double r : {0.4, 0.3, -1.0}) EXPECT_NEAR(hermite_value(grid, r), cubic(r), 1e-12) << r;
}

// Past its last point the grid goes on with its first spacing and F = dF/dr
// = 0: a cubic from the last value and slope down to 0 over one spacing,
// then 0.
TEST(HermiteValue, ContinuesPastTheLastPoint) {
  const auto line = [](double r) { return 2.0 - 0.5 * r; };
  const auto slope = [](double) { return -0.5; };
  for (std::size_t points : {2u, 3u, 11u}) {
    const ModelGrid grid = tabulate(line, slope, 1.0, 0.25, points);
    const double last = grid.r[points - 1];
    const double y0 = grid.f[points - 1];
    const double d0 = grid.df[points - 1];
    const double h = 0.25;
    SCOPED_TRACE(points);
    EXPECT_EQ(hermite_value(grid, last), y0);
    // h00(t) y0 + h10(t) h d0 of the cubic Hermite basis, y1 = d1 = 0.
    for (double t : {0.25, 0.5, 0.75}) {
      const double h00 = (1.0 + 2.0 * t) * (1.0 - t) * (1.0 - t);
      const double h10 = t * (1.0 - t) * (1.0 - t);
      EXPECT_NEAR(hermite_value(grid, last + t * h), h00 * y0 + h10 * h * d0, 1e-15) << t;
    }
    // Falling to 0 with a flat end, and 0 from the next point on.
    EXPECT_NEAR(hermite_value(grid, last + h * (1.0 - 1e-6)), 0.0, 1e-11);
    EXPECT_EQ(hermite_value(grid, last + h), 0.0);
    for (double r : {last + 1.5 * h, last + 1000.0, 1e300, HUGE_VAL}) EXPECT_EQ(hermite_value(grid, r), 0.0) << r;
  }
}

TEST(HermiteValue, NotANumberStaysNotANumber) {
  const ModelGrid grid = tabulate([](double) { return 1.0; }, [](double) { return 0.0; }, 0.0, 0.1, 11);
  EXPECT_TRUE(std::isnan(hermite_value(grid, std::nan(""))));
}

// A search past the grid's end integrates the continued function: the
// projection integral at a centre beyond the last point converges and equals
// the integral up to the last point plus the falling cubic's share.
TEST(ProjectionIntegral, ConvergesForACentrePastTheLastPoint) {
  const ModelGrid grid = tabulate([](double) { return 1.0; }, [](double) { return 0.0; }, 0.0, 0.5, 11);  // 0 .. 5
  // F = 1 up to 5, then 1 - 3 u^2 + 2 u^3 (u = (r - 5)/0.5) to 5.5, then 0;
  // with n = -2 and m = 0 the integrand is F itself: 5 + 0.5 * 0.5.
  EXPECT_NEAR(projection_integral(testing::test_compute(), 0.0, 8.0, grid, 0.0, 8.0, -2, 1).value, 5.25, 1e-12);
}

TEST(Integrands, ExpansionIsZeroBeyondR0) {
  const double coef[3] = {1.0, 2.0, 3.0};
  EXPECT_EQ(expansion_sum(2.5, 1.0, 2.0, 0, 3, coef), 0.0);
  EXPECT_EQ(expansion_sum(2.0, 1.0, 2.0, 0, 3, coef), 0.0);  // S(r0) = 0 for m > 0
  EXPECT_EQ(expansion_sum(0.0, 1.0, 2.0, 0, 0, coef), 0.0);  // N = 0: empty sum
  EXPECT_DOUBLE_EQ(expansion_sum(1.0, 1.0, 2.0, 1, 2, coef), 1.0 * 1.0 + 2.0 * 1.0);
  const ModelGrid grid = tabulate([](double) { return 1.0; }, [](double) { return 0.0; }, 0.0, 0.1, 11);
  EXPECT_EQ(projection_integrand(grid, 0.6, 1.0, 0.5, 0, 1), 0.0);
}

TEST(OverlapIntegral, MatchesTheBetaFunction) {
  EXPECT_NEAR(overlap_integral(testing::test_compute(), 0.0, 1.0, 1.0, 0, 1, 1).value, 1.0 / 30.0, 1e-13);
  // x^4 (1-x)^6 with n = 1, m = 3, i = j = 1: B(5, 7) = 4! 6! / 11!
  EXPECT_NEAR(overlap_integral(testing::test_compute(), 0.0, 1.0, 3.0, 1, 1, 1).value, 24.0 * 720.0 / 39916800.0,
              1e-15);
}

TEST(ProjectionIntegral, IsZeroWhenR0LiesAtOrBelowTheGrid) {
  const ModelGrid grid =
      tabulate([](double r) { return std::exp(-r); }, [](double r) { return -std::exp(-r); }, 1.0, 0.01, 501);
  EXPECT_EQ(projection_integral(testing::test_compute(), 1.0, 0.5, grid, 3.0, 0.5, 0, 1).value, 0.0);
  EXPECT_EQ(projection_integral(testing::test_compute(), 1.0, 1.0, grid, 3.0, 1.0, 0, 1).value, 0.0);
}

TEST(Gaussj, SolvesWithFullPivotingAndInverts) {
  // Column by column with a leading dimension of 10.
  double a[100] = {};
  auto at = [&](int row, int col) -> double& { return a[(col - 1) * 10 + (row - 1)]; };
  at(1, 1) = 0.0, at(1, 2) = 2.0, at(1, 3) = 1.0;
  at(2, 1) = 1.0, at(2, 2) = 1.0, at(2, 3) = 0.0;
  at(3, 1) = 4.0, at(3, 2) = -1.0, at(3, 3) = 3.0;
  double b[10] = {5.0, 3.0, 5.0};  // solution (1, 2, 1)
  EXPECT_TRUE(gaussj(a, 3, 10, b, 1, 1).ok());
  EXPECT_NEAR(b[0], 1.0, 1e-14);
  EXPECT_NEAR(b[1], 2.0, 1e-14);
  EXPECT_NEAR(b[2], 1.0, 1e-14);
  // a now holds the inverse: a^-1 (5, 3, 5) = (1, 2, 1) as well.
  EXPECT_NEAR(at(1, 1) * 5 + at(1, 2) * 3 + at(1, 3) * 5, 1.0, 1e-13);
  EXPECT_NEAR(at(2, 1) * 5 + at(2, 2) * 3 + at(2, 3) * 5, 2.0, 1e-13);
}

TEST(Gaussj, NoUnknownsReturnsAtOnce) {
  double a[100] = {7.0};
  double b[10] = {3.0};
  EXPECT_TRUE(gaussj(a, 0, 10, b, 1, 1).ok());
  EXPECT_EQ(a[0], 7.0);
  EXPECT_EQ(b[0], 3.0);
}

// Singular systems: each zero pivot, and each column met again in the pivot
// search, is one pause; a later pass that finds no pivot takes the previous
// pass's pivot again, and a first pass without one is one pause and ends the
// solve. Its solutions are not finite.
struct SingularCase {
  const char* title;
  std::vector<double> rows;  // n x n, row by row
  std::size_t pauses;
};
void PrintTo(const SingularCase& c, std::ostream* out) { *out << c.title; }

class SingularMatrix : public ::testing::TestWithParam<SingularCase> {};

TEST_P(SingularMatrix, PausesOncePerFailedPivotAndGoesOn) {
  const SingularCase& c = GetParam();
  const int n = static_cast<int>(std::sqrt(static_cast<double>(c.rows.size())));
  double a[100] = {};
  for (int row = 0; row < n; ++row)
    for (int col = 0; col < n; ++col) a[col * 10 + row] = c.rows[static_cast<std::size_t>(row * n + col)];
  double b[10] = {1.0, 2.0, 3.0};
  ::testing::internal::CaptureStdout();
  const NumericStatus status = gaussj(a, n, 10, b, 1, 1);
  const std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status.notices(), std::vector<NumericNotice>(c.pauses, kSingularMatrix));
  EXPECT_FALSE(status.stopped());
  for (int i = 0; i < n; ++i) EXPECT_FALSE(std::isfinite(b[i])) << i;
  EXPECT_EQ(console, "");  // the caller tells the user
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Cases, SingularMatrix,
                         ::testing::Values(
                             // Two equal rows: the second pass meets a zero pivot.
                             SingularCase{"EqualRows", {1.0, 1.0, 1.0, 1.0}, 1},
                             // All zero (a search from r0 = 0): a zero pivot at (3, 3) turns
                             // every other element into a not-a-number, so passes 2 and 3
                             // find no pivot and take (3, 3) again. Pass 3 meets column 3,
                             // used twice, in each of the three rows it scans, and a zero
                             // pivot: 1 + 3 + 1 pauses.
                             SingularCase{"AllZero", std::vector<double>(9, 0.0), 5},
                             // Four unknowns: 1 in pass 1, 4 + 1 in pass 3, 4 in pass 4 (its
                             // pivot element is infinite, not zero).
                             SingularCase{"AllZeroFourUnknowns", std::vector<double>(16, 0.0), 10},
                             SingularCase{"NotANumber", {kNaN, kNaN, kNaN, kNaN}, 1}),
                         [](const auto& case_info) { return std::string(case_info.param.title); });

TEST(LeastSquares, RecoversABasisFunction) {
  // F = phi_2 = r (r0 - r)^(2m) with n = 1, m = 3, r0 = 4 on a fine grid from 0.
  const double r0 = 4.0, m = 3.0;
  const auto phi = [&](double r) { return r <= r0 ? r * std::pow(r0 - r, 2 * m) : 0.0; };
  const auto dphi = [&](double r) {
    return r <= r0 ? std::pow(r0 - r, 2 * m) - 2 * m * r * std::pow(r0 - r, 2 * m - 1) : 0.0;
  };
  const ModelGrid grid = tabulate(phi, dphi, 0.0, 0.01, 601);
  const int n = 1, terms = 3;
  double matrix[100] = {};
  double coef[10] = {};
  for (int k = 1; k <= terms; ++k)
    for (int l = 1; l <= k; ++l) {
      const double p = std::pow(r0, (k + l) * m + (3 + n + n));
      matrix[(l - 1) * 10 + (k - 1)] = matrix[(k - 1) * 10 + (l - 1)] =
          p * overlap_integral(testing::test_compute(), 0, 1, m, n, k, l).value;
    }
  for (int k = 1; k <= terms; ++k)
    coef[k - 1] = projection_integral(testing::test_compute(), 0.0, r0, grid, m, r0, n, k).value;
  EXPECT_TRUE(gaussj(matrix, terms, 10, coef, 1, 1).ok());
  EXPECT_NEAR(coef[0], 0.0, 1e-6);
  EXPECT_NEAR(coef[1], 1.0, 1e-6);
  EXPECT_NEAR(coef[2], 0.0, 1e-6);
  EXPECT_NEAR(fit_error(testing::test_compute(), 0.0, 6.0, grid, m, r0, n, terms, coef).value, 0.0, 1e-9);
}

TEST(FitError, WithoutTermsIntegratesTheSquaredFunction) {
  // F = 1 on [0, 3]: the integral of r^2 is 9.
  const ModelGrid grid = tabulate([](double) { return 1.0; }, [](double) { return 0.0; }, 0.0, 0.01, 301);
  EXPECT_NEAR(fit_error(testing::test_compute(), 0.0, 3.0, grid, 3.0, 2.0, 0, 0, nullptr).value, 9.0, 1e-9);
}

TEST(Romberg, AllZeroRefinementsConvergeToZero) {
  int calls = 0;
  const double value = qromb(
                           testing::test_compute(),
                           [&](double) {
                             ++calls;
                             return 0.0;
                           },
                           0.0, 1.0, kFitErrorTolerance)
                           .value;
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(calls, 2 + 1 + 2 + 4 + 8);  // five levels
}

TEST(Romberg, MatrixToleranceIsSinglePrecisionOneE13) {
  EXPECT_EQ(kMatrixTolerance, static_cast<double>(1e-13f));
  EXPECT_NEAR(kMatrixTolerance, 9.9999998245167e-14, 1e-26);
}

TEST(Polint, ExtrapolatesAPolynomialExactly) {
  const double xa[5] = {1.0, 0.25, 0.0625, 0.015625, 0.00390625};
  double ya[5];
  for (int i = 0; i < 5; ++i) ya[i] = 3.0 + 2.0 * xa[i] - xa[i] * xa[i];
  double y = 0, dy = 0;
  EXPECT_TRUE(polint(xa, ya, 5, 0.0, y, dy).ok());
  EXPECT_NEAR(y, 3.0, 1e-13);
  EXPECT_NEAR(dy, 0.0, 1e-12);
}

TEST(Polint, EqualAbscissaeStop) {
  const double xa[3] = {1.0, 0.5, 0.5};
  const double ya[3] = {1.0, 2.0, 3.0};
  double y = 0, dy = 0;
  const NumericStatus status = polint(xa, ya, 3, 0.0, y, dy);
  EXPECT_EQ(status.notices(), std::vector<NumericNotice>{kPolintFailure});
  EXPECT_TRUE(status.stopped());
  EXPECT_EQ(kPolintFailure.message, "failure in polint");
}

}  // namespace
}  // namespace zmt::core
