// Jobs at the edges of what the programs refuse: a job runs unless its
// result cannot be a number or is known to be wrong, and then gives what its
// arithmetic gives, the end checks judging the result.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/expansion_file.h"
#include "exchange/job_file.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::driver {
namespace {

namespace fs = std::filesystem;
using exchange::JobField;

const std::string kExamples = std::string(ZMT_EXAMPLES_DIR);

int exit_status(const testing::ProgramRun& run) { return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1; }

// The text after `label` in "RESULTS", up to the end of its line.
std::string report_text(const std::string& report, const std::string& label) {
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return "";
  const std::size_t start = report.find_first_not_of(' ', at + label.size());
  return report.substr(start, report.find_first_of(" \r", start) - start);
}

// An example's "Function.dat" with its coefficients replaced.
void write_example_job(const testing::TempDir& dir, const std::string& example, const std::string& coefficient) {
  std::string text = testing::read_file(kExamples + "/" + example + "/Function.dat");
  const std::string label = "COEFFICIENTS:\r\n";
  const std::size_t value = text.find(label) + label.size();
  text.replace(value, text.find("\r\n", value) - value, coefficient);
  dir.write("Function.dat", text);
}

std::string expansion(const std::vector<std::string>& v) {
  return testing::crlf_text(exchange::expansion_records({v[0], v[1], v[2], v[3], v[4], v[5], v[6]}));
}

// Jobs whose trials at far centres overflow the normal matrix's scale
// r0^((k+l) m + 2n + 3), and jobs of a large F: each runs to its end.
struct FigureCase {
  const char* title;
  const char* coefficient;
  std::vector<std::string> expansion;  // r0 min, r0 max, n, m, N, points, iterations
  const char* fit_error;
  const char* r0_opt;
  bool pauses;  // whether an integral of some trial gave no number
};

void PrintTo(const FigureCase& c, std::ostream* out) { *out << c.title; }

class LiteralFigures : public ::testing::TestWithParam<FigureCase> {
 protected:
  testing::TempDir dir_;
};

TEST_P(LiteralFigures, RunToTheirEnd) {
  const FigureCase& c = GetParam();
  write_example_job(dir_, "exponential", c.coefficient);
  dir_.write("ZMT.dat", expansion(c.expansion));
  const testing::ProgramRun run = testing::run_program("ZMT_EXP", dir_);
  ASSERT_EQ(exit_status(run), 0) << run.console;
  EXPECT_NE(run.console.find(" NORMAL TERMINATION OF ZMT FITTING FUNCTION\n"), std::string::npos) << run.console;
  EXPECT_EQ(run.console.find("Too many steps in qromb") != std::string::npos, c.pauses) << run.console;
  const std::string report = dir_.read("RESULTS");
  EXPECT_EQ(report_text(report, "FIT ERROR:"), c.fit_error) << report;
  EXPECT_EQ(report_text(report, "r0 (optimal):"), c.r0_opt) << report;
  if (c.pauses) return;
  for (const auto& entry : fs::directory_iterator(dir_.path())) {
    if (entry.path().filename().string().rfind("DATA_RES", 0) != 0) continue;
    for (const testing::ScanPoint& point : testing::scanned_points(entry.path()))
      EXPECT_TRUE(std::isfinite(point.error)) << entry.path() << " at " << point.r0;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, LiteralFigures,
    ::testing::Values(
        // The last trial, 81.6, has r0^163 infinite: its largest term drops out.
        FigureCase{"ScaleOverflowsAtTheLastTrial", "1", {"0.5", "80.0", "0", "8.0", "10", "50", "3"},
                   "6.659512122512951E-020", "54.8195918367347", false},
        FigureCase{"ScaleOverflowsFromR0Of1020", "1", {"0.5", "1000", "0", "5.0", "10", "50", "3"},
                   "1.490287556418708E-019", "30.4850000000000", false},
        FigureCase{"ScaleOverflowsAtFarTrials", "1", {"0.5", "1e15", "0", "3.0", "3", "50", "3"},
                   "0.240303975358045", "0.500000000000000", false},
        // Four times the fit error of the job with 2e150, and its r0.
        FigureCase{"LargeFunction", "4e150", {"0.5", "10.0", "0", "3.0", "3", "10", "1"},
                   "5.020694562209270E+296", "8.94444444444444", false},
        // Some trials' sums overflow and pause; the best trial is a number.
        FigureCase{"LargerFunction", "1e153", {"0.5", "10.0", "0", "3.0", "3", "10", "1"},
                   "3.137934101380795E+301", "8.94444444444444", true}),
    [](const auto& case_info) { return std::string(case_info.param.title); });

// A function too large for every trial's fit error, or a search whose every
// trial but the first is far beyond the function: the run writes its files
// and ends with the fit that gave no number.
struct NoNumberCase {
  const char* title;
  const char* program;
  std::vector<std::string> job;  // FunctionCount .. Exponents of one function
  std::vector<std::string> expansion;
  const char* message;
};

void PrintTo(const NoNumberCase& c, std::ostream* out) { *out << c.title; }

class LiteralNoNumber : public ::testing::TestWithParam<NoNumberCase> {
 protected:
  testing::TempDir dir_;
};

TEST_P(LiteralNoNumber, EndWithTheFitThatGaveNoNumber) {
  const NoNumberCase& c = GetParam();
  const exchange::JobLayout layout =
      std::string(c.program) == "ZMT_GAUSS" ? exchange::kGaussianJob : exchange::kExponentialJob;
  dir_.write("Function.dat", testing::crlf_text(exchange::job_records(
                                 layout, {{JobField::DataNumber, {"101"}},
                                          {JobField::FunctionCount, {"1"}},
                                          {JobField::LastR, {"20.0"}},
                                          {JobField::Powers, {"0"}},
                                          {JobField::Coefficients, {c.job[0]}},
                                          {JobField::Exponents, {c.job[1]}}})));
  dir_.write("ZMT.dat", expansion(c.expansion));
  const testing::ProgramRun run = testing::run_program(c.program, dir_);
  EXPECT_EQ(exit_status(run), 1) << run.console;
  EXPECT_EQ(run.console.find("Input refused"), std::string::npos) << run.console;
  EXPECT_NE(run.console.find(std::string(" Run-time error: the fit gave no number: ") + c.message),
            std::string::npos)
      << run.console;
  EXPECT_FALSE(testing::is_provisional_report(dir_.read("RESULTS")));
  EXPECT_TRUE(dir_.exists("DATA_RES 1"));
}

const std::vector<std::string> kShortSearch = {"0.5", "10.0", "0", "3.0", "3", "12", "2"};

INSTANTIATE_TEST_SUITE_P(
    Jobs, LiteralNoNumber,
    ::testing::Values(
        NoNumberCase{"SquareOfFInfinite", "ZMT_GAUSS", {"1e300", "1"}, kShortSearch, "FIT ERROR = NaN"},
        NoNumberCase{"LargestCoefficient", "ZMT_EXP", {"1e308", "1"}, kShortSearch, "FIT ERROR = NaN"},
        NoNumberCase{"SumsOverflow", "ZMT_EXP", {"1e152", "0.01"}, kShortSearch, "FIT ERROR = Infinity"},
        // The step 1.8e308 / 199 is finite: every trial but the first is
        // far beyond the function, or not a number.
        NoNumberCase{"WidestFiniteStep",
                     "ZMT_EXP",
                     {"1", "1"},
                     {"-1e308", "7.9e307", "0", "3.0", "3", "200", "3"},
                     "FIT COEFFICIENTS (RAW) of term 1 = NaN at r0 (optimal) = -1.000000000000000E+308"}),
    [](const auto& case_info) { return std::string(case_info.param.title); });

// F = (1 - r)^3 below r = 1 and 0 from there, with its exact derivatives:
// the trial at r0 = 1 fits it exactly with one term, and the fit error's
// integral saw F where it is not 0. The run ends normally.
TEST(ExactFit, EndsNormallyWithFitError0) {
  testing::TempDir dir;
  std::string table = "201\n";
  for (int i = 0; i <= 200; ++i) {
    const double r = i / 100.0;
    const double d = r < 1.0 ? 1.0 - r : 0.0;
    char row[128];
    std::snprintf(row, sizeof row, "%.17g %.17g %.17g %.17g\n", r, d * d * d, -3.0 * d * d, 6.0 * d);
    table += row;
  }
  dir.write("cube.dat", table);
  dir.write("Function.dat", testing::crlf_text({"        ", "cube.dat"}));
  dir.write("ZMT.dat", expansion({"0.5", "1.5", "0", "3", "1", "3", "10"}));
  const testing::ProgramRun run = testing::run_program("ZMT_FDP", dir);
  ASSERT_EQ(exit_status(run), 0) << run.console;
  EXPECT_NE(run.console.find(" NORMAL TERMINATION OF FITTING ZMT FUNCTION\n"), std::string::npos) << run.console;
  const std::string report = dir.read("RESULTS");
  EXPECT_EQ(report_text(report, "FIT ERROR:"), "0.000000000000000E+000") << report;
  EXPECT_EQ(report_text(report, "r0 (optimal):"), "1.00000000000000") << report;
  EXPECT_EQ(report_text(report, "FIT COEFFICIENTS (RAW):\r\n"), "1.00000000000000") << report;
}

// A function so small that the fit error's integrand would reach the flush
// to zero is refused, naming its largest r^2 F^2; one just above the bound
// keeps the unscaled job's r0 (optimal). 2^-414 scales F exactly.
TEST(SmallFunction, RefusedBelowTheBoundKeepsItsOptimumAbove) {
  testing::TempDir unscaled;
  testing::TempDir above;
  testing::TempDir below;
  for (const auto& [dir, coefficient] : {std::pair{&unscaled, "1"}, std::pair{&above, "2.3636425261531484e-125"},
                                         std::pair{&below, "1e-149"}}) {
    write_example_job(*dir, "gaussian", coefficient);
    fs::copy(kExamples + "/gaussian/ZMT.dat", dir->path() / "ZMT.dat");
  }
  const testing::ProgramRun refused = testing::run_program("ZMT_GAUSS", below);
  EXPECT_EQ(exit_status(refused), 1);
  EXPECT_NE(refused.console.find(" Input refused: the tabulated F(r) is so small that its largest r^2 F(r)^2 = "
                                 "1.839024384371858E-299 (at r = 0.700000000000000) is below 1.000000000000000E-250"),
            std::string::npos)
      << refused.console;
  EXPECT_NE(refused.console.find("the fit is linear in F"), std::string::npos) << refused.console;
  EXPECT_TRUE(testing::is_provisional_report(below.read("RESULTS")));

  const testing::ProgramRun reference = testing::run_program("ZMT_GAUSS", unscaled);
  const testing::ProgramRun scaled = testing::run_program("ZMT_GAUSS", above);
  ASSERT_EQ(exit_status(reference), 0) << reference.console;
  ASSERT_EQ(exit_status(scaled), 0) << scaled.console;
  const std::string r0_opt = report_text(unscaled.read("RESULTS"), "r0 (optimal):");
  EXPECT_EQ(r0_opt, "3.44647258592968");
  EXPECT_EQ(report_text(above.read("RESULTS"), "r0 (optimal):"), r0_opt);
}

}  // namespace
}  // namespace zmt::driver
