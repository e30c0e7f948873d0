/*
 * Checks GaussianModel on record lists built by gaussian_job: read_job fills its public fields,
 * check_limits throws RunFailure for jobs outside its limits, tabulate_model returns a Tabulation
 * whose grid holds r, F and F' on ndata points, and write_model_block echoes the terms. The
 * parameterised cases pin F = sum of c r^p e^(-a r^2) and its slope at chosen points, including
 * the exact zero from r_last on. Some tests read the same records into ExponentialModel to show
 * both share one layout and one set of limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "models/exponential_model.h"
#include "models/gaussian_model.h"
#include "tests/programs/support/program_test_support.h"
#include "process_io/run_failure.h"

namespace zmt::models {
using core::ModelGrid;
using driver::Tabulation;
using process_io::RecordSink;
using process_io::RunFailure;

namespace {

using testing::read_job;

using testing::Term;

// Each label is followed by its value, and the function count is always terms.size(), so the count
// and the per-term lists that append_terms adds can never disagree.
std::vector<std::string> gaussian_job(const std::string& ndata, const std::string& r_last,
                                      const std::vector<Term>& terms) {
  std::vector<std::string> job{
      "DATA NUMBER:", ndata,     "NUMBER OF GAUSSIAN FUNCTIONS:", std::to_string(terms.size()), "LAST VALUE OF R:",
      r_last,         "R POWER:"};
  testing::append_terms(job, terms, "GAUSSIAN FUNCTIONS COEFFICIENTS:", "GAUSSIAN FUNCTIONS EXPONENTS:");
  return job;
}

TEST(GaussianModel, ReadsTheLayoutOfTheGaussianWindow) {
  GaussianModel model;
  // A Term is read as power, coefficient, exponent: {"2", "-0.5", "2.5"} becomes power 2,
  // coefficient -0.5, exponent 2.5.
  read_job(model, gaussian_job("1001", "20.0", {{"0", "1", "1"}, {"2", "-0.5", "2.5"}}));
  EXPECT_EQ(model.ndata_, 1001);
  EXPECT_EQ(model.nfun, 2);
  EXPECT_DOUBLE_EQ(model.r_last, 20.0);
  EXPECT_EQ(model.model_rpow, (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(model.model_coef, (std::vector<double>{1.0, -0.5}));
  EXPECT_EQ(model.model_expo, (std::vector<double>{1.0, 2.5}));
}

TEST(GaussianModel, ReadsASavedExponentialFileTheSameWay) {
  // The two layouts differ only in their label texts, which are not read.
  const std::vector<std::string> job{"DATA NUMBER:",
                                     "501",
                                     "EXPONENTIAL FUNCTIONS NUMBER:",
                                     "1",
                                     "LAST VALUE OF R:",
                                     "7.5",
                                     "R POWER:",
                                     "3",
                                     "EXPONENTIAL FUNCTIONS COEFFICIENTS:",
                                     "2.0",
                                     "EXPONENTIAL FUNCTIONS EXPONENTS:",
                                     "0.25"};
  GaussianModel gaussian;
  ExponentialModel exponential;
  read_job(gaussian, job);
  read_job(exponential, job);
  EXPECT_EQ(gaussian.ndata_, exponential.ndata_);
  EXPECT_EQ(gaussian.r_last, exponential.r_last);
  EXPECT_EQ(gaussian.model_rpow, exponential.model_rpow);
  EXPECT_EQ(gaussian.model_coef, exponential.model_coef);
  EXPECT_EQ(gaussian.model_expo, exponential.model_expo);
}

// One grid point of a tabulation on 101 points with r_last = 5 (h = 0.1).
struct GaussianPoint {
  const char* name;
  std::vector<Term> terms;
  std::string r_last;
  int index;  // 1-based
  double r;
  // Expected F and F' at that point, compared with an absolute tolerance of 1e-14.
  double f;
  double df;
};
// Google Test would otherwise list each case by its raw bytes, heap pointers
// and all, which differ from build to build.
void PrintTo(const GaussianPoint& c, std::ostream* out) { *out << c.name; }

class GaussianPoints : public ::testing::TestWithParam<GaussianPoint> {};

TEST_P(GaussianPoints, Tabulation) {
  const GaussianPoint& p = GetParam();
  GaussianModel model;
  // The grid runs from 0 to r_last + 5 in ndata - 1 steps: r_last 5 gives h = 10/100 = 0.1, so
  // point 11 is r = 1.0 and point 101 is r = 10.0; r_last -1 gives h = 0.04 and r_last 0 gives h =
  // 0.05.
  read_job(model, gaussian_job("101", p.r_last, p.terms));
  // A last radius at or below 0 is refused before a run tabulates; the
  // tabulation itself still follows its rules.
  if (std::stod(p.r_last) > 0.0)
    model.check_limits();
  else
    EXPECT_THROW(model.check_limits(), RunFailure);
  const Tabulation tabulation = model.tabulate_model();
  const ModelGrid& grid = tabulation.grid;
  ASSERT_EQ(grid.size(), 101u);
  EXPECT_EQ(tabulation.ndata, 101u);
  const auto at = static_cast<std::size_t>(p.index - 1);
  EXPECT_DOUBLE_EQ(grid.r[at], p.r);
  EXPECT_NEAR(grid.f[at], p.f, 1e-14);
  EXPECT_NEAR(grid.df[at], p.df, 1e-14);
}

// e1 is F(1) for c = 1, a = 1, p = 0; sum_at_4_9 is F at r = 4.9, the last grid point below the
// cut at 5.
const double e1 = std::exp(-1.0);
const double sum_at_4_9 = std::exp(-4.9 * 4.9);

// Slopes follow F' = c e^(-a r^2)(p r^(p-1) - 2 a r^(p+1)): for p = 1, c = 3, a = 2 this is 3
// e^(-2 r^2)(1 - 4 r^2), which is 3 at r = 0 and 0 at r = 0.5. From point 51 (r = 5.0 = r_last)
// on, F and F' are exactly 0; with r_last at or below 0 the origin still holds c while every later
// point is 0.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, GaussianPoints,
    ::testing::Values(GaussianPoint{"PowerZeroAtOrigin", {{"0", "1", "1"}}, "5.0", 1, 0.0, 1.0, 0.0},
                      GaussianPoint{"PowerZeroAtOne", {{"0", "1", "1"}}, "5.0", 11, 1.0, e1, -2.0 * e1},
                      GaussianPoint{
                          "LastPointBelowCut", {{"0", "1", "1"}}, "5.0", 50, 4.9, sum_at_4_9, -2.0 * 4.9 * sum_at_4_9},
                      GaussianPoint{"FirstPointAtCut", {{"0", "1", "1"}}, "5.0", 51, 5.0, 0.0, 0.0},
                      GaussianPoint{"PointBeyondCut", {{"0", "1", "1"}}, "5.0", 101, 10.0, 0.0, 0.0},
                      GaussianPoint{"PowerOneSlopeAtOrigin", {{"1", "3", "2"}}, "5.0", 1, 0.0, 0.0, 3.0},
                      GaussianPoint{"PowerOneFlatAtHalf", {{"1", "3", "2"}}, "5.0", 6, 0.5, 1.5 * std::exp(-0.5), 0.0},
                      GaussianPoint{"PowerTwoAtOrigin", {{"2", "1", "1"}}, "5.0", 1, 0.0, 0.0, 0.0},
                      GaussianPoint{"TwoFunctionsSum", {{"0", "1", "1"}, {"1", "3", "2"}}, "5.0", 1, 0.0, 1.0, 3.0},
                      GaussianPoint{"NoFunctions", {}, "5.0", 1, 0.0, 0.0, 0.0},
                      GaussianPoint{"NegativeLastRadiusKeepsOrigin", {{"0", "2", "1"}}, "-1.0", 1, 0.0, 2.0, 0.0},
                      GaussianPoint{"NegativeLastRadiusCutsTheRest", {{"0", "2", "1"}}, "-1.0", 2, 0.04, 0.0, 0.0},
                      GaussianPoint{"ZeroLastRadiusCutsTheRest", {{"0", "2", "1"}}, "0.0", 2, 0.05, 0.0, 0.0}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// An exponent of 0.01 keeps F above e^(-0.25) for all r below 5, so a zero there would be a
// misplaced cut; from r = 5.0 on, F and F' must be exactly 0, not merely small.
TEST(GaussianModel, EveryPointFromTheCutOnIsZero) {
  GaussianModel model;
  read_job(model, gaussian_job("101", "5.0", {{"0", "1", "0.01"}}));
  const ModelGrid grid = model.tabulate_model().grid;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (grid.r[i] < 5.0) {
      EXPECT_GT(grid.f[i], 0.0) << "point " << i + 1;
    } else {
      EXPECT_EQ(grid.f[i], 0.0) << "point " << i + 1;
      EXPECT_EQ(grid.df[i], 0.0) << "point " << i + 1;
    }
  }
}

// The block holds the function count and the three lists, integers right-aligned in 12 columns and
// reals in 24-character fields; DATA NUMBER and LAST VALUE OF R are not echoed.
TEST(GaussianModel, EchoBlock) {
  GaussianModel model;
  read_job(model, gaussian_job("101", "5.0", {{"0", "1", "1"}}));
  std::ostringstream text;
  RecordSink sink(text, "\n");
  model.write_model_block(sink);
  EXPECT_EQ(text.str(),
            " NUMBER OF GAUSSIAN FUNCTIONS\n           1\n POWER OF r\n           0\n GAUSSIANS COEFFICIENTS\n"
            "   1.00000000000000     \n GAUSSIANS EXPONENTS\n   1.00000000000000     \n");
}

// A negative power would make F(0) infinite on a grid that starts at 0.
TEST(RadialTermsModels, NegativePowerIsRefused) {
  GaussianModel gaussian;
  // One negative power among valid ones is enough for the whole job to be refused.
  read_job(gaussian, gaussian_job("101", "5.0", {{"0", "1", "1"}, {"-1", "1", "1"}}));
  EXPECT_THROW(gaussian.check_limits(), RunFailure);
  ExponentialModel exponential;
  // ExponentialModel reads the Gaussian layout as well, applies the same rule, and its failure
  // message contains the word negative.
  read_job(exponential, gaussian_job("101", "5.0", {{"-2", "1", "1"}}));
  try {
    exponential.check_limits();
    FAIL() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_NE(std::string(failure.what()).find("negative"), std::string::npos) << failure.what();
  }
}

TEST(RadialTermsModels, LimitsOfTheGridAndTheFunctions) {
  struct Case {
    std::string ndata;
    int nfun;
    bool refused;
  };
  // Both bounds are inclusive: 2 and 15000 points and 12 functions pass, while 1 or 15001 points,
  // or 13 functions, are refused.
  for (const Case& c : {Case{"2", 1, false}, Case{"15000", 12, false}, Case{"1", 1, true}, Case{"15001", 1, true},
                        Case{"101", 13, true}}) {
    GaussianModel model;
    read_job(model, gaussian_job(c.ndata, "5.0", std::vector<Term>(static_cast<std::size_t>(c.nfun), {"0", "1", "1"})));
    if (c.refused)
      EXPECT_THROW(model.check_limits(), RunFailure) << c.ndata << " " << c.nfun;
    else
      EXPECT_NO_THROW(model.check_limits()) << c.ndata << " " << c.nfun;
  }
}

}  // namespace
}  // namespace zmt::models
