// Integrals whose exponent of (r0 - r) is not a whole number: the closed-form
// overlap, the substituted projection and fit error, against exact values of
// the Hermite interpolant and against plain refinement where that converges.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/fractional_integrals.h"
#include "tests/core/hermite_integral_reference.h"
#include "core/integrands.h"
#include "core/least_squares.h"
#include "core/romberg.h"
#include "tests/core/test_compute.h"

namespace zmt::core {
namespace {

// Compares bit patterns rather than values, so a test passes only when two paths give the
// identical double. The whole-exponent tests below use it to show that the routine took the plain
// refinement path and not merely something close to it.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Three exponentials on [0, 20], 1001 points, with exact derivatives: the
// kind of function the exponential program fits.
ModelGrid exponential_grid() {
  // 1001 points at a step of 0.02 put the last r at 1000 × 0.02 = 20.
  ModelGrid grid(1001);
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const double r = static_cast<double>(i) * 0.02;
    const double e1 = std::exp(-1.2 * r), e2 = std::exp(-0.7 * r), e3 = std::exp(-0.5 * r);
    grid.r[i] = r;
    grid.f[i] = e1 - 0.3 * r * e2 + 0.05 * r * r * e3;
    // The derivative is taken term by term. For example, d/dr of -0.3 r e2 is -0.3 (1 - 0.7 r) e2,
    // and d/dr of 0.05 r² e3 is 0.05 (2r - 0.5 r²) e3.
    grid.df[i] = -1.2 * e1 - 0.3 * (1.0 - 0.7 * r) * e2 + 0.05 * (2.0 * r - 0.5 * r * r) * e3;
  }
  return grid;
}

// The difference and the quotient are formed in long double, so the reference's extra digits are
// not rounded away before the comparison.
double relative_difference(double value, long double reference) {
  return static_cast<double>(std::fabs((value - reference) / reference));
}

// The integrals as plain Romberg refinement of the integrand computes them.
double refined_overlap(double m, std::int32_t n, std::int32_t i, std::int32_t j) {
  // Always over the unit interval [0, 1], to kMatrixTolerance, giving only the value of qromb's
  // result.
  return qromb(
             testing::test_compute(), [&](double x) { return overlap_integrand(x, m, n, i, j); }, 0.0, 1.0,
             kMatrixTolerance)
      .value;
}
// From `a` up to the centre r0, where the integrand's factor of (r0 - r) vanishes.
double refined_projection(const ModelGrid& grid, double a, double m, double r0, std::int32_t n, std::int32_t i) {
  return qromb(
             testing::test_compute(), [&](double r) { return projection_integrand(grid, r, m, r0, n, i); }, a, r0,
             kMatrixTolerance)
      .value;
}
double refined_fit_error(const ModelGrid& grid, double a, double b, double m, double r0, std::int32_t n,
                         std::int32_t terms, const double* coef) {
  // Here the range [a, b] may run past r0, and the looser kFitErrorTolerance applies.
  return qromb(
             testing::test_compute(), [&](double r) { return error_integrand(grid, r, m, r0, n, terms, coef); }, a, b,
             kFitErrorTolerance)
      .value;
}

TEST(FractionalExponent, OnlyPositiveNonWholeExponents) {
  // 3.0 * 0.3 is not exactly 0.9 but is still positive and not whole. Zero, whole, negative and
  // non-finite values are all rejected.
  for (double e : {0.5, 0.1, 1.5, 2.25, 3.0 * 0.3}) EXPECT_TRUE(is_fractional_exponent(e)) << e;
  for (double e : {0.0, 1.0, 3.0, -0.5, -1.0, std::nan(""), double{INFINITY}})
    EXPECT_FALSE(is_fractional_exponent(e)) << e;
  // With no terms, or with a whole m, no term is fractional.
  EXPECT_TRUE(has_fractional_term(0.5, 3));
  EXPECT_FALSE(has_fractional_term(0.5, 0));
  EXPECT_FALSE(has_fractional_term(2.0, 3));
}

// B(2n+3, e+1) from the gamma function in long double.
double beta_reference(std::int32_t n, double e) {
  // B(a, b) = Γ(a)Γ(b)/Γ(a+b) with a = 2n+3 and b = e+1. For n = 0 and e = 1 this gives 2·1/24 =
  // 1/12.
  return static_cast<double>(std::tgamma(2.0L * n + 3.0L) * std::tgamma(e + 1.0L) / std::tgamma(2.0L * n + e + 4.0L));
}

TEST(OverlapIntegral, ClosedFormIsTheBetaFunction) {
  struct Case {
    double m;
    std::int32_t n, i, j;
  };
  // Binary fractions, where the refinement also converges.
  for (const Case& c :
       {Case{0.5, 0, 1, 2}, Case{0.5, 2, 2, 3}, Case{0.75, -1, 1, 2}, Case{1.5, 1, 1, 1}, Case{0.25, 3, 5, 5}}) {
    // The exponent of (r0 - r) is (i + j)·m. For example, {0.5, 2, 2, 3} gives 2.5, and {0.75, -1,
    // 1, 2} gives 2.25 with a = 2n+3 = 1.
    const double e = static_cast<double>(c.i + c.j) * c.m;
    const double closed = overlap_integral(testing::test_compute(), 0.0, 1.0, c.m, c.n, c.i, c.j).value;
    // The closed form must match the gamma reference to about one rounding (1e-15 relative).
    // Refinement is held only to 1e-10.
    EXPECT_NEAR(closed, beta_reference(c.n, e), 1e-15 * closed) << e;
    EXPECT_NEAR(closed, refined_overlap(c.m, c.n, c.i, c.j), 1e-10 * closed) << e;
  }
  // Other fractions: only the closed form is checked.
  for (double m : {0.1, 0.3, 1.0 / 3.0}) {
    const double closed = overlap_integral(testing::test_compute(), 0.0, 1.0, m, 1, 1, 1).value;
    EXPECT_NEAR(closed, beta_reference(1, 2.0 * m), 1e-15 * closed) << m;
  }
}

TEST(OverlapIntegral, WholeExponentsAndOtherLimitsRefineTheIntegrand) {
  // m = 3 makes every exponent whole, so the result must be the refinement's exact bits.
  EXPECT_TRUE(same_bits(overlap_integral(testing::test_compute(), 0.0, 1.0, 3.0, 1, 1, 2).value,
                        refined_overlap(3.0, 1, 1, 2)));
  // m = 0.5 with i + j = 2 gives e = 1, a whole exponent, so again the refinement path is
  // expected.
  EXPECT_TRUE(same_bits(overlap_integral(testing::test_compute(), 0.0, 1.0, 0.5, 0, 1, 1).value,
                        refined_overlap(0.5, 0, 1, 1)));  // e = 1
  const double half = qromb(
                          testing::test_compute(), [](double x) { return overlap_integrand(x, 0.5, 0, 1, 2); }, 0.0,
                          0.5, kMatrixTolerance)
                          .value;
  // The upper limit 0.5 instead of 1 also sends the routine to refinement, which here runs over
  // [0, 0.5] only.
  EXPECT_TRUE(same_bits(overlap_integral(testing::test_compute(), 0.0, 0.5, 0.5, 0, 1, 2).value, half));
}

struct ProjectionCase {
  double m, r0;
  std::int32_t n, i;
};

TEST(ProjectionIntegral, FractionalExponentsMatchTheExactIntegral) {
  const ModelGrid grid = exponential_grid();
  for (const ProjectionCase& c :
       {ProjectionCase{0.5, 4.3, 2, 1}, ProjectionCase{0.5, 7.123456789, 0, 3}, ProjectionCase{0.25, 4.0, 2, 1},
        ProjectionCase{0.3, 11.7, 1, 2}, ProjectionCase{0.1, 2.35, -1, 1}, ProjectionCase{1.5, 15.55, 2, 1},
        ProjectionCase{0.75, 0.013, 0, 2}}) {
    // The range runs from the grid start 0 up to r0. The centres include values between grid
    // points, one close to the start (0.013) and one near the end (15.55).
    const double value = projection_integral(testing::test_compute(), 0.0, c.r0, grid, c.m, c.r0, c.n, c.i).value;
    EXPECT_LT(relative_difference(value, testing::exact_projection(grid, 0.0, c.m, c.r0, c.n, c.i)), 1e-11)
        << "m " << c.m << " r0 " << c.r0 << " n " << c.n << " i " << c.i;
  }
}

TEST(ProjectionIntegral, FractionalExponentsAgreeWithRefinementAtBinaryFractionCentres) {
  const ModelGrid grid = exponential_grid();
  for (const ProjectionCase& c :
       {ProjectionCase{0.5, 4.0, 2, 3}, ProjectionCase{0.5, 4.5, 0, 3}, ProjectionCase{0.75, 6.0, 1, 2}}) {
    // At these centres refinement of the singular integrand converges, but only to 1e-9 relative.
    const double value = projection_integral(testing::test_compute(), 0.0, c.r0, grid, c.m, c.r0, c.n, c.i).value;
    EXPECT_LT(relative_difference(value, refined_projection(grid, 0.0, c.m, c.r0, c.n, c.i)), 1e-9)
        << "m " << c.m << " r0 " << c.r0;
  }
}

TEST(ProjectionIntegral, WholeExponentsAndCentresAtTheGridStartRefineTheIntegrand) {
  const ModelGrid grid = exponential_grid();
  EXPECT_TRUE(same_bits(projection_integral(testing::test_compute(), 0.0, 4.3, grid, 1.0, 4.3, 2, 2).value,
                        refined_projection(grid, 0.0, 1.0, 4.3, 2, 2)));
  // A lower limit of 1.0 at or above the upper limit gives exactly 0.0, not a small value.
  EXPECT_EQ(projection_integral(testing::test_compute(), 1.0, 0.5, grid, 0.5, 0.5, 0, 1).value, 0.0);
  EXPECT_EQ(projection_integral(testing::test_compute(), 1.0, 1.0, grid, 0.5, 1.0, 0, 1).value, 0.0);
}

// The coefficients of the least-squares fit at r0.
std::vector<double> fitted_coefficients(const ModelGrid& grid, double m, std::int32_t n, double r0,
                                        std::int32_t terms) {
  // A kMaxTerms × kMaxTerms row-major matrix, of which only the top-left terms × terms block is
  // filled. kMaxTerms is passed to gaussj as the row length.
  std::vector<double> matrix(kMaxTerms * kMaxTerms), coef(kMaxTerms);
  // Row-major place of the 1-based element (row, column).
  const auto at = [](std::int32_t row, std::int32_t column) {
    return static_cast<std::size_t>((row - 1) * kMaxTerms + (column - 1));
  };
  // The matrix is symmetric, so each pair with l ≤ k is computed once and stored in both places.
  // The unit-interval overlap is scaled by r0 to the power (k+l)m + 2n + 3. For m = 0.5, n = 2, k
  // = l = 1 that is r0⁸.
  for (std::int32_t k = 1; k <= terms; ++k)
    for (std::int32_t l = 1; l <= k; ++l)
      matrix[at(l, k)] = matrix[at(k, l)] =
          std::pow(r0, (k + l) * m + (3 + n + n)) *
          overlap_integral(testing::test_compute(), 0.0, 1.0, m, n, k, l).value;
  // The right-hand side is the projection of the grid's function on each term over [0, r0].
  for (std::int32_t k = 1; k <= terms; ++k)
    coef[static_cast<std::size_t>(k - 1)] = projection_integral(testing::test_compute(), 0.0, r0, grid, m, r0, n, k).value;
  // gaussj leaves the solution in coef, which is returned. EXPECT_TRUE records a failed solve
  // without leaving the function, since a value-returning helper cannot use ASSERT.
  EXPECT_TRUE(gaussj(matrix.data(), terms, kMaxTerms, coef.data(), 1, 1).ok());
  return coef;
}

struct FitErrorCase {
  const char* title;
  double m, r0, b;
  std::int32_t n, terms;
  // Bounds relative_difference(value, reference).
  double tolerance;  // relative
};

TEST(FitError, FractionalExponentsMatchTheExactIntegral) {
  const ModelGrid grid = exponential_grid();
  for (const FitErrorCase& c : {FitErrorCase{"centre inside the range", 0.5, 4.3, 20.0, 2, 3, 1e-11},
                                FitErrorCase{"mixed whole and fractional terms", 0.75, 9.87654321, 15.0, 0, 4, 1e-11},
                                FitErrorCase{"small exponent", 0.1, 2.2, 12.0, 1, 2, 1e-11},
                                FitErrorCase{"many terms", 0.25, 13.3, 20.0, 2, 10, 1e-11},
                                // No singularity left in the range: the refinement stops within
                                // the tolerance of the fit error itself.
                                FitErrorCase{"range ending below the centre", 0.5, 4.3, 3.1, 2, 3, 1e-10}}) {
    // The coefficients come from the same fractional routines, so the fit error is checked at a
    // real least-squares fit rather than at arbitrary ones.
    const std::vector<double> coef = fitted_coefficients(grid, c.m, c.n, c.r0, c.terms);
    const double value = fit_error(testing::test_compute(), 0.0, c.b, grid, c.m, c.r0, c.n, c.terms, coef.data()).value;
    const long double exact = testing::exact_fit_error(grid, 0.0, c.b, c.m, c.r0, c.n, c.terms, coef.data());
    EXPECT_LT(relative_difference(value, exact), c.tolerance) << c.title;
  }
}

TEST(FitError, FractionalExponentsAgreeWithRefinementAtBinaryFractionCentres) {
  const ModelGrid grid = exponential_grid();
  // Centres where the refinement of the singular integrand stops close to
  // the integral; at others it stops up to 1e-8 away.
  for (const FitErrorCase& c :
       {FitErrorCase{"", 0.5, 2.0, 20.0, 2, 3, 1e-9}, FitErrorCase{"", 1.5, 8.0, 20.0, 0, 3, 1e-9},
        FitErrorCase{"", 1.5, 4.0, 20.0, 2, 3, 1e-9}}) {
    const std::vector<double> coef = fitted_coefficients(grid, c.m, c.n, c.r0, c.terms);
    // The reference is plain refinement of error_integrand over [0, b], which passes through the
    // singular centre r0.
    const double value = fit_error(testing::test_compute(), 0.0, c.b, grid, c.m, c.r0, c.n, c.terms, coef.data()).value;
    EXPECT_LT(relative_difference(value, refined_fit_error(grid, 0.0, c.b, c.m, c.r0, c.n, c.terms, coef.data())),
              c.tolerance)
        << "m " << c.m << " r0 " << c.r0;
  }
}

TEST(FitError, WholeExponentsRefineTheIntegrand) {
  const ModelGrid grid = exponential_grid();
  // These coefficients are arbitrary, not fitted, since only the equality of the two paths' bits
  // is checked.
  const double coef[3] = {0.02, -0.004, 3e-4};
  EXPECT_TRUE(same_bits(fit_error(testing::test_compute(), 0.0, 20.0, grid, 3.0, 4.3, 2, 3, coef).value,
                        refined_fit_error(grid, 0.0, 20.0, 3.0, 4.3, 2, 3, coef)));
  // With zero terms there is no fractional term, so refinement is expected even though m = 0.5.
  EXPECT_TRUE(same_bits(fit_error(testing::test_compute(), 0.0, 20.0, grid, 0.5, 4.3, 2, 0, coef).value,
                        refined_fit_error(grid, 0.0, 20.0, 0.5, 4.3, 2, 0, coef)));  // no terms
  // r0 = 0 puts the centre at the grid start, which also gives the refinement's bits.
  EXPECT_TRUE(same_bits(fit_error(testing::test_compute(), 0.0, 20.0, grid, 0.5, 0.0, 2, 3, coef).value,
                        refined_fit_error(grid, 0.0, 20.0, 0.5, 0.0, 2, 3, coef)));  // r0 at the grid start
}

}  // namespace
}  // namespace zmt::core
