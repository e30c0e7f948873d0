// When a Romberg integral returns: the two exits, an estimate that is not
// finite, a correction that rises past the rounding floor, and the last
// level; and what it hands back of its trouble.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/evaluation_count.h"
#include "core/least_squares.h"
#include "core/romberg.h"
#include "tests/core/test_compute.h"

namespace zmt::core {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Integrand evaluations of levels 1 .. level.
std::uint64_t evaluations_up_to(int level) { return std::uint64_t{1} + (std::uint64_t{1} << (level - 1)); }

// An integrand over [0, 1] whose trapezoid sum at level j is sums(j): level
// j >= 2 adds the odd multiples of 2^-(j-1), so each level's new points can
// be given their own value.
std::function<double(double)> with_level_sums(std::function<double(int)> sums) {
  return [sums](double x) {
    if (x == 0.0 || x == 1.0) return sums(1);
    int level = 2;
    while (std::ldexp(x, level - 1) != std::floor(std::ldexp(x, level - 1))) ++level;
    return 2.0 * sums(level) - sums(level - 1);
  };
}

// Runs qromb with a count of its own, keeping what the standard output
// receives meanwhile: it never should receive anything.
class RombergExit : public ::testing::Test {
 protected:
  // The result; `levels` receives the number of levels refined, status_
  // what the integral met.
  double integrate(const std::function<double(double)>& f, core::RombergExit exit, int& levels) {
    const std::uint64_t before = evaluations_.total();
    ::testing::internal::CaptureStdout();
    const Integral integral = qromb(compute_, f, 0.0, 1.0, kMatrixTolerance, exit);
    console_ += ::testing::internal::GetCapturedStdout();
    const double value = integral.value;
    status_ = integral.status;
    const std::uint64_t count = evaluations_.total() - before;
    levels = 0;
    while (evaluations_up_to(levels + 1) <= count) ++levels;
    EXPECT_EQ(count, evaluations_up_to(levels));
    return value;
  }

  NumericStatus status_;
  EvaluationCount evaluations_;
  const ComputeContext compute_{testing::test_compute().pool, evaluations_};
  std::string console_;
};

TEST_F(RombergExit, ConfirmedExitWaitsForTwoSuccessivePassingLevels) {
  // Levels 1-5 agree, level 6 jumps and stays: the estimate passes at level
  // 5, fails while the jump is among the five levels it extrapolates, and
  // passes again from level 10 on.
  const auto f = with_level_sums([](int level) { return level <= 5 ? 1.0 : 1.001; });
  int levels = 0;
  EXPECT_EQ(integrate(f, core::RombergExit::FirstPass, levels), 1.0);
  EXPECT_EQ(levels, 5);
  EXPECT_NEAR(integrate(f, core::RombergExit::ConfirmedPass, levels), 1.001, 1e-14);
  EXPECT_EQ(levels, 11);  // passes at 10 and 11; the pass at level 5 does not count
  // A smooth integrand: the first pass is confirmed on the next level.
  EXPECT_NEAR(integrate([](double x) { return x * x * x; }, core::RombergExit::ConfirmedPass, levels), 0.25, 1e-16);
  EXPECT_EQ(levels, 6);
  EXPECT_TRUE(status_.ok());
  EXPECT_EQ(console_, "");
}

TEST_F(RombergExit, TheConfirmedExitComesBeforeTheRoundingFloor) {
  // Levels 1-15 alternate about 1, levels 16-20 are exactly 1: level 20's
  // correction is 0, the smallest an integral can meet. One new point of
  // level 21 lifts its sum by 2^-45 (every sum here is exact), a correction
  // that passes the tolerance but is infinitely many times the smallest: it
  // confirms the pass of level 20 all the same.
  const auto alternating =
      with_level_sums([](int level) { return level <= 15 ? 1.0 + std::ldexp(level % 2 ? 1.0 : -1.0, -20) : 1.0; });
  const auto f = [alternating](double x) { return x == 0x1p-20 ? 1.0 + 0x1p-25 : alternating(x); };
  int levels = 0;
  EXPECT_EQ(integrate(f, core::RombergExit::FirstPass, levels), 1.0);
  EXPECT_EQ(levels, 20);
  EXPECT_NEAR(integrate(f, core::RombergExit::ConfirmedPass, levels), 1.0, 1e-13);
  EXPECT_EQ(levels, 21);
  EXPECT_TRUE(status_.ok());
}

// Trapezoid sums whose error halves with every level, which the
// extrapolation does not remove: the relative correction falls to about
// 1e-12 by level 18. Level 19's sum is off by `bump` times its error, which
// lifts the relative corrections of levels 19 to 22 above their smallest.
struct FloorCase {
  const char* name;
  double bump;
  int levels;
  double value;
  bool too_many_steps;
};

void PrintTo(const FloorCase& c, std::ostream* out) { *out << c.name; }

class RoundingFloor : public RombergExit, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(RoundingFloor, EndsWhereTheCorrectionRisesThreeHundredfold) {
  const FloorCase& c = GetParam();
  const auto f =
      with_level_sums([bump = c.bump](int level) { return 1.0 + 1e-4 * std::ldexp(level == 19 ? bump : 1.0, -level); });
  int levels = 0;
  EXPECT_NEAR(integrate(f, core::RombergExit::FirstPass, levels), c.value, 1e-13);
  EXPECT_EQ(levels, c.levels);
  if (c.too_many_steps)
    EXPECT_EQ(status_.notices(), std::vector<NumericNotice>{kTooManySteps});
  else
    EXPECT_TRUE(status_.ok());
  EXPECT_EQ(console_, "");
}

INSTANTIATE_TEST_SUITE_P(Bumps, RoundingFloor,
                         ::testing::Values(
                             // About 155 times the smallest at level 20: the integral goes on and
                             // converges at level 23.
                             FloorCase{"RiseBelowTheFactorConvergesLate", 100.0, 23, 1.0000000000071021, false},
                             // About 352 times at level 19, before the rule looks, and 469 at
                             // level 20: it ends there with level 20's estimate.
                             FloorCase{"RiseAboveTheFactorEndsAtLevelTwenty", 300.0, 20, 0.99999997258780748, true}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(RombergExit, AnEstimateThatIsNotFiniteEndsTheIntegralAtOnce) {
  struct Case {
    const char* title;
    std::function<double(double)> f;
    int levels;
  };
  const Case cases[] = {
      {"infinite end point", [](double x) { return x == 0.0 ? kInfinity : x; }, 5},
      {"not a number at level 3", with_level_sums([](int level) { return level == 3 ? kNaN : 1.0; }), 5},
      // sqrt has not converged by level 6; a level-7 abscissa gives -inf.
      {"minus infinity at level 7", [](double x) { return x == 0.015625 ? -kInfinity : std::sqrt(x); }, 7},
  };
  for (const Case& c : cases) {
    for (auto exit : {core::RombergExit::FirstPass, core::RombergExit::ConfirmedPass}) {
      int levels = 0;
      EXPECT_FALSE(std::isfinite(integrate(c.f, exit, levels))) << c.title;
      EXPECT_EQ(levels, c.levels) << c.title;
      EXPECT_EQ(status_.notices(), std::vector<NumericNotice>{kTooManySteps}) << c.title;
      EXPECT_FALSE(status_.stopped()) << c.title;
    }
  }
  EXPECT_EQ(console_, "");
}

TEST_F(RombergExit, NoIntegralRefinesPastLevelThirty) {
  // A step between abscissae at every level: the trapezoid error keeps
  // changing sign and size, so no estimate passes.
  int levels = 0;
  const auto step = [](double x) { return x < 1.0 / 3.0 ? 1.0 : 0.0; };
  const double value = integrate(step, core::RombergExit::FirstPass, levels);
  EXPECT_EQ(levels, kMaxRombergLevels);
  EXPECT_EQ(kMaxRombergLevels, 30);
  EXPECT_NEAR(value, 1.0 / 3.0, 1e-7);  // the latest estimate
  EXPECT_EQ(status_.notices(), std::vector<NumericNotice>{kTooManySteps});
  EXPECT_EQ(console_, "");  // told by the caller, not here
}

}  // namespace
}  // namespace zmt::core
