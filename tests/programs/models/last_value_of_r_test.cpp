// Jobs whose LAST VALUE OF R is not above 0 but whose function still reaches
// beyond r = 0: ZMT_EXP tabulates F on the whole grid from 0 to
// LAST VALUE OF R + 5, and ZMT_TEXP with a negative delta runs F on to
// LAST VALUE OF R - delta. Each runs to its final report without a pause.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/free_form_reader.h"
#include "core/numeric_status.h"
#include "exchange/expansion_file.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::models {
namespace {

using testing::ProgramRun;
using testing::run_program;
using testing::TempDir;

// One function e^(-r) on ndata points; ZMT_TEXP's job has DELTA VALUE and
// BOX TYPE after LAST VALUE OF R.
std::vector<std::string> exponential_job(const std::string& r_last, const std::string& ndata = "201") {
  return {"DATA NUMBER:",
          ndata,
          "EXPONENTIAL FUNCTIONS NUMBER:",
          "1",
          "LAST VALUE OF R:",
          r_last,
          "R POWER:",
          "0",
          "EXPONENTIAL FUNCTIONS COEFFICIENTS:",
          "1",
          "EXPONENTIAL FUNCTIONS EXPONENTS:",
          "1"};
}

std::vector<std::string> trimmed_job(const std::string& r_last, const std::string& delta, const std::string& ndata,
                                     const std::string& box_type) {
  std::vector<std::string> job = exponential_job(r_last, ndata);
  job.insert(job.begin() + 6, {"DELTA VALUE:", delta, "BOX TYPE:", box_type});
  return job;
}

// The value on a report line after its label.
double report_value(const std::string& report, const std::string& label) {
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return std::nan("");
  core::FreeFormReader reader(report.substr(at + label.size()), 2, "RESULTS");
  double value = std::nan("");
  reader.read(value);
  return value;
}

// The report of a run of `program` on `job`, with r0 from 0.5 to 2.5, n = 0,
// m = 3.0, N = 2, 10 points and 2 iterations; it must end normally and
// without a pause.
std::string report_of_run(const std::string& program, const std::vector<std::string>& job) {
  TempDir dir;
  dir.write_records("Function.dat", job);
  dir.write_records("ZMT.dat", exchange::expansion_records({"0.5", "2.5", "0", "3.0", "2", "10", "2"}));
  const ProgramRun run = run_program(program, dir);
  EXPECT_EQ(run.status, 0) << run.console;
  for (const core::NumericNotice& pause :
       {core::kTooManySteps, core::kSingularMatrix, core::kBadSplineAbscissae, core::kZeroDerivativeStep})
    EXPECT_EQ(run.console.find(pause.message), std::string::npos) << run.console;
  return dir.read("RESULTS");
}

TEST(ExponentialLastValueOfR, ZeroFitsTheWholeGrid) {
  const std::string report = report_of_run("ZMT_EXP", exponential_job("0"));
  EXPECT_NE(report.find("  FIT ERROR:   5.916950408237035E-002\r\n  r0 (optimal):    2.81111111111111     \r\n"),
            std::string::npos)
      << report;
}

TEST(ExponentialLastValueOfR, NegativeAboveMinus5FitsTheWholeGrid) {
  const std::string report = report_of_run("ZMT_EXP", exponential_job("-2"));
  EXPECT_NEAR(report_value(report, "FIT ERROR:"), 4.437e-2, 5e-6) << report;
}

// A negative delta runs e^(-r) on to -1 - (-3) = 2 and cuts it there: the
// fit is that of a hard cut at 2 on a grid of the same step 0.02, whose
// integrals sample another range.
TEST(TrimmedLastValueOfR, NegativeDeltaRunsTheFunctionOnBeyondZero) {
  const std::string report = report_of_run("ZMT_TEXP", trimmed_job("-1", "-3", "201", "1"));
  const std::string hard_cut = report_of_run("ZMT_TEXP", trimmed_job("2", "0", "351", "0"));
  const double error = report_value(report, "FIT ERROR:");
  EXPECT_NEAR(error, report_value(hard_cut, "FIT ERROR:"), 1e-6 * error) << report << hard_cut;
  EXPECT_EQ(report_value(report, "r0 (optimal):"), report_value(hard_cut, "r0 (optimal):"));
}

}  // namespace
}  // namespace zmt::models
