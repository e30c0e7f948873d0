/*
 * Checks spline, splint, point_derivatives and dfridr against values worked by hand. spline fills
 * y2 with the second derivatives at the table points, given the two end slopes. splint evaluates
 * the cubic from x, y and y2, so each splint test first runs spline on the same table.
 * point_derivatives writes slopes at interior points only, and dfridr returns a slope with an
 * error estimate, reporting trouble through a NumericStatus.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/numerical_derivatives.h"
#include "core/spline.h"

namespace zmt::core {
namespace {

// --- spline and splint ---

TEST(Spline, NaturalEndsHaveNoCurvature) {
  const std::vector<double> x{0.0, 0.7, 1.5, 2.0, 3.2};
  const std::vector<double> y{1.0, -0.3, 2.2, 0.4, 0.9};
  std::vector<double> y2(5, 99.0);
  // Both end slopes of 1e30 lie above kNaturalSplineEnd, so each end gets zero curvature over the
  // 99.0 fill, while the bending middle point does not.
  spline(x.data(), y.data(), 5, 1e30, 1e30, y2.data());
  EXPECT_EQ(y2.front(), 0.0);
  EXPECT_EQ(y2.back(), 0.0);
  EXPECT_NE(y2[2], 0.0);
}

TEST(Spline, NaturalEndThresholdIsTheSinglePrecisionValue) {
  // The threshold is 0.99e30 held in single precision and widened to double, so 9.9000001e29 lies
  // above it and 9.9e29 lies just below.
  EXPECT_EQ(kNaturalSplineEnd, 9.900000073412052e29);
  const std::vector<double> x{0.0, 1.0, 2.0};
  const std::vector<double> y{0.0, 1.0, 0.0};
  std::vector<double> y2(3);
  spline(x.data(), y.data(), 3, 9.9000001e29, 9.9000001e29, y2.data());  // above: natural
  EXPECT_EQ(y2[0], 0.0);
  spline(x.data(), y.data(), 3, 9.9e29, 9.9e29, y2.data());  // below the threshold: a slope
  EXPECT_NE(y2[0], 0.0);
}

TEST(Spline, CubicWithExactEndSlopesIsReproduced) {
  // y = x^3 - 2x^2 + 0.5x + 1: y' = 3x^2 - 4x + 0.5, y'' = 6x - 4.
  const auto y_of = [](double x) { return ((x - 2.0) * x + 0.5) * x + 1.0; };
  const std::vector<double> x{-1.0, -0.2, 0.5, 1.1, 2.0, 2.4, 3.5};
  std::vector<double> y;
  for (double xi : x) y.push_back(y_of(xi));
  std::vector<double> y2(x.size());
  // These are the exact end slopes: y'(-1) = 3 + 4 + 0.5 = 7.5 and y'(3.5) = 36.75 - 14 + 0.5 =
  // 23.25. With them the spline is the cubic itself, so y2 equals 6x - 4 at every point.
  const double yp1 = 3 * 1.0 + 4.0 + 0.5;
  const double ypn = 3 * 3.5 * 3.5 - 4 * 3.5 + 0.5;
  spline(x.data(), y.data(), static_cast<int>(x.size()), yp1, ypn, y2.data());
  for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(y2[i], 6 * x[i] - 4, 1e-12) << x[i];
  for (double at : {-1.0, -0.7, 0.0, 0.8, 1.9, 3.0, 3.5}) {
    double value = 0.0;
    EXPECT_TRUE(splint(x.data(), y.data(), y2.data(), static_cast<int>(x.size()), at, value).ok());
    EXPECT_NEAR(value, y_of(at), 1e-12) << at;
  }
}

TEST(Spline, TooFewPointsGiveNoCurvature) {
  const double x[] = {1.0};
  const double y[] = {2.0};
  double y2[] = {5.0};
  // A single point has no interval, and y2[0] is set to 0 over its 5.0.
  spline(x, y, 1, 0.0, 0.0, y2);
  EXPECT_EQ(y2[0], 0.0);
}

TEST(Splint, TableAbscissaeGiveTheTabulatedValues) {
  const std::vector<double> x{0.0, 1.0, 2.5, 3.0, 4.5, 6.0};
  const std::vector<double> y{2.0, -1.0, 0.5, 0.25, 3.0, -2.0};
  std::vector<double> y2(x.size());
  spline(x.data(), y.data(), 6, 1e30, 1e30, y2.data());
  for (std::size_t i = 0; i < x.size(); ++i) {
    double value = 0.0;
    EXPECT_TRUE(splint(x.data(), y.data(), y2.data(), 6, x[i], value).ok());
    EXPECT_NEAR(value, y[i], 1e-14) << x[i];
  }
}

TEST(Splint, OutsideTheTableTheEndIntervalsAreExtrapolated) {
  // A straight line: every interval continues it.
  const std::vector<double> x{1.0, 2.0, 3.0, 4.0};
  const std::vector<double> y{3.0, 5.0, 7.0, 9.0};
  std::vector<double> y2(4);
  spline(x.data(), y.data(), 4, 1e30, 1e30, y2.data());
  // The line y = 2x + 1 carries on past both ends: 0 gives 1, -2 gives -3 and 5.5 gives 12.
  for (const auto& [at, expected] : {std::pair{0.0, 1.0}, std::pair{-2.0, -3.0}, std::pair{5.5, 12.0}}) {
    double value = 0.0;
    EXPECT_TRUE(splint(x.data(), y.data(), y2.data(), 4, at, value).ok());
    EXPECT_NEAR(value, expected, 1e-12) << at;
  }
}

TEST(Splint, EqualAbscissaePauseAndGiveNoFiniteValue) {
  const std::vector<double> x{1.0, 1.0};
  const std::vector<double> y{3.0, 5.0};
  const std::vector<double> y2{0.0, 0.0};
  double value = 0.0;
  // Equal abscissae give an interval of zero width, so splint reports kBadSplineAbscissae and
  // leaves value not finite.
  const NumericStatus status = splint(x.data(), y.data(), y2.data(), 2, 1.0, value);
  EXPECT_EQ(status.notices(), std::vector<NumericNotice>{kBadSplineAbscissae});
  EXPECT_EQ(kBadSplineAbscissae.message, "bad xa input in splint");  // told by the caller as a pause
  EXPECT_FALSE(std::isfinite(value));
}

// --- point_derivatives ---

TEST(PointDerivatives, ParabolaThroughNeighbours) {
  struct Case {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> dy;  // expected; NaN where untouched
  };
  const double untouched = -77.0;
  // At x = 0.5, with equal spacing, the parabola through the three points has the
  // central-difference slope (2 - 1) / 1 = 1. The ends are never written, and with fewer than
  // three points nothing is.
  const Case cases[] = {
      {{0, 1, 2, 3}, {0, 1, 4, 9}, {untouched, 2, 4, untouched}},                    // y = r^2
      {{1, 1.5, 2, 2.5, 3}, {3, 4, 5, 6, 7}, {untouched, 2, 2, 2, untouched}},       // a line
      {{0, 0.5, 1.0}, {1.0, 0.25, 2.0}, {untouched, (2.0 - 1.0) / 1.0, untouched}},  // central difference
      {{0, 1}, {5, 6}, {untouched, untouched}},                                      // n < 3: nothing
  };
  for (const Case& c : cases) {
    // Filling dy with the marker lets the comparison show which entries point_derivatives left
    // alone.
    std::vector<double> dy(c.x.size(), untouched);
    point_derivatives(0.0, c.x.data(), c.y.data(), dy.data(), static_cast<int>(c.x.size()));
    for (std::size_t i = 0; i < dy.size(); ++i) EXPECT_NEAR(dy[i], c.dy[i], 1e-12) << i;
  }
}

// --- dfridr ---

TEST(Dfridr, DerivativesOfSmoothFunctions) {
  struct Case {
    const char* name;
    std::function<double(double)> f;
    double x;
    double h;
    double slope;
  };
  const Case cases[] = {
      {"sin at 0", [](double x) { return std::sin(x); }, 0.0, 0.1, 1.0},
      {"exp at 1", [](double x) { return std::exp(x); }, 1.0, 0.5, std::exp(1.0)},
      {"cube at -2", [](double x) { return x * x * x; }, -2.0, 0.3, 12.0},
      {"log at 3", [](double x) { return std::log(x); }, 3.0, 0.2, 1.0 / 3.0},
  };
  for (const Case& c : cases) {
    // err starts negative, so the check that it is at least 0 shows that dfridr set it.
    double err = -1.0;
    NumericStatus status;
    const double slope = dfridr(c.f, c.x, c.h, err, status);
    EXPECT_TRUE(status.ok()) << c.name;
    // The tableau is single precision.
    EXPECT_NEAR(slope, c.slope, 1e-5 * std::fabs(c.slope)) << c.name;
    EXPECT_GE(err, 0.0) << c.name;
    EXPECT_LT(err, 1e-4 * std::fabs(c.slope)) << c.name;
  }
}

TEST(Dfridr, ZeroStepPausesFirstAndAcceptsNothing) {
  int calls = 0;
  double err = 0.0;
  NumericStatus status;
  const double slope = dfridr(
      [&](double x) {
        ++calls;
        return std::sin(x);
      },
      0.5, 0.0, err, status);
  EXPECT_EQ(status.notices(), std::vector<NumericNotice>{kZeroDerivativeStep});
  EXPECT_EQ(kZeroDerivativeStep.message, "h must be nonzero in dfridr");
  // The function is still evaluated with a zero step, so the notice comes with a result and not in
  // place of one. err comes back as 1e30 since nothing is accepted.
  EXPECT_GT(calls, 0);
  EXPECT_EQ(slope, 0.0);  // every difference quotient is 0/0
  EXPECT_EQ(err, 1e30);
}

}  // namespace
}  // namespace zmt::core
