// The checks of the expansion parameters and of the tabulated model before
// the fit: a value that cannot give finite integrals is refused with a
// message naming it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "driver/expansion_parameters.h"
#include "driver/model_grid_check.h"
#include "process_io/run_failure.h"

namespace zmt::driver {
using core::ModelGrid;
using process_io::RunFailure;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// The message of the failure `check` throws, or "" when it accepts.
template <class Check>
std::string refusal(Check check) {
  try {
    check();
  } catch (const RunFailure& failure) {
    return failure.what();
  }
  return "";
}

struct ParameterCase {
  const char* name;
  ExpansionParameters params;
  const char* message;  // "" when accepted
};

void PrintTo(const ParameterCase& c, std::ostream* out) { *out << c.name; }

class ExpansionLimits : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ExpansionLimits, RefuseWithTheValue) {
  const ParameterCase& c = GetParam();
  const std::string message = refusal([&] { check_expansion_limits(c.params); });
  if (std::string(c.message).empty()) {
    EXPECT_EQ(message, "");
  } else {
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_NE(message.find("ZMT.dat"), std::string::npos) << message;
  }
}

// r0_min, r0_max, n, m, N, searching points, iterations.
INSTANTIATE_TEST_SUITE_P(
    Values, ExpansionLimits,
    ::testing::Values(
        ParameterCase{"Usual", {0.5, 10.0, 0, 3.0, 3, 200, 10}, ""},
        ParameterCase{"MostSearchingPoints", {0.5, 10.0, 0, 3.0, 3, 1000000, 10}, ""},
        ParameterCase{"TooManySearchingPoints",
                      {0.5, 10.0, 0, 3.0, 3, 1000001, 10},
                      "SEARCHING POINTS = 1000001 is above the limit of 1000000"},
        ParameterCase{"FewestSearchingPoints", {0.5, 10.0, 0, 3.0, 3, 3, 10}, ""},
        // The extremum scan needs a trial between two neighbours.
        ParameterCase{"TwoSearchingPoints",
                      {0.5, 10.0, 0, 3.0, 3, 2, 10},
                      "Input refused: SEARCHING POINTS = 2 is below the lowest value 3 in ZMT.dat"},
        ParameterCase{"MultiplierNotANumber", {0.5, 10.0, 0, kNaN, 3, 200, 10}, "MULTIPLIER = NaN is not a finite"},
        ParameterCase{"MultiplierZero",
                      {0.5, 10.0, 0, 0.0, 1, 200, 10},
                      "Input refused: MULTIPLIER = 0.000000000000000E+000 must be above 0 in ZMT.dat"},
        ParameterCase{
            "MultiplierNegative", {0.5, 10.0, 0, -0.5, 3, 200, 10}, "MULTIPLIER = -0.500000000000000 must be"},
        ParameterCase{"SmallestMultiplier", {0.5, 10.0, 0, 1e-300, 3, 200, 10}, ""},
        ParameterCase{
            "MultiplierInfinite", {0.5, 10.0, 0, -kInf, 3, 200, 10}, "MULTIPLIER = -Infinity is not a finite"},
        ParameterCase{"LowerEndInfinite",
                      {-kInf, 10.0, 0, 3.0, 3, 200, 10},
                      "SEARCHING INTERVAL FOR r0 ends at -Infinity, not a finite number"},
        ParameterCase{"UpperEndNotANumber",
                      {0.5, kNaN, 0, 3.0, 3, 200, 10},
                      "SEARCHING INTERVAL FOR r0 ends at NaN, not a finite number"},
        // Far trial centres run: a trial whose r0^2 or matrix scale
        // r0^((k+l) m + 2n + 3) overflows gives what its arithmetic gives.
        ParameterCase{"FarCentres", {0.5, 1e200, 0, 3.0, 3, 200, 10}, ""},
        ParameterCase{"DescendingIntervalFromAFarStart", {-1e160, 0.0, 0, 3.0, 3, 200, 10}, ""},
        ParameterCase{"MatrixScaleOverflows", {0.5, 1e6, 0, 3.0, 10, 200, 10}, ""},
        // The step (r0 max - r0 min) / 199: 1.79e308 / 199 is finite, the
        // difference 1.8e308 is not.
        ParameterCase{"WidestFiniteStep", {-1e308, 7.9e307, 0, 3.0, 3, 200, 10}, ""},
        ParameterCase{"StepNotFinite",
                      {-1e308, 8e307, 0, 3.0, 3, 200, 10},
                      "Input refused: the SEARCHING INTERVAL FOR r0 from -1.000000000000000E+308 to "
                      "8.000000000000000E+307 in ZMT.dat is so wide that its step (r0 max - r0 min) / (SEARCHING "
                      "POINTS - 1) = Infinity is not a finite number: every trial centre after the first would be "
                      "infinite or not a number, and the search would never narrow"},
        ParameterCase{"DescendingStepNotFinite", {1e308, -8e307, 0, 3.0, 3, 200, 10}, "= -Infinity is not a finite"},
        // n = -3 would make the scale's exponent negative; the power is
        // refused first.
        ParameterCase{"SmallCentresNegativeExponent",
                      {0.0, 0.5, -3, 0.25, 2, 10, 10},
                      "Input refused: ZMT POWER (n) = -3 is below the lowest value -1 in ZMT.dat (the overlap "
                      "integrals of r^(2n+2) over [0, r0] diverge at r = 0)"},
        // Without a term there is no scale to check: N itself is refused.
        ParameterCase{"NoTermsNoScale",
                      {0.5, 1e100, 0, 3.0, 0, 200, 10},
                      "Input refused: ZMT TERMS NUMBER (N) = 0 is below the lowest value 1 in ZMT.dat"},
        ParameterCase{"NegativeTerms", {0.5, 10.0, 0, 3.0, -3, 200, 10}, "ZMT TERMS NUMBER (N) = -3 is below"},
        ParameterCase{"OneTerm", {0.5, 10.0, 0, 3.0, 1, 200, 10}, ""},
        // n = -1 keeps the overlap integrand x^0 finite; the grid decides.
        ParameterCase{"PowerMinus1", {0.5, 10.0, -1, 3.0, 3, 200, 10}, ""},
        ParameterCase{"PowerMinus2", {0.5, 10.0, -2, 3.0, 3, 200, 10}, "ZMT POWER (n) = -2 is below the lowest"},
        ParameterCase{"LowestPower",
                      {0.5, 10.0, std::numeric_limits<std::int32_t>::min(), 3.0, 3, 200, 10},
                      "ZMT POWER (n) = -2147483648 is"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// A negative n against the grid's first abscissa: r^n is infinite at 0.
TEST(PowerOnGrid, NegativePowerNeedsAGridAboveZero) {
  struct Case {
    std::int32_t npower;
    double first_r;
    const char* message;  // "" when accepted
  };
  const Case cases[] = {
      {-1, 0.0,
       "Input refused: ZMT POWER (n) = -1 must not be negative in ZMT.dat while the model's grid starts at r = "
       "0.000000000000000E+000, not above 0 (the integrands r^n are infinite at r = 0)"},
      {-1, -0.5, "starts at r = -0.500000000000000, not above 0"},
      {-1, -kInf, "starts at r = -Infinity"},
      {-1, 1e-300, ""},
      {-1, 2.0, ""},
      {0, 0.0, ""},
      {0, -1.0, ""},
      {5, 0.0, ""},
  };
  for (const Case& c : cases) {
    const ExpansionParameters params{0.5, 10.0, c.npower, 3.0, 3, 200, 10};
    const std::string message = refusal([&] { check_power_on_grid(params, c.first_r); });
    if (std::string(c.message).empty())
      EXPECT_EQ(message, "") << c.npower << " " << c.first_r;
    else
      EXPECT_NE(message.find(c.message), std::string::npos) << c.npower << " " << c.first_r << ": " << message;
  }
}

// --- the tabulated model ---

// A uniform grid of `points` from 0 in steps of 0.1, F = 1, dF/dr = 0.
ModelGrid flat_grid(std::size_t points) {
  ModelGrid grid(points);
  for (std::size_t i = 0; i < points; ++i) {
    grid.r[i] = 0.1 * static_cast<double>(i);
    grid.f[i] = 1.0;
  }
  return grid;
}

TEST(ModelGridCheck, AcceptsAUniformFiniteGrid) {
  const ModelGrid grid = flat_grid(11);
  EXPECT_EQ(refusal([&] { check_model_grid(grid, 11); }), "");
}

// Largest r^2 F^2 = 0.49 F^2 at r = 0.7, just above the bound 1e-250.
TEST(ModelGridCheck, AcceptsASmallFunctionAboveTheBound) {
  ModelGrid grid = flat_grid(11);
  for (double& f : grid.f) f = 1.5e-125;
  EXPECT_EQ(refusal([&] { check_model_grid(grid, 8); }), "");
}

// Large values are accepted, also those whose squares or whose fit error's
// sums overflow: the run judges what its fit gives. So are zeros outside
// the points the fit uses, and an F that only one point above r = 0
// carries.
TEST(ModelGridCheck, AcceptsLargeValuesAndZerosBeyondTheFitRange) {
  ModelGrid grid = flat_grid(11);
  for (double& f : grid.f) f = 1e140;
  grid.df[3] = 1e140;
  EXPECT_EQ(refusal([&] { check_model_grid(grid, 11); }), "");
  for (double& f : grid.f) f = 1e300;
  grid.df[4] = 1e300;
  EXPECT_EQ(refusal([&] { check_model_grid(grid, 11); }), "");
  ModelGrid zeros_after = flat_grid(11);
  for (std::size_t i = 2; i < 11; ++i) zeros_after.f[i] = 0.0;
  EXPECT_EQ(refusal([&] { check_model_grid(zeros_after, 8); }), "");
}

TEST(ModelGridCheck, RefusesWithTheFirstValueThatCannotBeFitted) {
  struct Case {
    const char* name;
    void (*spoil)(ModelGrid&);
    const char* message;
  };
  const Case cases[] = {
      {"RepeatedFirstAbscissa", [](ModelGrid& g) { g.r[1] = 0.0; },
       "spacing r(2) - r(1) = 0.000000000000000E+000 is not a finite number above 0"},
      {"Descending",
       [](ModelGrid& g) {
         for (std::size_t i = 0; i < g.size(); ++i) g.r[i] = -g.r[i];
       },
       "spacing r(2) - r(1) = -0.100000000000000 is not a finite number above 0"},
      {"InfiniteSpacing", [](ModelGrid& g) { g.r[1] = kInf; }, "spacing r(2) - r(1) = Infinity"},
      {"ValueNotANumber",
       [](ModelGrid& g) {
         g.f[3] = kNaN;
         g.f[7] = kInf;
       },
       "tabulated F(r) = NaN at r = 0.300000000000000 is not finite (the first such grid point)"},
      {"SlopeInfinite",
       [](ModelGrid& g) {
         g.df[5] = -kInf;
         g.f[8] = kInf;
       },
       "tabulated dF/dr = -Infinity at r = 0.500000000000000 is not finite"},
      {"ValueBeyondTheFitRange", [](ModelGrid& g) { g.f[10] = kInf; }, "F(r) = Infinity at r = 1.00000000000000"},
      {"LastRTooLarge", [](ModelGrid& g) { g.r[7] = 1e300; },
       "the last r = 1.000000000000000E+300 is so large that r^2 is not finite"},
      {"NothingToFit",
       [](ModelGrid& g) {
         for (std::size_t i = 0; i < 8; ++i) g.f[i] = 0.0;
       },
       "the tabulated F(r) gives r^2 F(r)^2 = 0 at every grid point from r = 0.000000000000000E+000 to r = "
       "0.700000000000000 (F(r) is 0, or r^2 F(r)^2 underflows, wherever r is not 0); there is nothing to fit"},
      // r = 0 weighs F by 0.
      {"NothingButAtZero",
       [](ModelGrid& g) {
         for (std::size_t i = 1; i < 8; ++i) g.f[i] = 0.0;
       },
       "the tabulated F(r) gives r^2 F(r)^2 = 0 at every grid point"},
      {"SquareUnderflows",
       [](ModelGrid& g) {
         for (std::size_t i = 0; i < g.size(); ++i) g.f[i] = 1e-170;
       },
       "the tabulated F(r) gives r^2 F(r)^2 = 0 at every grid point"},
      {"StepUnderflows",
       [](ModelGrid& g) {
         for (std::size_t i = 0; i < g.size(); ++i) g.r[i] = 1e-300 * static_cast<double>(i);
       },
       "the tabulated F(r) gives r^2 F(r)^2 = 0 at every grid point from r = 0.000000000000000E+000 to r = "
       "7.000000000000000E-300"},
      // Largest r^2 F^2 = 0.49 F^2 at r = 0.7: 1.0e-250 is the bound.
      {"BelowTheSmallestWeightedSquare",
       [](ModelGrid& g) {
         for (double& f : g.f) f = 1.4e-125;
       },
       "(at r = 0.700000000000000) is below 1.000000000000000E-250: the fit error's integrand r^2 (F - S)^2 would fall "
       "below the smallest normal double, where the run counts it as 0, and r0 (optimal) would move; the fit is "
       "linear in F"},
  };
  for (const Case& c : cases) {
    ModelGrid grid = flat_grid(11);
    c.spoil(grid);
    // The fit uses the first 8 points; the rest continues the grid.
    const std::string message = refusal([&] { check_model_grid(grid, 8); });
    EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
    EXPECT_EQ(message.rfind("Input refused: ", 0), 0u) << c.name;
  }
}

}  // namespace
}  // namespace zmt::driver
