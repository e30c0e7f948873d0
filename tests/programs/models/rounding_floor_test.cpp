// Romberg integrals of harmonic-oscillator jobs that refine down to their
// rounding floor: past it the relative correction grows with every level, and
// the integral ends where it rises more than 300 times above its smallest.
// One whose part above r0 returns late by the confirmed exit keeps its level
// and its value.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/evaluation_count.h"
#include "core/least_squares.h"
#include "exchange/job_file.h"
#include "models/harmonic_oscillator_model.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::models {
using core::Integral;
using core::kTooManySteps;
using core::ModelGrid;
using core::NumericNotice;
using exchange::JobField;

namespace {

// Integrand evaluations of a Romberg integral that refines levels 1 .. level.
std::uint64_t evaluations_up_to(int level) { return std::uint64_t{1} + (std::uint64_t{1} << (level - 1)); }

// Two wave functions, n = 0 and 1, with a reduced Planck constant of 1.
struct Waves {
  const char* ndata;
  const char* r_last;
  std::array<const char*, 2> coefficients;
  std::array<const char*, 2> force_constants;
  std::array<const char*, 2> masses;
};

std::vector<std::string> texts(const std::array<const char*, 2>& values) { return {values[0], values[1]}; }

ModelGrid harmonic_grid(const Waves& waves) {
  HarmonicOscillatorModel model;
  testing::read_job(
      model, exchange::job_records(exchange::kHarmonicJob, {{JobField::DataNumber, {waves.ndata}},
                                                            {JobField::FunctionCount, {"2"}},
                                                            {JobField::LastR, {waves.r_last}},
                                                            {JobField::PlanckConstant, {"1"}},
                                                            {JobField::Coefficients, texts(waves.coefficients)},
                                                            {JobField::ForceConstants, texts(waves.force_constants)},
                                                            {JobField::Masses, texts(waves.masses)},
                                                            {JobField::QuantumNumbers, {"0", "1"}}}));
  model.check_limits();
  return model.tabulate_model().grid;
}

// A projection integral, from the grid's first abscissa to r0, at a trial
// centre where its relative correction bottoms out near the tolerance and
// then grows; `levels` and `value` are where the rule ends it.
struct FloorCase {
  const char* name;
  Waves waves;
  double multiplier;
  double r0;
  std::int32_t npower;
  std::int32_t term;
  int levels;
  double value;
};

void PrintTo(const FloorCase& c, std::ostream* out) { *out << c.name; }

class RoundingFloor : public ::testing::TestWithParam<FloorCase> {};

TEST_P(RoundingFloor, ProjectionEndsAtTheRisingLevelWithThePause) {
  const FloorCase& c = GetParam();
  const ModelGrid grid = harmonic_grid(c.waves);
  const testing::TestRun run{std::filesystem::path()};
  const Integral projection =
      core::projection_integral(run.context().compute, grid.r[0], c.r0, grid, c.multiplier, c.r0, c.npower, c.term);
  EXPECT_EQ(run.evaluations(), evaluations_up_to(c.levels));
  EXPECT_DOUBLE_EQ(projection.value, c.value);  // that level's estimate
  EXPECT_EQ(projection.status.notices(), std::vector<NumericNotice>{kTooManySteps});
}

INSTANTIATE_TEST_SUITE_P(HarmonicJobs, RoundingFloor,
                         ::testing::Values(
                             // A trial centre of the bench job `harmonic_rounding_floor`.
                             FloorCase{"BenchJobTermFour",
                                       {"2001", "7.0", {"1.5", "-0.9"}, {"3.0", "2.1"}, {"2.0", "1.9"}},
                                       1.0,
                                       2.8484848484848424,
                                       0,
                                       4,
                                       20,
                                       0.00026279603916570582},
                             FloorCase{"CoarseGridTermOne",
                                       {"501", "9.0", {"-0.9", "0.8"}, {"2.4", "3.8"}, {"2.3", "4.7"}},
                                       2.0,
                                       3.0734693877551003,
                                       1,
                                       1,
                                       22,
                                       4.0579518477898221e-05},
                             FloorCase{"CubicTermThree",
                                       {"2001", "9.0", {"1.3", "-1.3"}, {"1.3", "3.5"}, {"0.9", "4.7"}},
                                       3.0,
                                       2.9959183673469405,
                                       2,
                                       3,
                                       23,
                                       0.039288825269127081}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ConfirmedExit, FractionalFitErrorKeepsItsLevelsAndValue) {
  // m = 0.5: the part below r0 is substituted and returns at level 12; the
  // part above r0 returns by the confirmed exit at level 21, after the rule
  // has looked at level 20.
  const ModelGrid grid = harmonic_grid({"2001", "5.0", {"1.0", "-0.9"}, {"3.3", "1.3"}, {"0.8", "2.5"}});
  const double coefficients[] = {-0.037971105604215169, 0.22516417977961867, -0.44052864703283556, 0.34778317138987835,
                                 -0.095462243602792582};
  const testing::TestRun run{std::filesystem::path()};
  const Integral error = core::fit_error(run.context().compute, grid.r.front(), grid.r.back(), grid, 0.5,
                                         4.947987111681651, 1, 5, coefficients);
  EXPECT_EQ(run.evaluations(), evaluations_up_to(12) + evaluations_up_to(21));
  EXPECT_DOUBLE_EQ(error.value, 0.012964408452209456);
  EXPECT_TRUE(error.status.ok());
}

}  // namespace
}  // namespace zmt::models
