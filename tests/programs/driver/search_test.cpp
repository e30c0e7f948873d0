#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/free_form_reader.h"
#include "driver/graph_file.h"
#include "driver/r0_search.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::driver {
using core::FreeFormReader;
using core::kSingularMatrix;
using core::kTooManySteps;
using core::ModelGrid;
using core::NumericNotice;

namespace {

// The abscissae of a scan file, as its text gives them.
std::vector<double> scanned_r0(const std::filesystem::path& file) {
  std::vector<double> r0;
  for (const testing::ScanPoint& point : testing::scanned_points(file)) r0.push_back(point.r0);
  return r0;
}

class SearchTest : public ::testing::Test {
 protected:
  // F = 0: every trial has the fit error 0, which ties with the initial fit.
  SearchResult run(double r0_min, double r0_max, std::int32_t nsearch, std::int32_t niter, std::int32_t nterms = 0) {
    grid_ = ModelGrid(11);
    for (std::size_t i = 0; i < 11; ++i) grid_.r[i] = static_cast<double>(i);
    params_ = {r0_min, r0_max, 0, 3.0, nterms, nsearch, niter};
    SearchState state{0.0, r0_min, (r0_max - r0_min) / static_cast<double>(nsearch - 1), 0.0};
    state.trial_r0 = r0_min + state.r0_step;
    return search_r0(run_.context(), grid_, params_, {0.0, 10.0}, profile_of(Program::Exponential), state);
  }

  // A scan file of the run's folder.
  std::filesystem::path scan(std::int32_t iteration) const { return dir_.path() / scan_file_name(iteration); }

  testing::TempDir dir_;
  testing::TestRun run_{dir_.path()};
  ModelGrid grid_;
  ExpansionParameters params_;
};

TEST_F(SearchTest, DefaultWindowEndsAfterEightIterations) {
  const SearchResult result = run(0.5, 10.0, 200, 10);
  const double s1 = 9.5 / 199.0;
  double step = s1;
  for (int d = 1; d < 8; ++d) step /= 10.0;
  EXPECT_EQ(result.r0_uncertainty, step);  // the step of iteration 8, not divided again
  EXPECT_LT(result.r0_uncertainty, 1e-8);
  for (int d = 1; d <= 8; ++d) EXPECT_TRUE(std::filesystem::exists(scan(d))) << d;
  EXPECT_FALSE(std::filesystem::exists(scan(9)));

  const auto first = scanned_r0(scan(1));
  ASSERT_EQ(first.size(), 200u);
  EXPECT_NEAR(first.front(), 0.5 + s1, 5e-6);
  EXPECT_NEAR(first.back(), 10.0 + s1, 5e-4);  // one step beyond r0_max
  // Ties keep the initial centre; iteration 2 starts half a window below it.
  EXPECT_EQ(result.r0_opt, 0.5);
  const auto second = scanned_r0(scan(2));
  EXPECT_NEAR(second.front(), 0.5 - 100 * s1 / 10, 5e-7);
  EXPECT_NEAR(second.back(), 0.5 + 99 * s1 / 10, 5e-6);
}

TEST_F(SearchTest, IterationsRunOut) {
  const SearchResult result = run(0.5, 10.0, 200, 5);
  double step = 9.5 / 199.0;
  for (int d = 1; d <= 5; ++d) step /= 10.0;
  EXPECT_EQ(result.r0_uncertainty, step);  // a tenth of the last printed step
  EXPECT_NEAR(result.r0_uncertainty, 4.77e-7, 1e-9);
}

TEST_F(SearchTest, NoIterations) {
  const SearchResult result = run(0.5, 10.0, 200, 0);
  EXPECT_EQ(result.r0_uncertainty, 9.5 / 199.0);
  EXPECT_FALSE(std::filesystem::exists(scan(1)));
}

TEST_F(SearchTest, EqualBoundsEndAfterOneIteration) {
  const SearchResult result = run(2.0, 2.0, 5, 10);
  EXPECT_EQ(result.r0_uncertainty, 0.0);
  EXPECT_EQ(result.r0_opt, 2.0);
  EXPECT_FALSE(std::filesystem::exists(scan(2)));
}

TEST_F(SearchTest, OddAndEvenWindows) {
  run(0.5, 10.0, 3, 2);
  const auto odd = scanned_r0(scan(2));  // r0_opt - 1.5 s2 .. r0_opt + 0.5 s2
  const double s2 = 4.75 / 10.0;
  ASSERT_EQ(odd.size(), 3u);
  EXPECT_NEAR(odd[0], 0.5 - 1.5 * s2, 1e-5);
  EXPECT_NEAR(odd[2], 0.5 + 0.5 * s2, 1e-5);

  run(0.5, 6.5, 4, 2);
  const auto even = scanned_r0(scan(2));  // r0_opt - 2 s2 .. r0_opt + s2, r0_opt included
  ASSERT_EQ(even.size(), 4u);
  EXPECT_NEAR(even[0], 0.5 - 2 * 0.2, 1e-5);
  EXPECT_NEAR(even[2], 0.5, 1e-5);
  EXPECT_NEAR(even[3], 0.5 + 0.2, 1e-5);
}

// A first step of 2e99 falls below the tolerance only in iteration 109:
// from iteration 100 on each scan goes to a file of its own, whole, with the
// window of its iteration (ties keep r0 = 0.5, so iteration 100, step 2,
// scans 0.5 - 3 + 2j and iteration 101, step 0.2, 0.5 - 0.3 + 0.2j).
TEST_F(SearchTest, IterationsFromOneHundredWriteFilesOfTheirOwn) {
  const SearchResult result = run(0.5, 4e99 + 0.5, 3, 200);
  EXPECT_EQ(result.scans_written, 109);
  EXPECT_EQ(result.r0_opt, 0.5);
  for (std::int32_t d = 1; d <= 109; ++d) {
    const std::vector<std::string> lines = dir_.lines(scan_file_name(d));
    ASSERT_EQ(lines.size(), 6u + 3u + 1u) << d;
    EXPECT_EQ(lines[0], " ERROR FIT") << d;
    EXPECT_EQ(lines.back(), " fiN") << d;
  }
  EXPECT_FALSE(std::filesystem::exists(scan(110)));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "DATA_RES**"));
  struct Window {
    std::int32_t iteration;
    std::vector<double> r0;
  };
  for (const Window& w : {Window{99, {-29.5, -9.5, 10.5}}, Window{100, {-2.5, -0.5, 1.5}}, Window{101, {0.2, 0.4, 0.6}},
                          Window{109, {0.5 - 3e-9, 0.5 - 1e-9, 0.5 + 1e-9}}}) {
    const std::vector<double> r0 = scanned_r0(scan(w.iteration));
    ASSERT_EQ(r0.size(), 3u) << w.iteration;
    for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(r0[j], w.r0[j], 1e-4 * std::fabs(w.r0[j])) << w.iteration;
  }
}

TEST(TrialFit, ImprovesOnlyOnAStrictlySmallerError) {
  // exp(-r) on [0, 15]: an r0 inside the range fits better than one near 0.
  ModelGrid grid(1501);
  for (std::size_t i = 0; i < grid.size(); ++i) {
    grid.r[i] = 0.01 * static_cast<double>(i);
    grid.f[i] = std::exp(-grid.r[i]);
    grid.df[i] = -grid.f[i];
  }
  const ExpansionParameters params{0.5, 10.0, 0, 3.0, 3, 200, 10};
  const FitRange range{0.0, 15.0};
  const testing::TestRun run{std::filesystem::path()};
  const core::ComputeContext& compute = run.context().compute;
  const double near_zero = fit_at_r0(compute, grid, params, range, 0.5, true).error;
  const double inside = fit_at_r0(compute, grid, params, range, 8.0, true).error;
  EXPECT_LT(inside, near_zero);
  const std::vector<double> errors = trial_errors(run.context(), grid, params, range, {0.5, 8.0});
  EXPECT_EQ(errors[0], near_zero);  // the same bits as a single fit
  EXPECT_EQ(errors[1], inside);
}

// A trial takes over on a strictly smaller error, and a best error that is
// not a number (the initial fit at r0 = 0) gives way to the first number.
TEST(TrialFit, BestErrorGivesWayToASmallerErrorOrAFirstNumber) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(improves_on(1.0, 2.0));
  EXPECT_FALSE(improves_on(2.0, 2.0));  // a tie keeps the earlier centre
  EXPECT_FALSE(improves_on(3.0, 2.0));
  EXPECT_TRUE(improves_on(5.0, nan));
  EXPECT_TRUE(improves_on(inf, nan));
  EXPECT_FALSE(improves_on(nan, nan));
  EXPECT_FALSE(improves_on(nan, 2.0));
}

// A trial keeps what its integrals and its solve met, in the order it met
// them, and shows none of it. n = -1 makes S infinite at r = 0, so the fit
// error is not a number; at r0 = 0 the matrix is all zero as well.
TEST(TrialFit, CollectsItsNoticesInOrderWithoutShowingThem) {
  ModelGrid grid(301);
  for (std::size_t i = 0; i < grid.size(); ++i) {
    grid.r[i] = 0.05 * static_cast<double>(i);
    grid.f[i] = std::exp(-grid.r[i]);
    grid.df[i] = -grid.f[i];
  }
  const ExpansionParameters params{-2.0, 2.0, -1, 3.0, 3, 5, 2};
  const FitRange range{0.0, 15.0};
  const testing::TestRun run{std::filesystem::path()};
  const core::ComputeContext& compute = run.context().compute;
  ::testing::internal::CaptureStdout();
  const TrialFit below = fit_at_r0(compute, grid, params, range, -1.0, true);
  const TrialFit at_zero = fit_at_r0(compute, grid, params, range, 0.0, true);
  const TrialFit above = fit_at_r0(compute, grid, params, range, 1.0, true);
  const TrialFit without_error = fit_at_r0(compute, grid, params, range, 1.0, false);
  const std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(below.status.ok());
  std::vector<NumericNotice> at_zero_notices(5, kSingularMatrix);  // the all-zero matrix of three terms
  at_zero_notices.push_back(kTooManySteps);
  EXPECT_EQ(at_zero.status.notices(), at_zero_notices);
  EXPECT_EQ(above.status.notices(), std::vector<NumericNotice>{kTooManySteps});
  EXPECT_TRUE(without_error.status.ok());
  EXPECT_EQ(console, "");
  EXPECT_EQ(run.console_text(), "");
}

// With n = -2 every overlap integrand x^(2n+2) is infinite at x = 0: each of
// the table's integrals pauses, and a fit with a table of its own tells those
// pauses before its own.
TEST(TrialFit, OverlapTablePausesComeFirst) {
  ModelGrid grid(301);
  for (std::size_t i = 0; i < grid.size(); ++i) grid.r[i] = 0.05 * static_cast<double>(i);
  const ExpansionParameters params{0.5, 10.0, -2, 3.0, 2, 5, 1};
  const testing::TestRun run{std::filesystem::path()};
  const core::ComputeContext& compute = run.context().compute;
  const OverlapTable overlaps(compute, params);
  EXPECT_EQ(overlaps.status().notices(), std::vector<NumericNotice>(3, kTooManySteps));  // k + l = 2, 3, 4
  const TrialFit own = fit_at_r0(compute, grid, params, overlaps, {0.0, 15.0}, 5.0, false);
  const TrialFit with_table = fit_at_r0(compute, grid, params, {0.0, 15.0}, 5.0, false);
  std::vector<NumericNotice> expected = overlaps.status().notices();
  expected.insert(expected.end(), own.status.notices().begin(), own.status.notices().end());
  EXPECT_EQ(with_table.status.notices(), expected);
}

}  // namespace
}  // namespace zmt::driver
