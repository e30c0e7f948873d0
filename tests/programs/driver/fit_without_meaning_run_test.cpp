#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/graph_file.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::driver {
namespace {

namespace fs = std::filesystem;

// The record after `label` in a file of the job becomes `value`.
struct Change {
  const char* file;
  const char* label;
  const char* value;
};

// The examples' search, cut to one iteration of five trials: none of them
// does better than the fit the run ends on.
const Change kShortSearch[] = {{"ZMT.dat", "Searching points:", "5"}, {"ZMT.dat", "Iterations number (niter):", "1"}};

void change_record(const testing::TempDir& dir, const Change& change) {
  std::string text = dir.read(change.file);
  const std::string label = std::string(change.label) + "\r\n";
  const std::size_t at = text.find(label);
  ASSERT_NE(at, std::string::npos) << change.label;
  const std::size_t value = at + label.size();
  text.replace(value, text.find("\r\n", value) - value, change.value);
  dir.write(change.file, text);
}

// The example's point table, F(r) = (1 + r) exp(-r), on 11 rows from r = 0
// to 1e-5: F is about 1 there and 0 beyond, where r0 is searched.
std::string narrow_point_table() {
  std::string text = "11 rows: r, F(r) = (1 + r) exp(-r), dF/dr, d2F/dr2\r\n";
  for (int i = 0; i <= 10; ++i) {
    const double r = i * 1e-6;
    char row[128];
    std::snprintf(row, sizeof row, "%.15E %.15E %.15E %.15E\r\n", r, (1.0 + r) * std::exp(-r), -r * std::exp(-r),
                  (r - 1.0) * std::exp(-r));
    text += row;
  }
  return text;
}

// Jobs whose fit gives numbers but nothing to look at: the integrals sample
// the function only where it is 0, so that every coefficient is 0 and the
// curves divided by their sum are NaN, or the fit error is exactly 0. Every
// file is written as by a finished run, so that the user can look at them,
// but the run ends with the failure in place of the termination line, after
// the time line, and exit status 1.
struct MeaninglessJob {
  const char* title;
  const char* program;
  const char* example;
  std::vector<Change> changes;
  std::string message;  // after " Run-time error: "
  std::size_t points;   // of the graph files
  std::size_t series;   // of "Graph.dat"
  std::int32_t scans;   // scan files written
  bool nan_curves;      // "NaN" in "GRAPHIC.TXT", "Graph.dat" and "Graph.GNU"
};

void PrintTo(const MeaninglessJob& c, std::ostream* out) { *out << c.title; }

class FitWithoutMeaning : public ::testing::TestWithParam<MeaninglessJob> {
 protected:
  testing::TempDir dir_;
};

std::vector<Change> with_short_search(std::vector<Change> changes) {
  changes.insert(changes.end(), std::begin(kShortSearch), std::end(kShortSearch));
  return changes;
}

// The message when every coefficient is 0 at `r0`.
std::string nothing_fitted(const std::string& r0) {
  return "a plotted value is not a finite number: S(r) / sum of S(r) = NaN at r = 0.000000000000000E+000 (file "
         "\"GRAPHIC.TXT\", also \"Graph.dat\" and \"Graph.GNU\"); its divisor, the sum of S(r) over the grid "
         "points, is 0.000000000000000E+000: every coefficient is 0 at r0 (optimal) = " +
         r0 +
         ", the integrals having seen F(r) only where it is 0 (a function much narrower than its grid, or tabulated "
         "only below the searched r0)";
}

TEST_P(FitWithoutMeaning, WritesEveryFileAndFails) {
  const MeaninglessJob& c = GetParam();
  fs::copy(std::string(ZMT_EXAMPLES_DIR) + "/" + c.example, dir_.path(), fs::copy_options::recursive);
  for (const Change& change : c.changes) change_record(dir_, change);
  // ZMT_FDP's job is the example's with its point table cut short.
  if (std::string(c.program) == "ZMT_FDP") dir_.write("tables/smooth_function.dat", narrow_point_table());
  dir_.write("Graph.dat", " ZMT fit\r\n");  // an earlier run's graph

  const testing::ProgramRun run = testing::run_program(c.program, dir_);
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status << run.console;
  EXPECT_EQ(run.errors, "q\n");
  EXPECT_EQ(run.console.find("NORMAL TERMINATION"), std::string::npos) << run.console;
  const std::size_t time_line = run.console.rfind("\n Time = ");
  ASSERT_NE(time_line, std::string::npos) << run.console;
  EXPECT_EQ(run.console.substr(run.console.find(" s\n \n", time_line) + 5),
            " Run-time error: " + c.message + "\n")
      << run.console;

  const std::string report = dir_.read("RESULTS");
  EXPECT_FALSE(testing::is_provisional_report(report));
  EXPECT_NE(report.find(" MAXIMUN AND MINIMUM VALUES="), std::string::npos) << report;
  const std::vector<std::string> graph = dir_.lines("Graph.dat");
  ASSERT_EQ(graph.size(), 3u + c.series * (3u + c.points) + 1u);
  EXPECT_EQ(graph.front(), " ZMT fit");
  EXPECT_EQ(graph.back(), " fiN");
  EXPECT_EQ(dir_.lines("GRAPHIC.TXT").size(), 1u + c.points);
  EXPECT_EQ(dir_.lines("Graph.GNU").size(), c.points);
  EXPECT_EQ(dir_.lines("Graph.PLT").size(), 7u);
  for (std::int32_t d = 1; d <= c.scans; ++d)
    EXPECT_EQ(dir_.lines(scan_file_name(d)).back(), " fiN") << scan_file_name(d);
  EXPECT_FALSE(fs::exists(dir_.path() / scan_file_name(c.scans + 1)));
  for (const char* name : {"GRAPHIC.TXT", "Graph.dat", "Graph.GNU"})
    EXPECT_EQ(dir_.read(name).find("NaN") != std::string::npos, c.nan_curves) << name;
  EXPECT_EQ(dir_.read("Graph.PLT").find("NaN"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, FitWithoutMeaning,
    ::testing::Values(
        MeaninglessJob{"GaussianEndingAtOneTenth", "ZMT_GAUSS", "gaussian",
                       with_short_search({{"Function.dat", "LAST VALUE OF R:", "0.1"}}),
                       nothing_fitted("2.87500000000000"), 1001, 2, 1, true},
        MeaninglessJob{"HarmonicEndingAtOneTenth", "ZMT_HARM", "harmonic",
                       with_short_search({{"Function.dat", "LAST VALUE OF R:", "0.1"}}),
                       nothing_fitted("2.87500000000000"), 1001, 3, 1, true},
        MeaninglessJob{"TrimmedExponentialEndingAtOneTenth", "ZMT_TEXP", "trimmed_exponential",
                       with_short_search({{"Function.dat", "LAST VALUE OF R:", "0.1"}}),
                       nothing_fitted("1.87500000000000"), 1001, 2, 1, true},
        // The example's search as it stands: r0 from 0.5 to 16, eight iterations.
        MeaninglessJob{"PointTableBelowTheSearchedR0", "ZMT_FDP", "points", {}, nothing_fitted("0.500000000000000"),
                       11, 2, 8, true},
        // exp(-300 r): the fit error over [0, 20] has sampled F - S only
        // at and beyond r0 = 0.5, where both are 0, when it converges.
        MeaninglessJob{"ExponentialMuchNarrowerThanItsGrid", "ZMT_EXP", "exponential",
                       with_short_search({{"Function.dat", "EXPONENTIAL FUNCTIONS EXPONENTS:", "300"}}),
                       "the fit error is exactly 0: FIT ERROR = 0.000000000000000E+000 at r0 (optimal) = "
                       "0.500000000000000 (file \"RESULTS\"); the integrals sampled F(r) only where it and the "
                       "expansion are 0 (a function much narrower than its grid, or tabulated only below the "
                       "searched r0)",
                       1001, 2, 1, false}),
    [](const auto& case_info) { return std::string(case_info.param.title); });

}  // namespace
}  // namespace zmt::driver
