/*
 * Checks the Hermite polynomials and HarmonicOscillatorModel. hermite and hermite_derivative are
 * pinned by a value table and by the polynomial recurrences, and both give 0 for degrees outside 0
 * to 10. Jobs built by harmonic_job are read with read_job, validated by check_limits and
 * tabulated, and the grid is compared with c N H_n(xi) e^(-alpha r^2 / 2) written out through
 * norm. Later tests pin the zero cut at r_last, the plot minimum kept in the Tabulation and the
 * echo block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "models/harmonic_oscillator_model.h"
#include "process_io/run_failure.h"
#include "models/hermite.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::models {
using core::ModelGrid;
using driver::Tabulation;
using process_io::RecordSink;

namespace {

using testing::read_job;

constexpr double kPi = 3.141592653589793;

struct Wave {
  std::string coef;
  std::string force;
  std::string mass;
  std::string n;
};

// Each label is followed by one value per wave, the four lists coming in the order coefficient,
// force constant, mass, n; the function count is always waves.size().
std::vector<std::string> harmonic_job(const std::string& ndata, const std::string& r_last, const std::string& hbar,
                                      const std::vector<Wave>& waves) {
  std::vector<std::string> job{"DATA NUMBER:",
                               ndata,
                               "NUMBER OF HARMONIC OSCILLATOR WAVE FUNCTIONS:",
                               std::to_string(waves.size()),
                               "LAST VALUE OF R:",
                               r_last,
                               "REDUCED PLANCK CONSTANT:",
                               hbar,
                               "HARMONIC OSCILLATOR WAVE FUNCTIONS COEFFICIENTS:"};
  for (const auto& w : waves) job.push_back(w.coef);
  job.push_back("HARMONIC OSCILLATOR WAVE FUNCTIONS FREQUENCIES:");
  for (const auto& w : waves) job.push_back(w.force);
  job.push_back("HARMONIC OSCILLATOR WAVE FUNCTIONS MASSES:");
  for (const auto& w : waves) job.push_back(w.mass);
  job.push_back("HARMONIC OSCILLATOR WAVE FUNCTIONS n VALUES:");
  for (const auto& w : waves) job.push_back(w.n);
  return job;
}

// The normalised wave function and its slope, written out independently.
double norm(double alpha, int n) {
  // tgamma(n + 1) is n!, so N = (2^n n!)^(-1/2) (alpha/pi)^(1/4); for n = 2 and alpha = 1 that is
  // sqrt(1/8) pi^(-1/4), about 0.266.
  return std::sqrt(1.0 / (std::pow(2.0, n) * std::tgamma(n + 1.0))) * std::pow(alpha / kPi, 0.25);
}

struct HermiteCase {
  const char* name;
  int n;
  double x;
  double h;
  double h_slope;
};
void PrintTo(const HermiteCase& c, std::ostream* out) { *out << c.name; }

class HermiteValues : public ::testing::TestWithParam<HermiteCase> {};

TEST_P(HermiteValues, ValueAndDerivative) {
  const HermiteCase& c = GetParam();
  EXPECT_DOUBLE_EQ(hermite(c.n, c.x), c.h);
  EXPECT_DOUBLE_EQ(hermite_derivative(c.n, c.x), c.h_slope);
}

// These are the physicists' polynomials, H_1 = 2x and H_2 = 4x^2 - 2, so H_2(1) = 2 with slope 8x
// = 8, and H_9'(0) = 18 H_8(0) = 18 * 1680 = 30240. Degrees 11, 17, 20 and -1 give 0 for both
// value and slope.
INSTANTIATE_TEST_SUITE_P(Table, HermiteValues,
                         ::testing::Values(HermiteCase{"ConstantLeft", 0, -3.7, 1.0, 0.0},
                                           HermiteCase{"ConstantRight", 0, 12.0, 1.0, 0.0},
                                           HermiteCase{"LinearPositive", 1, 1.5, 3.0, 2.0},
                                           HermiteCase{"LinearNegative", 1, -2.0, -4.0, 2.0},
                                           HermiteCase{"Quadratic", 2, 1.0, 2.0, 8.0},
                                           HermiteCase{"DegreeEight", 8, 1.0, -1648.0, 7424.0},
                                           HermiteCase{"DegreeNine", 9, 1.0, -10720.0, -29664.0},  // 18 H_8(1)
                                           HermiteCase{"DegreeTenAtOrigin", 10, 0.0, -30240.0, 0.0},
                                           HermiteCase{"DegreeNineAtOrigin", 9, 0.0, 0.0, 30240.0},
                                           HermiteCase{"DegreeElevenIsZero", 11, 1.0, 0.0, 0.0},
                                           HermiteCase{"DegreeSeventeenIsZero", 17, 0.5, 0.0, 0.0},
                                           HermiteCase{"NegativeDegreeIsZero", -1, 1.0, 0.0, 0.0},
                                           HermiteCase{"DegreeTwentyIsZero", 20, 2.0, 0.0, 0.0}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(Hermite, PolynomialsFollowTheirRecurrence) {
  // H_(n+1) = 2x H_n - 2n H_(n-1) and H_n' = 2n H_(n-1).
  for (double x : {-2.3, -1.0, -0.4, 0.0, 0.3, 1.0, 1.7, 3.1}) {
    // n stops at 9 so that n + 1 stays inside the table, where the recurrence holds; the
    // derivative loop can reach 10 because it needs only H_9. The tolerance is relative above 1
    // and absolute below.
    for (int n = 1; n <= 9; ++n) {
      const double expected = 2 * x * hermite(n, x) - 2 * n * hermite(n - 1, x);
      EXPECT_NEAR(hermite(n + 1, x), expected, 1e-9 * std::max(1.0, std::fabs(expected))) << n << " " << x;
    }
    for (int n = 1; n <= 10; ++n) {
      const double expected = 2 * n * hermite(n - 1, x);
      EXPECT_NEAR(hermite_derivative(n, x), expected, 1e-9 * std::max(1.0, std::fabs(expected))) << n << " " << x;
    }
  }
}

TEST(HarmonicOscillatorModel, ReadsTheListsInTheirOrder) {
  HarmonicOscillatorModel model;
  read_job(model, harmonic_job("1001", "20.0", "1.5", {{"1", "2", "3", "0"}, {"-0.5", "4", "5", "2"}}));
  EXPECT_EQ(model.ndata_, 1001);
  EXPECT_EQ(model.nfun, 2);
  EXPECT_DOUBLE_EQ(model.r_last, 20.0);
  EXPECT_DOUBLE_EQ(model.hbar, 1.5);
  EXPECT_EQ(model.model_coef, (std::vector<double>{1.0, -0.5}));
  EXPECT_EQ(model.model_force, (std::vector<double>{2.0, 4.0}));
  EXPECT_EQ(model.model_mass, (std::vector<double>{3.0, 5.0}));
  EXPECT_EQ(model.model_nquant, (std::vector<std::int32_t>{0, 2}));
}

TEST(HarmonicOscillatorModel, TabulatesNormalisedWaveFunctions) {
  // alpha = sqrt(mu k) / hbar = sqrt(2 * 8) / 2 = 2.
  for (int n = 0; n <= 10; ++n) {
    HarmonicOscillatorModel model;
    // 201 points with r_last 15 give h = 20/200 = 0.1, so points 1, 2, 17, 40 and 101 lie at r =
    // 0, 0.1, 1.6, 3.9 and 10, all inside the cut.
    read_job(model, harmonic_job("201", "15.0", "2.0", {{"1.5", "8", "2", std::to_string(n)}}));
    model.check_limits();
    const ModelGrid grid = model.tabulate_model().grid;
    const double alpha = 2.0;
    for (int v : {1, 2, 17, 40, 101}) {
      const auto at = static_cast<std::size_t>(v - 1);
      const double r = grid.r[at];
      const double xi = r * std::sqrt(alpha);
      const double e = std::exp(-0.5 * alpha * r * r);
      // With xi = r sqrt(alpha), the chain rule turns the slope into sqrt(alpha) H_n'(xi) from the
      // polynomial and -alpha r H_n(xi) from the Gaussian factor.
      const double f = 1.5 * norm(alpha, n) * hermite(n, xi) * e;
      const double df =
          1.5 * norm(alpha, n) * e * (std::sqrt(alpha) * hermite_derivative(n, xi) - alpha * r * hermite(n, xi));
      EXPECT_NEAR(grid.f[at], f, 1e-12 * std::max(1.0, std::fabs(f))) << n << " " << v;
      EXPECT_NEAR(grid.df[at], df, 1e-12 * std::max(1.0, std::fabs(df))) << n << " " << v;
    }
  }
}

TEST(HarmonicOscillatorModel, OriginTakesEvenValuesAndOddSlopes) {
  HarmonicOscillatorModel model;
  read_job(model, harmonic_job("101", "5.0", "1", {{"1", "1", "1", "0"}, {"2", "1", "1", "1"}, {"3", "1", "1", "2"}}));
  const ModelGrid grid = model.tabulate_model().grid;
  // alpha = 1: even n give c N H_n(0), odd n the slope c N H_n'(0).
  EXPECT_NEAR(grid.f[0], 1 * norm(1, 0) * 1.0 + 3 * norm(1, 2) * -2.0, 1e-15);
  // The Gaussian factor has zero slope at r = 0, so F'(0) = c N sqrt(alpha) H_n'(0); among n = 0,
  // 1, 2 only H_1'(0) = 2 is nonzero, while H_1(0) = 0 keeps n = 1 out of F(0).
  EXPECT_NEAR(grid.df[0], 2 * norm(1, 1) * 2.0, 1e-15);
}

// The program refuses such a job; the tabulation itself adds nothing for it.
TEST(HarmonicOscillatorModel, QuantumNumbersOutsideTheTableAreRefusedAndContributeNothing) {
  for (const char* n : {"11", "17", "-1"}) {
    HarmonicOscillatorModel model;
    read_job(model, harmonic_job("101", "5.0", "1", {{"1", "1", "1", "0"}, {"1", "1", "1", n}}));
    try {
      model.check_limits();
      ADD_FAILURE() << n << " accepted";
    } catch (const process_io::RunFailure& failure) {
      // The message gives the value, the 1-based position of the function and the accepted range 0
      // to 10.
      EXPECT_EQ(std::string(failure.what()), "Input refused: n VALUE " + std::string(n) +
                                                 " of function 2 is outside 0 to 10; the program has no wave "
                                                 "function for it (Function.dat)");
    }
    // Zeroing the valid first wave leaves only the refused one, so exact zeros in F, F' and the
    // plot minimum show it adds nothing.
    model.model_coef[0] = 0.0;
    const Tabulation tabulation = model.tabulate_model();
    const ModelGrid& grid = tabulation.grid;
    for (std::size_t i = 0; i < grid.size(); ++i) {
      EXPECT_EQ(grid.f[i], 0.0) << n << " " << i;
      EXPECT_EQ(grid.df[i], 0.0) << n << " " << i;
    }
    EXPECT_EQ(tabulation.plot_ymin, 0.0) << n;
  }
}

TEST(HarmonicOscillatorModel, AccumulatedGridAndCutAtTheLastRadius) {
  // h = 1: the points 0, 1, 2, 3 are exact, and the one at r_last = 3 is 0.
  HarmonicOscillatorModel model;
  // r_last + 5 = 8 spread over 8 steps gives h = 1, so the accumulated r values are whole numbers
  // that EXPECT_DOUBLE_EQ can compare with i.
  read_job(model, harmonic_job("9", "3.0", "1", {{"1", "1", "1", "0"}}));
  const Tabulation tabulation = model.tabulate_model();
  const ModelGrid& grid = tabulation.grid;
  EXPECT_EQ(tabulation.ndata, 9u);
  for (std::size_t i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(grid.r[i], static_cast<double>(i));
  EXPECT_GT(grid.f[2], 0.0);
  for (std::size_t v = 4; v <= 9; ++v) {
    EXPECT_EQ(grid.f[v - 1], 0.0) << v;
    EXPECT_EQ(grid.df[v - 1], 0.0) << v;
  }
}

TEST(HarmonicOscillatorModel, PlotMinimumOfAPositiveFunction) {
  HarmonicOscillatorModel model;
  read_job(model, harmonic_job("101", "5.0", "1", {{"1", "1", "1", "0"}}));
  const Tabulation tabulation = model.tabulate_model();
  const ModelGrid& grid = tabulation.grid;
  // Points at or beyond r_last hold exactly 0, so the minimum is taken only over r < 5; a positive
  // plot_ymin shows those zeros are left out of it.
  double lowest = grid.f[0];
  for (std::size_t i = 0; i < grid.size(); ++i)
    if (grid.r[i] < 5.0) lowest = std::min(lowest, grid.f[i]);
  ASSERT_TRUE(tabulation.plot_ymin.has_value());
  EXPECT_GT(*tabulation.plot_ymin, 0.0);
  EXPECT_DOUBLE_EQ(*tabulation.plot_ymin, lowest);
}

TEST(HarmonicOscillatorModel, PlotMinimumCountsEveryPartialSum) {
  // The first function alone dips below zero at every point after r = 0,
  // the full sum never does; at r = 0 only the full sum counts.
  HarmonicOscillatorModel model;
  read_job(model, harmonic_job("101", "5.0", "1", {{"-1", "1", "1", "0"}, {"2", "1", "1", "0"}}));
  const Tabulation tabulation = model.tabulate_model();
  const ModelGrid& grid = tabulation.grid;
  for (std::size_t i = 0; i < grid.size(); ++i) EXPECT_GE(grid.f[i], 0.0);
  // grid.r[1] is h. The first wave alone is -N e^(-r^2/2), lowest at the smallest r above 0, so
  // the expected minimum is that partial sum at r = h rather than -N at r = 0.
  const double h = grid.r[1];
  EXPECT_DOUBLE_EQ(*tabulation.plot_ymin, -norm(1, 0) * std::exp(-0.5 * h * h));
}

TEST(HarmonicOscillatorModel, PlotMinimumIsZeroWithoutTabulatedValues) {
  struct Case {
    std::string r_last;
    std::vector<Wave> waves;
  };
  // EXPECT_EQ on an optional passes only if plot_ymin holds a value equal to 0, so it is set, not
  // left empty, even when the only coefficient is negative.
  for (const Case& c : {Case{"0.0", {{"1", "1", "1", "0"}}}, Case{"-2.0", {{"-1", "1", "1", "0"}}}, Case{"5.0", {}}}) {
    HarmonicOscillatorModel model;
    read_job(model, harmonic_job("101", c.r_last, "1", c.waves));
    EXPECT_EQ(model.tabulate_model().plot_ymin, 0.0) << c.r_last;
  }
}

TEST(HarmonicOscillatorModel, EchoBlockLeavesOutPlanckConstantAndMasses) {
  HarmonicOscillatorModel model;
  // hbar 7 and mass 9 do not appear; only the count, the coefficient, the force constant 2 and n =
  // 3 are echoed.
  read_job(model, harmonic_job("101", "5.0", "7", {{"1", "2", "9", "3"}}));
  std::ostringstream text;
  RecordSink sink(text, "\n");
  model.write_model_block(sink);
  EXPECT_EQ(text.str(),
            " NUMBER OF HARMONIC OSCILLATOR WAVEFUNCTIONS\n           1\n HARMONIC COEFFICIENTS\n"
            "   1.00000000000000     \n FORCE CONSTANTS (k)\n   2.00000000000000     \n VALUE OF n\n           3\n");
}

}  // namespace
}  // namespace zmt::models
