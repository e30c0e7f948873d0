#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/expansion_file.h"
#include "exchange/job_file.h"
#include "core/free_form_reader.h"
#include "driver/graph_file.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::driver {
using core::FreeFormReader;

namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(ZMT_EXAMPLES_DIR) + "/exponential";

// The program's own exit status; -1 when it did not exit.
int exit_status(const testing::ProgramRun& run) { return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1; }

// Runs ZMT_EXP in the test's directory with no input.
testing::ProgramRun run_exp(const testing::TempDir& dir) { return testing::run_program("ZMT_EXP", dir); }

std::string provisional_report() {
  return " " + std::string(79, '#') + "\r\n " + std::string(44, ' ') + "ERROR" + std::string(30, ' ') + "\r\n " +
         std::string(79, '#') + "\r\n        \r\n       CALCULATION MALFUNCTION: THE FIT COULD NOT BE REACHED OR WAS " +
         "STOPPED.    \r\n";
}

// "ZMT.dat" with every value as typed.
std::string expansion_values(const std::string& r0_min, const std::string& r0_max, const std::string& npower,
                             const std::string& multiplier, const std::string& nterms, const std::string& nsearch,
                             const std::string& niter) {
  return testing::crlf_text(exchange::expansion_records({r0_min, r0_max, npower, multiplier, nterms, nsearch, niter}));
}

std::string expansion_file(const std::string& nterms, const std::string& nsearch, const std::string& niter) {
  return expansion_values("0.5", "10.0", "0", "3.0", nterms, nsearch, niter);
}

// `nfun` as typed; that many functions n = 0, c = 1, a = 1 follow.
std::string exponential_job(const std::string& ndata, const std::string& nfun) {
  using exchange::JobField;
  const std::size_t n = static_cast<std::size_t>(std::max(0, std::atoi(nfun.c_str())));
  return testing::crlf_text(
      exchange::job_records(exchange::kExponentialJob, {{JobField::DataNumber, {ndata}},
                                                        {JobField::FunctionCount, {nfun}},
                                                        {JobField::LastR, {"20.0"}},
                                                        {JobField::Powers, std::vector<std::string>(n, "0")},
                                                        {JobField::Coefficients, std::vector<std::string>(n, "1")},
                                                        {JobField::Exponents, std::vector<std::string>(n, "1")}}));
}

class ProgramRun : public ::testing::Test {
 protected:
  testing::TempDir dir_;
};

TEST_F(ProgramRun, ExampleWritesEveryOutput) {
  fs::copy(kExample + "/Function.dat", dir_.path() / "Function.dat");
  fs::copy(kExample + "/ZMT.dat", dir_.path() / "ZMT.dat");
  const testing::ProgramRun run = run_exp(dir_);
  ASSERT_EQ(run.status, 0);
  for (const char* name : {"RESULTS", "Graph.dat", "GRAPHIC.TXT", "Graph.GNU", "Graph.PLT", "DATA_RES 1", "DATA_RES 8"})
    EXPECT_TRUE(fs::exists(dir_.path() / name)) << name;
  EXPECT_FALSE(fs::exists(dir_.path() / "DATA_RES 9"));
  const std::string report = dir_.read("RESULTS");
  EXPECT_EQ(report.rfind("  ******", 0), 0u);
  EXPECT_NE(report.find(" MULTIPLIER i in (r0-r)^(i\xB7j):\r\n"), std::string::npos);
  EXPECT_EQ(dir_.read("Graph.dat").rfind(" ZMT fit\r\n", 0), 0u);
  EXPECT_NE(run.console.find(" *****  ITERATION:            8   *****\n"), std::string::npos);
  EXPECT_NE(run.console.find(" NORMAL TERMINATION OF ZMT FITTING FUNCTION\n"), std::string::npos);
  EXPECT_EQ(run.errors, "q\n");
  EXPECT_NE(dir_.read("Graph.PLT").find("\r\nset xrange [0:25.0000000000000]\r\n"), std::string::npos);
}

// Iteration 1 scans up to r0 max plus a step, here far past the grid's last
// abscissa 6: the function falls to 0 over one spacing past it, so every
// integral converges and the run ends at once.
TEST_F(ProgramRun, SearchPastTheLastAbscissaEnds) {
  dir_.write("Function.dat",
             testing::crlf_text({"DATA NUMBER:", "301", "EXPONENTIAL FUNCTIONS NUMBER:", "1", "LAST VALUE OF R:", "1.0",
                                 "R POWER:", "0", "EXPONENTIAL FUNCTIONS COEFFICIENTS:", "1",
                                 "EXPONENTIAL FUNCTIONS EXPONENTS:", "1"}));
  dir_.write("ZMT.dat", expansion_file("3", "12", "2"));
  const testing::ProgramRun run = run_exp(dir_);
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(run.console.find("Too many steps in qromb"), std::string::npos) << run.console;
  EXPECT_NE(dir_.read("RESULTS").find("INPUT DATA"), std::string::npos);
  // Every trial of iteration 1, up to 10 + 9.5/11, has a finite fit error.
  const std::vector<std::string> scan = dir_.lines("DATA_RES 1");
  ASSERT_EQ(scan.size(), 6u + 12u + 1u);
  for (std::size_t i = 6; i < 18; ++i) {
    EXPECT_EQ(scan[i].find("NaN"), std::string::npos) << scan[i];
    EXPECT_EQ(scan[i].find("Infinity"), std::string::npos) << scan[i];
  }
}

// A run that cannot go on stops with a message naming the file and the
// problem, a failure status, its provisional report and a graph marked ERROR.
struct FailureCase {
  const char* title;
  std::string job;  // empty: no "Function.dat"
  std::string expansion;
  const char* message;  // part of the console message
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.title; }

class ProgramFailure : public ::testing::TestWithParam<FailureCase> {
 protected:
  testing::TempDir dir_;
};

TEST_P(ProgramFailure, StopsWithProvisionalReport) {
  const FailureCase& c = GetParam();
  if (!c.job.empty()) dir_.write("Function.dat", c.job);
  dir_.write("ZMT.dat", c.expansion);
  dir_.write("Graph.dat", " ZMT fit\r\n");  // an earlier run's graph
  const testing::ProgramRun run = run_exp(dir_);
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.console.find(c.message), std::string::npos) << run.console;
  EXPECT_TRUE(testing::messages_broken_after_blanks(run.raw_console));
  EXPECT_EQ(dir_.read("RESULTS"), provisional_report());
  EXPECT_EQ(dir_.read("Graph.dat"), " ERROR\r\n");
  if (c.job.empty()) {
    EXPECT_FALSE(fs::exists(dir_.path() / "Function.dat"));  // reading never creates a file
  }
  EXPECT_FALSE(fs::exists(dir_.path() / "DATA_RES 1"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramFailure,
    ::testing::Values(FailureCase{"MissingJobFile", "", expansion_file("3", "200", "10"), "file \"Function.dat\""},
                      FailureCase{"RealInIntegerRecord", exponential_job("1.0", "1"), expansion_file("3", "200", "10"),
                                  "bad integer \"1.0\" for DATA NUMBER (unit 1, file \"Function.dat\", record 2)"},
                      FailureCase{"ShortJobFile", "DATA NUMBER:\r\n1001\r\n", expansion_file("3", "200", "10"),
                                  "end of file before EXPONENTIAL FUNCTIONS NUMBER (unit 1, file \"Function.dat\", "
                                  "record 3)"},
                      FailureCase{"TooManyTerms", exponential_job("1001", "1"), expansion_file("11", "200", "10"),
                                  "ZMT TERMS NUMBER (N) = 11 is above the limit of 10"},
                      // With no term the run would end with no coefficient and graph files of NaN.
                      FailureCase{"NoTerms", exponential_job("301", "1"), expansion_file("0", "5", "2"),
                                  "ZMT TERMS NUMBER (N) = 0 is below the lowest value 1"},
                      FailureCase{"TooFewSearchingPoints", exponential_job("1001", "1"), expansion_file("3", "1", "10"),
                                  "SEARCHING POINTS = 1 is below the lowest value 3"},
                      FailureCase{"TooManyPoints", exponential_job("15001", "1"), expansion_file("3", "200", "10"),
                                  "DATA NUMBER = 15001 is above the limit of 15000"},
                      FailureCase{"TooFewPoints", exponential_job("1", "1"), expansion_file("3", "200", "10"),
                                  "DATA NUMBER = 1 is below the lowest value 2"},
                      FailureCase{"TooManyFunctions", exponential_job("1001", "13"), expansion_file("3", "200", "10"),
                                  "FUNCTIONS NUMBER = 13 is above the limit of 12"},
                      FailureCase{"NegativePower",
                                  "DATA NUMBER:\r\n101\r\nN:\r\n1\r\nR:\r\n5.0\r\nP:\r\n-1\r\nC:\r\n1\r\nE:\r\n1\r\n",
                                  expansion_file("3", "200", "10"), "R POWER -1 of function 1 is negative"},
                      FailureCase{"RealBeyondTheDoubleRange",
                                  "DATA NUMBER:\r\n101\r\nN:\r\n1\r\nR:\r\n1E400\r\nP:\r\n0\r\nC:\r\n1\r\nE:\r\n1\r\n",
                                  expansion_file("3", "200", "10"),
                                  "bad real number \"1E400\" for LAST VALUE OF R (unit 1, file \"Function.dat\", "
                                  "record 6)"},
                      FailureCase{"MissingExpansionFile", exponential_job("1001", "1"), "", "file \"ZMT.dat\""}),
    [](const auto& case_info) { return std::string(case_info.param.title); });

// Values too small for single precision are written as zeros. ZMT_EXP flushes
// every grid point before "GRAPHIC.TXT", so the table and "Graph.GNU" both
// show them as zeros: F = exp(-10 r) falls below 1.0E-30 from r = 6.91 on.
TEST_F(ProgramRun, TinyValuesAreZerosInTheTableAndThePlotData) {
  dir_.write("Function.dat", testing::crlf_text({"DATA NUMBER:", "301", "EXPONENTIAL FUNCTIONS NUMBER:", "1",
                                                 "LAST VALUE OF R:", "20.0", "R POWER:", "0",
                                                 "EXPONENTIAL FUNCTIONS COEFFICIENTS:", "1",
                                                 "EXPONENTIAL FUNCTIONS EXPONENTS:", "10"}));
  dir_.write("ZMT.dat", expansion_file("3", "5", "1"));
  ASSERT_EQ(run_exp(dir_).status, 0);
  FreeFormReader table(dir_.read("GRAPHIC.TXT"), 2, "GRAPHIC.TXT");
  table.skip_record();
  const std::vector<std::string> gnu = dir_.lines("Graph.GNU");
  ASSERT_EQ(gnu.size(), 301u);
  for (std::size_t i = 0; i < 301; ++i) {
    double r = 0.0, f = 0.0, fitted = 0.0;
    table.read_items({&r, &f, &fitted});
    ASSERT_TRUE(table.ok()) << i;
    const double gnu_f = std::strtod(gnu[i].c_str() + gnu[i].find("   ") + 3, nullptr);
    if (r > 6.95) {
      EXPECT_EQ(f, 0.0) << r;
      EXPECT_EQ(gnu_f, 0.0) << r;
    } else if (r < 6.85) {
      EXPECT_GT(f, 0.0) << r;
      EXPECT_GT(gnu_f, 0.0) << r;
    }
  }
}

// A multiplier that is not a whole number puts a square-root end point into
// the integrals at every trial centre; the search still ends.
TEST_F(ProgramRun, FractionalMultiplierJobEnds) {
  dir_.write("Function.dat", exponential_job("301", "1"));
  dir_.write("ZMT.dat", expansion_values("4.0", "6.0", "0", "0.5", "3", "4", "10"));
  const testing::ProgramRun run = run_exp(dir_);
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(run.console.find(" NORMAL TERMINATION OF ZMT FITTING FUNCTION\n"), std::string::npos);
  EXPECT_EQ(run.console.find("Too many steps in qromb"), std::string::npos) << run.console;
  EXPECT_TRUE(fs::exists(dir_.path() / "DATA_RES 9"));  // the step 2/3 falls below 1e-8 in iteration 9
  for (const testing::ScanPoint& point : testing::scanned_points(dir_.path() / "DATA_RES 1"))
    EXPECT_TRUE(std::isfinite(point.error) && point.error > 0.0) << point.error;
  EXPECT_NE(dir_.read("RESULTS").find("  r0 (optimal):    4.0"), std::string::npos);
}

// Fits whose integrals are not numbers: each such integral ends at once with
// its pause. With m = 1e-300 every term (r0 - r)^(k*m) is 1, the terms
// cannot be told apart, and the singular matrix gives coefficients and a fit
// error of "NaN" at every centre: each goes to the scan file, the initial
// fit at r0 min stays the best, and the extremum scan reads the errors back
// and finds no extremum; the run then ends as a fit that gave no number.
TEST_F(ProgramRun, NotANumberEverywhereKeepsTheInitialFit) {
  dir_.write("Function.dat", exponential_job("301", "1"));
  dir_.write("ZMT.dat", expansion_values("0.5", "10.0", "0", "1e-300", "3", "5", "1"));
  const testing::ProgramRun run = run_exp(dir_);
  ASSERT_EQ(exit_status(run), 1) << run.console;
  EXPECT_NE(run.console.find("\nsingular matrix in gaussj\n"), std::string::npos);
  EXPECT_NE(run.console.find("\nToo many steps in qromb\n"), std::string::npos);
  EXPECT_NE(run.console.find(" Run-time error: the fit gave no number: FIT ERROR = NaN at r0 (optimal) = "
                             "0.500000000000000 (file \"RESULTS\")"),
            std::string::npos)
      << run.console;
  EXPECT_EQ(run.console.find("NORMAL TERMINATION"), std::string::npos);
  const std::string report = dir_.read("RESULTS");
  EXPECT_NE(report.find("  FIT ERROR:                      NaN\r\n"), std::string::npos) << report;
  for (const testing::ScanPoint& point : testing::scanned_points(dir_.path() / "DATA_RES 1"))
    EXPECT_TRUE(std::isnan(point.error));
  EXPECT_NE(report.find("  r0 (optimal):   0.500000000000000     \r\n"), std::string::npos) << report;
  EXPECT_NE(report.find(" MAXIMUN AND MINIMUM VALUES=            0\r\n"), std::string::npos) << report;
  EXPECT_NE(dir_.read("DATA_RES 1").find("0.12375E+02           NaN\r\n"), std::string::npos);
}

// Jobs whose search ends on a fit that is not a number: every file is
// written as by a finished run, so that the user can look at them, but the
// run ends with the failure in place of the termination line, after the
// time line, and exit status 1.
struct NoNumberCase {
  const char* title;
  std::string expansion;
  const char* message;      // part of the console message
  const char* report_line;  // the value the message names, as "RESULTS" shows it
  std::int32_t scans;       // scan files written
};

void PrintTo(const NoNumberCase& c, std::ostream* out) { *out << c.title; }

class FitWithoutNumber : public ::testing::TestWithParam<NoNumberCase> {
 protected:
  testing::TempDir dir_;
};

TEST_P(FitWithoutNumber, WritesEveryFileAndFails) {
  const NoNumberCase& c = GetParam();
  dir_.write("Function.dat", exponential_job("301", "1"));
  dir_.write("ZMT.dat", c.expansion);
  dir_.write("Graph.dat", " ZMT fit\r\n");  // an earlier run's graph
  const testing::ProgramRun run = run_exp(dir_);
  EXPECT_EQ(exit_status(run), 1) << run.console;
  EXPECT_EQ(run.errors, "q\n");
  EXPECT_EQ(run.console.find("NORMAL TERMINATION"), std::string::npos) << run.console;
  const std::string failure = " Run-time error: the fit gave no number: ";
  const std::size_t time_line = run.console.rfind("\n Time = ");
  ASSERT_NE(time_line, std::string::npos) << run.console;
  const std::size_t message = run.console.find(" s\n \n" + failure, time_line);
  EXPECT_NE(message, std::string::npos) << run.console;
  EXPECT_NE(run.console.find(c.message, message), std::string::npos) << run.console;
  EXPECT_TRUE(testing::messages_broken_after_blanks(run.raw_console));
  EXPECT_EQ(run.console.substr(run.console.size() - 1), "\n");

  const std::string report = dir_.read("RESULTS");
  EXPECT_FALSE(testing::is_provisional_report(report));
  EXPECT_NE(report.find(c.report_line), std::string::npos) << report;
  EXPECT_NE(report.find(" MAXIMUN AND MINIMUM VALUES="), std::string::npos) << report;
  const std::vector<std::string> graph = dir_.lines("Graph.dat");
  ASSERT_EQ(graph.size(), 3u + 2u * (3u + 301u) + 1u);
  EXPECT_EQ(graph.front(), " ZMT fit");
  EXPECT_EQ(graph.back(), " fiN");
  EXPECT_EQ(dir_.lines("GRAPHIC.TXT").size(), 1u + 301u);
  EXPECT_EQ(dir_.lines("Graph.GNU").size(), 301u);
  EXPECT_EQ(dir_.lines("Graph.PLT").size(), 7u);
  for (std::int32_t d = 1; d <= c.scans; ++d)
    EXPECT_EQ(dir_.lines(scan_file_name(d)).back(), " fiN") << scan_file_name(d);
  EXPECT_FALSE(fs::exists(dir_.path() / scan_file_name(c.scans + 1)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitWithoutNumber,
    ::testing::Values(
        // The terms cannot be told apart: every solve meets a singular
        // matrix and leaves every coefficient, and every fit error, NaN.
        NoNumberCase{"MultiplierNearZero", expansion_values("0.5", "10.0", "0", "1e-300", "3", "3", "1"),
                     "FIT ERROR = NaN at r0 (optimal) = 0.500000000000000 (file \"RESULTS\"); usually the terms "
                     "cannot be told apart",
                     "  FIT ERROR:                      NaN\r\n", 1},
        // The search runs out to r0 = 5e99, 109 iterations, where the raw
        // coefficient is 0 and its norm r0^9 is infinite.
        NoNumberCase{"CentreFarBeyondTheFunction", expansion_values("0.5", "1e100", "0", "0.001", "1", "3", "200"),
                     "FIT COEFFICIENTS (NORM) of term 1 = NaN at r0 (optimal) = 5.000000000000000E+099 (file "
                     "\"RESULTS\"); usually r0 lies so far beyond the tabulated function",
                     " FIT COEFFICIENTS (NORM):\r\n                     NaN\r\n", 109}),
    [](const auto& case_info) { return std::string(case_info.param.title); });

// The value after a label of the report, read as one real.
double report_value(const std::string& report, const std::string& label) {
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return std::nan("");
  FreeFormReader reader(report.substr(at + label.size()), 2, "RESULTS");
  double value = std::nan("");
  reader.read(value);
  return value;
}

// A search from r0 = 0: the initial fit's all-zero matrix makes its error
// not a number, and the first trial whose error is a number takes over. The
// job is the Gaussian window's design values with the interval 0.0 to 10.0.
TEST_F(ProgramRun, SearchFromZeroTakesTheFirstErrorThatIsANumber) {
  dir_.write("Function.dat", testing::crlf_text(exchange::job_records(exchange::kGaussianJob,
                                                                      {{exchange::JobField::DataNumber, {"1001"}},
                                                                       {exchange::JobField::FunctionCount, {"1"}},
                                                                       {exchange::JobField::LastR, {"20.0"}},
                                                                       {exchange::JobField::Powers, {"0"}},
                                                                       {exchange::JobField::Coefficients, {"1"}},
                                                                       {exchange::JobField::Exponents, {"1"}}})));
  dir_.write("ZMT.dat", expansion_values("0.0", "10.0", "0", "3.0", "3", "200", "10"));
  const testing::ProgramRun run = testing::run_program("ZMT_GAUSS", dir_);
  ASSERT_EQ(run.status, 0) << run.console;
  const std::string report = dir_.read("RESULTS");
  const double r0_opt = report_value(report, "r0 (optimal):");
  const double fit_error = report_value(report, "FIT ERROR:");
  EXPECT_GT(r0_opt, 0.0) << report;
  EXPECT_TRUE(std::isfinite(fit_error)) << report;

  // The best trial of the first scan, and the extrema the report lists are
  // the scan's own: each a trial below (or above) both neighbours.
  const std::vector<testing::ScanPoint> scan = testing::scanned_points(dir_.path() / "DATA_RES 1");
  ASSERT_EQ(scan.size(), 200u);
  const auto best =
      std::min_element(scan.begin(), scan.end(), [](const auto& x, const auto& y) { return x.error < y.error; });
  EXPECT_LE(fit_error, best->error * (1.0 + 1e-4));  // the scan file holds five digits
  EXPECT_NEAR(r0_opt, best->r0, 10.0 / 199.0);
  std::vector<double> minima;
  for (std::size_t j = 1; j + 1 < scan.size(); ++j)
    if (scan[j].error < scan[j - 1].error && scan[j].error < scan[j + 1].error) minima.push_back(scan[j].r0);
  ASSERT_FALSE(minima.empty());
  EXPECT_NE(std::find_if(minima.begin(), minima.end(), [&](double r0) { return std::fabs(r0 - best->r0) < 1e-9; }),
            minima.end());
  std::vector<double> listed;
  for (std::size_t at = report.find("THERE ARE A MINIMUM NEAR OF:"); at != std::string::npos;
       at = report.find("THERE ARE A MINIMUM NEAR OF:", at + 1))
    listed.push_back(report_value(report.substr(at), "THERE ARE A MINIMUM NEAR OF:"));
  ASSERT_EQ(listed.size(), minima.size()) << report;
  for (std::size_t k = 0; k < minima.size(); ++k) EXPECT_NEAR(listed[k], minima[k], 1e-3) << k;
}

}  // namespace
}  // namespace zmt::driver
