/*
 * Tests for the trimmed exponential model, which sums terms c r^m e^(-a r) on a grid starting at r
 * = 0 and trims the sum at r_last. Each test writes a job as text, reads it, calls check_limits
 * and then tabulate_model, in that order, and compares the grid's f and df with plain sums. Box
 * type 0 cuts hard at r_last and reports a CutStep. Box types 1 and 2 multiply the sum by a cubic
 * or quintic switching polynomial on [r_last - delta, r_last). Any other box type zeroes that
 * zone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "tests/programs/support/program_test_support.h"
#include "process_io/run_failure.h"
#include "models/trimmed_exponential_model.h"

namespace zmt::models {
using core::ModelGrid;
using driver::CutStep;
using driver::Tabulation;
using process_io::RunFailure;

namespace {

using testing::read_job;

using testing::Term;

std::vector<std::string> trimmed_job(const std::string& ndata, const std::string& r_last, const std::string& delta,
                                     const std::string& box, const std::vector<Term>& terms) {
  // The function count comes from terms.size(), so an empty list writes "0". Each Term gives
  // power, coefficient and exponent, in the order that ReadsDeltaAndBoxTypeBeforeTheLists checks.
  std::vector<std::string> job{"DATA NUMBER:",
                               ndata,
                               "EXPONENTIAL FUNCTIONS NUMBER:",
                               std::to_string(terms.size()),
                               "LAST VALUE OF R:",
                               r_last,
                               "DELTA VALUE:",
                               delta,
                               "BOX TYPE:",
                               box,
                               "R POWER:"};
  // The job ends on the "R POWER:" key, and append_terms adds the terms after it under the two
  // given headers.
  testing::append_terms(job, terms, "EXPONENTIAL FUNCTIONS COEFFICIENTS:", "EXPONENTIAL FUNCTIONS EXPONENTS:");
  return job;
}

// The model of the job; `grid` and `cut_step` receive its tabulation's.
TrimmedExponentialModel tabulated(const std::vector<std::string>& job, ModelGrid& grid,
                                  std::optional<CutStep>* cut_step = nullptr) {
  TrimmedExponentialModel model;
  read_job(model, job);
  model.check_limits();
  Tabulation tabulation = model.tabulate_model();
  // Every tabulation is also checked for a point count equal to the model's ndata_ and for no
  // plot_ymin.
  EXPECT_EQ(tabulation.ndata, static_cast<std::size_t>(model.ndata_));
  EXPECT_FALSE(tabulation.plot_ymin.has_value());
  grid = std::move(tabulation.grid);
  // The cut step is copied only when a pointer is passed, so callers that do not need it leave the
  // default nullptr.
  if (cut_step) *cut_step = tabulation.cut_step;
  return model;
}

// One unswitched term, used as the reference value away from the zone and the cut.
double plain(double c, int m, double a, double r) { return c * std::pow(r, m) * std::exp(-a * r); }

TEST(TrimmedExponentialModel, ReadsDeltaAndBoxTypeBeforeTheLists) {
  TrimmedExponentialModel model;
  read_job(model, trimmed_job("1001", "20.0", "5.0", "2", {{"1", "2.5", "0.5"}}));
  EXPECT_EQ(model.ndata_, 1001);
  EXPECT_DOUBLE_EQ(model.r_last, 20.0);
  EXPECT_DOUBLE_EQ(model.delta, 5.0);
  EXPECT_EQ(model.box_type, 2);
  EXPECT_EQ(model.model_rpow, std::vector<std::int32_t>{1});
  EXPECT_EQ(model.model_coef, std::vector<double>{2.5});
  EXPECT_EQ(model.model_expo, std::vector<double>{0.5});
}

TEST(TrimmedExponentialModel, HardCutAtTheFirstPointAtOrBeyondTheLastRadius) {
  // h = 0.1: r_last = 5 is point 51 itself.
  ModelGrid grid;
  std::optional<CutStep> step;
  const auto model =
      tabulated(trimmed_job("101", "5.0", "5.0", "0", {{"0", "2", "1"}, {"1", "1", "0.5"}}), grid, &step);
  // The loop starts at v = 2 and skips the origin, which OriginTakesThePlainLimits covers. Point v
  // lies at r = (v - 1) h, so v = 51 lands exactly on 5.0.
  for (std::size_t v = 2; v <= 101; ++v) {
    const double r = grid.r[v - 1];
    if (v < 51) {
      EXPECT_NEAR(grid.f[v - 1], plain(2, 0, 1, r) + plain(1, 1, 0.5, r), 1e-15) << v;
    } else {
      // From the cut on, both f and its slope are exactly zero, not just small.
      EXPECT_EQ(grid.f[v - 1], 0.0) << v;
      EXPECT_EQ(grid.df[v - 1], 0.0) << v;
    }
  }
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->cut_index, 51u);
  EXPECT_DOUBLE_EQ(step->r_last, 5.0);
  // The value at the cut is the sum of every function at r_last.
  EXPECT_NEAR(step->cut_value, plain(2, 0, 1, 5.0) + plain(1, 1, 0.5, 5.0), 1e-15);
  // A hard cut keeps the model drawn as segments.
  EXPECT_TRUE(model.original_as_segments());
}

TEST(TrimmedExponentialModel, CutBetweenTwoPoints) {
  // h = 0.1: the first point beyond r_last = 4.95 is point 51 (r = 5.0).
  ModelGrid grid;
  std::optional<CutStep> step;
  tabulated(trimmed_job("101", "4.95", "1.0", "0", {{"0", "1", "1"}}), grid, &step);
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->cut_index, 51u);
  // f[49] is point 50 at r = 4.9, still below 4.95. f[50] is point 51 at r = 5.0, the first point
  // past r_last, and it is zeroed.
  EXPECT_GT(grid.f[49], 0.0);
  EXPECT_EQ(grid.f[50], 0.0);
  // The cut value is taken at r_last itself (e^-4.95), not at the grid point r = 5.0.
  EXPECT_NEAR(step->cut_value, std::exp(-4.95), 1e-15);
}

TEST(TrimmedExponentialModel, NoFunctionMeansNoCutStep) {
  ModelGrid grid;
  std::optional<CutStep> step;
  const auto model = tabulated(trimmed_job("101", "5.0", "5.0", "0", {}), grid, &step);
  // With box 0 but no term there is no cut step, yet the model is still drawn as segments.
  EXPECT_FALSE(step.has_value());
  EXPECT_TRUE(model.original_as_segments());
}

// Without a function the grid still runs from 0 in steps of h; the program
// refuses such a job, since F is 0 everywhere.
TEST(TrimmedExponentialModel, NoFunctionLeavesTheGridPointsInPlace) {
  ModelGrid grid;
  tabulated(trimmed_job("11", "5.0", "5.0", "0", {}), grid);
  for (int v = 1; v <= 11; ++v) {
    const auto at = static_cast<std::size_t>(v - 1);
    // With 11 points and r_last = 5, the points here fall at 0, 1, ..., 10.
    EXPECT_DOUBLE_EQ(grid.r[at], v - 1.0) << v;
    EXPECT_EQ(grid.f[at], 0.0) << v;
  }
}

TEST(TrimmedExponentialModel, SwitchedBoxesHaveNoCutStep) {
  for (const char* box : {"1", "2", "3"}) {
    ModelGrid grid;
    std::optional<CutStep> step;
    const auto model = tabulated(trimmed_job("101", "5.0", "1.0", box, {{"0", "1", "1"}}), grid, &step);
    // A switched or zeroed zone never reports a cut step and is not drawn as segments.
    EXPECT_FALSE(step.has_value()) << box;
    EXPECT_FALSE(model.original_as_segments()) << box;
  }
}

// The switching polynomial at the edges of the zone, delta = 2.
struct SwitchEdge {
  const char* name;
  int box;
  double d;
  double p;
  double p_slope;
};
void PrintTo(const SwitchEdge& c, std::ostream* out) { *out << c.name; }

class SwitchingEdges : public ::testing::TestWithParam<SwitchEdge> {};

TEST_P(SwitchingEdges, ValueAndSlope) {
  const SwitchEdge& e = GetParam();
  const auto coefficients = SwitchingCoefficients::for_box(e.box, 2.0);
  const SwitchingFactor factor = coefficients.at(e.box, e.d);
  EXPECT_NEAR(factor.value, e.p, 1e-12);
  EXPECT_NEAR(factor.slope, e.p_slope, 1e-12);
}

// CubicMiddle, with delta 2: a1 = -1.5, a2 = -0.75, a3 = -0.125, and at d = -1 the slope is -1.5 +
// 1.5 - 0.375 = -0.375. QuinticMiddle: a1 = -1.25, a2 = -0.9375, a3 = -0.1875, which gives a value
// of 1.25 - 0.9375 + 0.1875 = 0.5.
INSTANTIATE_TEST_SUITE_P(ZoneEdges, SwitchingEdges,
                         ::testing::Values(SwitchEdge{"CubicInnerEdge", 1, -2.0, 1.0, 0.0},
                                           SwitchEdge{"CubicAtLastRadius", 1, 0.0, 0.0, -1.5},  // -3 / delta
                                           SwitchEdge{"CubicMiddle", 1, -1.0, 1.0 - 0.125, -0.375},
                                           SwitchEdge{"QuinticInnerEdge", 2, -2.0, 1.0, 0.0},
                                           SwitchEdge{"QuinticAtLastRadius", 2, 0.0, 0.0, 0.0},
                                           SwitchEdge{"QuinticMiddle", 2, -1.0, 0.5, -0.9375},
                                           SwitchEdge{"OtherBoxIsZero", 3, -1.0, 0.0, 0.0},
                                           SwitchEdge{"NegativeBoxIsZero", -1, -1.5, 0.0, 0.0}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(TrimmedExponentialModel, SwitchingPolynomialsMatchTheirClosedForms) {
  const double delta = 1.7;
  for (double t : {0.0, 0.1, 0.35, 0.5, 0.8, 1.0}) {
    // The cubic is 1 - (1 - t)^3 and the quintic is 10t^3 - 15t^4 + 6t^5, so both are 0 at r_last
    // (t = 0) and 1 at the inner edge (t = 1).
    const double d = -t * delta;  // t = (r_last - r) / delta
    const double cubic = SwitchingCoefficients::for_box(1, delta).at(1, d).value;
    const double quintic = SwitchingCoefficients::for_box(2, delta).at(2, d).value;
    EXPECT_NEAR(cubic, 1.0 - std::pow(1.0 - t, 3), 1e-13) << t;
    EXPECT_NEAR(quintic, 10 * std::pow(t, 3) - 15 * std::pow(t, 4) + 6 * std::pow(t, 5), 1e-13) << t;
  }
}

// The zone's bits: every power by binary powering (d^3 = d (d d),
// d^4 = (d d)(d d), d^5 = d ((d d)(d d))), then multiplied by its
// coefficient, and the terms added from the lowest power up.
TEST(TrimmedExponentialModel, SwitchingPolynomialBits) {
  const auto p2 = [](double x) { return x * x; };
  const auto p3 = [](double x) { return x * (x * x); };
  const auto p4 = [](double x) { return (x * x) * (x * x); };
  const auto p5 = [](double x) { return x * ((x * x) * (x * x)); };
  // Zones where grouping the factors differently changes the last bit (of
  // delta^4 and delta^5 at 1.1 and 2.2, of the terms at every delta).
  for (double delta : {0.3, 1.1, 1.7, 2.2, 7.3}) {
    const SwitchingCoefficients cubic = SwitchingCoefficients::for_box(1, delta);
    // EXPECT_EQ demands bit equality, so each coefficient must be the constant divided by exactly
    // this grouping of delta's powers.
    EXPECT_EQ(cubic.switch_a1, -3.0 / delta);
    EXPECT_EQ(cubic.switch_a2, -3.0 / p2(delta));
    EXPECT_EQ(cubic.switch_a3, -1.0 / p3(delta));
    const SwitchingCoefficients quintic = SwitchingCoefficients::for_box(2, delta);
    EXPECT_EQ(quintic.switch_a1, -10.0 / p3(delta));
    EXPECT_EQ(quintic.switch_a2, -15.0 / p4(delta));
    EXPECT_EQ(quintic.switch_a3, -6.0 / p5(delta));
    for (double t : {0.013, 0.1, 0.37, 0.5, 0.71, 0.93}) {
      const double d = -t * delta;
      SCOPED_TRACE(::testing::Message() << "delta " << delta << ", d " << d);
      const SwitchingFactor c = cubic.at(1, d);
      // The sum runs from the lowest power up. A different order may round the last bit
      // differently and fail these exact checks.
      EXPECT_EQ(c.value, cubic.switch_a1 * d + cubic.switch_a2 * p2(d) + cubic.switch_a3 * p3(d));
      EXPECT_EQ(c.slope, cubic.switch_a1 + 2.0 * cubic.switch_a2 * d + 3.0 * cubic.switch_a3 * p2(d));
      const SwitchingFactor q = quintic.at(2, d);
      EXPECT_EQ(q.value, quintic.switch_a1 * p3(d) + quintic.switch_a2 * p4(d) + quintic.switch_a3 * p5(d));
      EXPECT_EQ(q.slope,
                3.0 * quintic.switch_a1 * p2(d) + 4.0 * quintic.switch_a2 * p3(d) + 5.0 * quintic.switch_a3 * p4(d));
    }
  }
}

TEST(TrimmedExponentialModel, SwitchedZoneMultipliesTheFunction) {
  // h = 0.1, r_last = 5, delta = 1: the zone is [4, 5).
  for (const char* box : {"1", "2"}) {
    ModelGrid grid;
    const auto model = tabulated(trimmed_job("101", "5.0", "1.0", box, {{"1", "3", "0.5"}}), grid);
    const int box_type = model.box_type;
    const auto coefficients = SwitchingCoefficients::for_box(box_type, 1.0);
    for (std::size_t v = 2; v <= 101; ++v) {
      const double r = grid.r[v - 1];
      const double f = plain(3, 1, 0.5, r);
      // The derivative of 3 r e^(-0.5 r) is 3 e^(-0.5 r) (1 - 0.5 r).
      const double f_slope = 3 * std::exp(-0.5 * r) * (1 - 0.5 * r);
      if (r < 4.0) {
        EXPECT_NEAR(grid.f[v - 1], f, 1e-14) << box << " " << v;
        EXPECT_NEAR(grid.df[v - 1], f_slope, 1e-14) << box << " " << v;
      } else if (r < 5.0) {
        // at takes r - r_last, which is negative inside the zone.
        const SwitchingFactor p = coefficients.at(box_type, r - 5.0);
        EXPECT_NEAR(grid.f[v - 1], p.value * f, 1e-14) << box << " " << v;
        // The slope follows the product rule: p f' + p' f.
        EXPECT_NEAR(grid.df[v - 1], p.value * f_slope + p.slope * f, 1e-14) << box << " " << v;
      } else {
        EXPECT_EQ(grid.f[v - 1], 0.0) << box << " " << v;
        EXPECT_EQ(grid.df[v - 1], 0.0) << box << " " << v;
      }
    }
  }
}

TEST(TrimmedExponentialModel, OtherBoxTypesAreZeroOnTheWholeZone) {
  ModelGrid grid;
  tabulated(trimmed_job("101", "5.0", "1.0", "3", {{"0", "1", "1"}}), grid);
  for (std::size_t v = 2; v <= 101; ++v) {
    const double r = grid.r[v - 1];
    // Box 3 keeps the plain sum below the zone at 4 and is zero from 4 on, unlike the switched
    // boxes.
    if (r < 4.0)
      EXPECT_NEAR(grid.f[v - 1], std::exp(-r), 1e-15) << v;
    else
      EXPECT_EQ(grid.f[v - 1], 0.0) << v;
  }
}

TEST(TrimmedExponentialModel, OriginTakesThePlainLimits) {
  // A zone wider than r_last still leaves r = 0 unswitched.
  struct Case {
    std::string box;
    std::string delta;
  };
  // Delta 10 exceeds r_last 5, so for the switched boxes the zone would reach past r = 0. Box "7"
  // exercises an unlisted type.
  for (const Case& c : {Case{"0", "5.0"}, Case{"1", "10.0"}, Case{"2", "10.0"}, Case{"7", "10.0"}}) {
    ModelGrid grid;
    tabulated(trimmed_job("101", "5.0", c.delta, c.box, {{"0", "2", "1.5"}, {"1", "3", "0.5"}, {"2", "4", "1"}}), grid);
    EXPECT_EQ(grid.r[0], 0.0);
    // At r = 0 only the m = 0 term survives, giving f = 2.
    EXPECT_DOUBLE_EQ(grid.f[0], 2.0) << c.box;
    EXPECT_DOUBLE_EQ(grid.df[0], -1.5 * 2.0 + 3.0) << c.box;  // -a c for m = 0, c for m = 1
  }
}

TEST(TrimmedExponentialModel, NegativePowerIsRefused) {
  TrimmedExponentialModel model;
  read_job(model, trimmed_job("101", "5.0", "1.0", "1", {{"-1", "1", "1"}}));
  // A negative power is accepted while reading and refused only by check_limits.
  EXPECT_THROW(model.check_limits(), RunFailure);
}

}  // namespace
}  // namespace zmt::models
