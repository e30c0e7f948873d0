// When a Romberg integral returns: the two exits, an estimate that is not
// finite, and the last level; and what it hands back of its trouble.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <sstream>
#include <vector>

#include "core/evaluation_count.h"
#include "core/least_squares.h"
#include "core/romberg.h"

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

// Runs qromb with no console input, keeping what it writes: it never should.
class RombergExit : public ::testing::Test {
 protected:
  RombergExit() : saved_in_(std::cin.rdbuf(no_input_.rdbuf())), saved_out_(std::cout.rdbuf(console_.rdbuf())) {}
  ~RombergExit() override {
    std::cin.rdbuf(saved_in_);
    std::cin.clear();
    std::cout.rdbuf(saved_out_);
  }

  // The result; `levels` receives the number of levels refined, status_
  // what the integral met.
  double integrate(const std::function<double(double)>& f, core::RombergExit exit, int& levels) {
    const std::uint64_t before = integrand_evaluations();
    const Integral integral = qromb(f, 0.0, 1.0, kMatrixTolerance, exit);
    const double value = integral.value;
    status_ = integral.status;
    const std::uint64_t count = integrand_evaluations() - before;
    levels = 0;
    while (evaluations_up_to(levels + 1) <= count) ++levels;
    EXPECT_EQ(count, evaluations_up_to(levels));
    return value;
  }

  NumericStatus status_;
  std::istringstream no_input_;
  std::ostringstream console_;
  std::streambuf* saved_in_;
  std::streambuf* saved_out_;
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
  EXPECT_EQ(console_.str(), "");
}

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
  EXPECT_EQ(console_.str(), "");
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
  EXPECT_EQ(console_.str(), "");  // told by the caller, not here
}

}  // namespace
}  // namespace zmt::core
