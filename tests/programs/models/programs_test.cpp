// Whole runs of the fitting programs in a fresh directory.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/free_form_reader.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::models {
using core::split_records;

namespace {

using testing::is_provisional_report;
using testing::ProgramRun;
using testing::run_program;
using testing::short_search_parameters;
using testing::TempDir;

// True when part occurs anywhere in text; an empty part always matches, since std::string::find
// returns 0 for it.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The console text is cut into records by core::split_records, so the tests index console lines as
// that splitter counts them, from index 0.
std::vector<std::string> lines_of(const std::string& text) { return split_records(text); }

// Copies an example job directory and shortens its search.
void copy_example(const std::string& example, const TempDir& dir, const std::string& r0_max) {
  // The example's contents are copied straight into the temporary directory; overwrite_existing
  // lets a file the directory already holds be replaced instead of making the copy throw.
  std::filesystem::copy(std::filesystem::path(ZMT_EXAMPLES_DIR) / example, dir.path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // Whatever ZMT.dat the example carries is then replaced, so every example runs the short search
  // built from 0.5 and the example's r0_max.
  dir.write_records("ZMT.dat", short_search_parameters("0.5", r0_max));
}

// One example run together with everything its outputs are compared against; the instantiation
// below holds one value per program.
struct ExampleRun {
  const char* example;
  const char* program;
  const char* r0_max;
  // The console's second-to-last line, given here without the single leading blank that the test
  // adds before comparing.
  const char* termination_line;
  std::vector<std::string> echo_lines;  // in this order in "RESULTS"
  // The third line of Graph.dat, also given without its leading blank.
  const char* graph_y_label;
  std::size_t graph_count;  // pairs per series of "Graph.dat"
  // The number of series blocks in Graph.dat; together with graph_count it fixes the file's
  // expected length.
  std::size_t series;
  // The quoted title expected on the first line of Graph.PLT.
  const char* plot_title;
};
// Lets gtest name a failing case by its program and example instead of dumping the struct's bytes.
void PrintTo(const ExampleRun& e, std::ostream* out) { *out << e.program << " on " << e.example; }

class Examples : public ::testing::TestWithParam<ExampleRun> {};

// Each example is run once in its own fresh directory, and every output file it leaves is checked
// against the values held in ExampleRun.
TEST_P(Examples, RunToTheFinalReport) {
  const ExampleRun& e = GetParam();
  TempDir dir;
  copy_example(e.example, dir, e.r0_max);
  const ProgramRun run = run_program(e.program, dir);
  // None of the checks below mean anything without a clean exit, so a failure stops here and
  // prints the console to show why.
  ASSERT_EQ(run.status, 0) << run.console;

  const auto console = lines_of(run.console);
  // Four records at least, so index size() - 2 exists and is not the first line.
  ASSERT_GE(console.size(), 4u);
  EXPECT_EQ(console[console.size() - 2], std::string(" ") + e.termination_line);
  // The error stream must hold exactly this one record and nothing else.
  EXPECT_EQ(run.errors, "q\n");

  const std::string results = dir.read("RESULTS");
  // The run must have replaced the provisional report with the final one.
  EXPECT_FALSE(is_provisional_report(results));
  // Each echo line must appear in RESULTS as a whole line bounded by CR LF, after the previous
  // one. Restarting the search at at + 1, the line feed of the match, lets the next line reuse the
  // previous match's closing CR LF, so adjacent lines pass, while a line listed twice must appear
  // twice.
  std::size_t from = 0;
  for (const auto& line : e.echo_lines) {
    const std::size_t at = results.find("\r\n" + line + "\r\n", from);
    ASSERT_NE(at, std::string::npos) << "echo line \"" << line << "\" missing or out of order";
    from = at + 1;
  }
  // The extremes line must follow a CR LF, that is, it must begin a line of RESULTS.
  EXPECT_TRUE(contains(results, "\r\n  MAXIMUN AND MINIMUM VALUES="));

  const auto graph = dir.lines("Graph.dat");
  ASSERT_GT(graph.size(), 6u);
  EXPECT_EQ(graph[0], " ZMT fit");
  EXPECT_EQ(graph[2], std::string(" ") + e.graph_y_label);
  const std::string count = std::to_string(e.graph_count);
  // For 1001 the expected text is eight blanks followed by "1001", the same as in the whole header
  // line that ZMT_TEXP's test compares.
  EXPECT_EQ(graph[5].substr(0, 12), std::string(12 - count.size(), ' ') + count);
  // Three file lines, then three header lines plus graph_count pairs for each series, then the end
  // line: 3 + 2 * (3 + 1001) + 1 = 2012 for ZMT_GAUSS, and 3 + 3 * 1004 + 1 = 3016 for ZMT_HARM.
  EXPECT_EQ(graph.size(), 3 + e.series * (3 + e.graph_count) + 1);
  EXPECT_EQ(graph.back(), " fiN");

  const auto script = dir.lines("Graph.PLT");
  // The gnuplot script has exactly seven lines; here only its title is checked per program.
  ASSERT_EQ(script.size(), 7u);
  EXPECT_EQ(script[0], std::string("set title \"") + e.plot_title + "\"");
  // There must be exactly two DATA_RES files: the first and second exist and a third does not.
  EXPECT_TRUE(dir.exists("DATA_RES 1"));
  EXPECT_TRUE(dir.exists("DATA_RES 2"));
  EXPECT_FALSE(dir.exists("DATA_RES 3"));
}

// Test names are taken from the program, so each program may appear only once. ZMT_HARM is the
// only one drawing three series, the third being the zero line checked below. ZMT_FDP's table
// gives 876 pairs per series, and its echoed path is padded with 53 blanks to 79 characters,
// behind the line's leading blank.
INSTANTIATE_TEST_SUITE_P(
    Programs, Examples,
    ::testing::Values(ExampleRun{"gaussian",
                                 "ZMT_GAUSS",
                                 "6.0",
                                 "NORMAL TERMINATION OF ZMT FITTING",
                                 {" MAX NUMBER OF ITERATIONS (niter):", " NUMBER OF GAUSSIAN FUNCTIONS", " POWER OF r",
                                  " GAUSSIANS COEFFICIENTS", " GAUSSIANS EXPONENTS"},
                                 "G(r)",
                                 1001,
                                 2,
                                 "Gaussian functions to ZMT Expansion"},
                      ExampleRun{"trimmed_exponential",
                                 "ZMT_TEXP",
                                 "6.0",
                                 "NORMAL TERMINATION OF ZMT FITTING",
                                 {" NUMBER OF ITERATIONS (niter):", " NUMBER OF EXPONENTIAL FUNCTIONS", " POWER OF r",
                                  " EXPONENTIALS COEFFICIENTS", " EXPONENTIALS EXPONENTS"},
                                 "F(r)",
                                 1001,
                                 2,
                                 "Spatial Restricted Exponential function to ZMT Expansion"},
                      ExampleRun{"harmonic",
                                 "ZMT_HARM",
                                 "8.0",
                                 "NORMAL TERMINATION OF ZMT FITTING",
                                 {" MAX NUMBER OF ITERATIONS (niter):", " NUMBER OF HARMONIC OSCILLATOR WAVEFUNCTIONS",
                                  " HARMONIC COEFFICIENTS", " FORCE CONSTANTS (k)", " VALUE OF n"},
                                 "H(r)",
                                 1001,
                                 3,
                                 "Harmonic oscillator functions to ZMT Expansion"},
                      ExampleRun{"points",
                                 "ZMT_FDP",
                                 "16.0",
                                 "NORMAL TERMINATION OF FITTING ZMT FUNCTION",
                                 {" DATA SELECTED FROM THE FILE (FDP):", " ",
                                  " tables/smooth_function.dat" + std::string(79 - 26, ' ')},
                                 "F(r)",
                                 876,
                                 2,
                                 "Function defined by points (FDP) to ZMT Expansion"},
                      ExampleRun{"exponential",
                                 "ZMT_EXP",
                                 "10.0",
                                 "NORMAL TERMINATION OF ZMT FITTING FUNCTION",
                                 {" NUMBER OF ITERATIONS (niter):", " NUMBER OF EXPONENTIAL FUNCTIONS"},
                                 "F(r)",
                                 1001,
                                 2,
                                 "Exponential function to ZMT Expansion"}),
    [](const auto& case_info) { return std::string(case_info.param.program); });

// --- ZMT_TEXP ---

TEST(TrimmedExponentialProgram, HardCutIsDrawnAsAStep) {
  TempDir dir;
  copy_example("trimmed_exponential", dir, "6.0");
  ASSERT_EQ(run_program("ZMT_TEXP", dir).status, 0);
  const auto graph = dir.lines("Graph.dat");
  // The first series' header line, compared whole; the zero line in ZMT_HARM's output has the same
  // count but ends in 0 instead of 9.
  EXPECT_EQ(graph[5], "        1001   0  1  1  0  9");
  // h = 9/1000: point 446 (r = 4.005) is the first beyond r_last = 4.
  const std::size_t first_pair = 6;
  // Maps a 1-based point number to its line in Graph.dat: point 1 is graph[6], so point 445 is
  // graph[450]. Characters 0 to 13 hold x and the rest hold y.
  const auto pair = [&](std::size_t index) { return graph[first_pair + index - 1]; };
  // Point 445 lies at 444 * 0.009 = 3.996, still inside the cut.
  EXPECT_EQ(pair(445).substr(0, 14), "   0.39960E+01");
  // Points 446 to 449 are all drawn at x = 4, the cut, instead of at their own grid r. Points 446
  // and 447 share the nonzero value at the cut, and 448 and 449 are 0, so the curve drops
  // vertically.
  for (std::size_t index = 446; index <= 449; ++index) EXPECT_EQ(pair(index).substr(0, 14), "   0.40000E+01") << index;
  EXPECT_EQ(pair(446).substr(14), pair(447).substr(14));
  EXPECT_NE(pair(446).substr(14), "   0.00000E+00");
  EXPECT_EQ(pair(448).substr(14), "   0.00000E+00");
  EXPECT_EQ(pair(449).substr(14), "   0.00000E+00");
  // From point 450 the grid r resumes: 449 * 0.009 = 4.041.
  EXPECT_EQ(pair(450).substr(0, 14), "   0.40410E+01");
  // The fitted series and the table use the grid as tabulated.
  const auto gnu = dir.lines("Graph.GNU");
  // Graph.GNU has no heading lines, so its index 445 is point 446, at its own r = 445 * 0.009 =
  // 4.005 rather than at the drawn 4.
  EXPECT_EQ(gnu[445].substr(0, 16), "4.00500000000000");
}

TEST(TrimmedExponentialProgram, ZeroOverANegativeSumIsWrittenWithoutASign) {
  // F = -e^-r cut at r = 4: beyond the cut F = 0 is divided by a negative
  // sum, which gives a zero of negative sign.
  TempDir dir;
  // A job of 201 points up to LAST VALUE OF R = 4 with BOX TYPE 0 and one term, of coefficient -1
  // and exponent 1.
  dir.write_records("Function.dat",
                    {"DATA NUMBER:", "201", "EXPONENTIAL FUNCTIONS NUMBER:", "1", "LAST VALUE OF R:", "4.0",
                     "DELTA VALUE:", "1.0", "BOX TYPE:", "0", "R POWER:", "0",
                     "EXPONENTIAL FUNCTIONS COEFFICIENTS:", "-1", "EXPONENTIAL FUNCTIONS EXPONENTS:", "1"});
  dir.write_records("ZMT.dat", short_search_parameters("0.5", "6.0"));
  ASSERT_EQ(run_program("ZMT_TEXP", dir).status, 0);
  const auto table = dir.lines("GRAPHIC.TXT");
  const auto gnu = dir.lines("Graph.GNU");
  // GRAPHIC.TXT holds one heading line plus one row per point, while Graph.GNU holds the rows
  // alone.
  ASSERT_EQ(table.size(), 202u);
  ASSERT_EQ(gnu.size(), 201u);
  // r = 4.5, well past the cut.
  EXPECT_EQ(table[101].substr(24, 24), "  0.000000000000000E+000");
  EXPECT_EQ(gnu[100].substr(0, 41), "4.50000000000000   0.000000000000000E+000");
  // Neither file may hold a negative zero anywhere, not just at r = 4.5.
  EXPECT_FALSE(contains(dir.read("GRAPHIC.TXT"), "-0.000000000000000E+000"));
  EXPECT_FALSE(contains(dir.read("Graph.GNU"), "-0.000000000000000E+000"));
}

// --- ZMT_HARM ---

TEST(HarmonicProgram, PlotRangeStartsAtTheLowestValue) {
  TempDir dir;
  copy_example("harmonic", dir, "8.0");
  ASSERT_EQ(run_program("ZMT_HARM", dir).status, 0);
  // The example's first function is positive: the lowest partial sum is
  // the lowest tabulated value, column 2 of "GRAPHIC.TXT".
  const auto table = dir.lines("GRAPHIC.TXT");
  // Finds the smallest value in column 2 (characters 24 to 47) of every row after the heading. Its
  // text is kept without the surrounding blanks so that it can be matched against the script
  // character for character.
  std::string lowest_text;
  double lowest = 0.0;
  for (std::size_t i = 1; i < table.size(); ++i) {
    const std::string field = table[i].substr(24, 24);
    const double value = std::stod(field);
    // The first row seeds the minimum, so no starting value has to be assumed.
    if (i == 1 || value < lowest) {
      lowest = value;
      lowest_text = field.substr(field.find_first_not_of(' '));
      lowest_text.erase(lowest_text.find_last_not_of(' ') + 1);
    }
  }
  // A negative minimum is what makes the next check meaningful: it cannot be confused with the
  // zero line's y = 0.
  ASSERT_LT(lowest, 0.0);
  EXPECT_EQ(dir.lines("Graph.PLT")[4], "set yrange [" + lowest_text + ":]");
  // The zero line: a name of one blank, and y = 0 everywhere.
  const auto graph = dir.lines("Graph.dat");
  // The third series starts after the three file lines and two series of 3 + 1001 lines each: 3 +
  // 2 * 1004 = 2011.
  const std::size_t third = 3 + 2 * (3 + 1001);
  EXPECT_EQ(graph[third], " ");
  // Its header line, two below the blank name, also counts 1001 pairs but ends in 0, where
  // ZMT_TEXP's header ends in 9.
  EXPECT_EQ(graph[third + 2], "        1001   0  1  1  0  0");
  // Its first pair is x = 0, y = 0.
  EXPECT_EQ(graph[third + 3], "   0.00000E+00   0.00000E+00");
}

// --- ZMT_FDP ---

std::string smooth_table(int rows, double step) {
  // The count line carries a trailing word, which ZMT_FDP still accepts, since the run in
  // AbsolutePathWithSlashes passes with it; the HeaderWord case shows that a word without a number
  // is refused.
  std::string text = std::to_string(rows) + " rows\r\n";
  // Each row is at most three 22-character %.15E fields, blanks, a 0 and CR LF, which stays well
  // under 128 bytes.
  char row[128];
  for (int i = 0; i < rows; ++i) {
    // With 301 rows of step 0.05, the last r is 300 * 0.05 = 15.
    const double r = i * step;
    std::snprintf(row, sizeof row, "%.15E %.15E %.15E 0\r\n", r, std::exp(-r), -std::exp(-r));
    text += row;
  }
  return text;
}

TEST(PointTableProgram, AbsolutePathWithSlashes) {
  TempDir dir;
  dir.write("data dir/exp.dat", smooth_table(301, 0.05));
  const std::string path = (dir.path() / "data dir" / "exp.dat").string();
  // The first record is a blank label. The second quotes an absolute path that contains a blank,
  // and the words after the closing quote must be ignored.
  dir.write_records("Function.dat", {"        ", "\"" + path + "\" anything after it"});
  dir.write_records("ZMT.dat", short_search_parameters("0.5", "12.0"));
  const ProgramRun run = run_program("ZMT_FDP", dir);
  ASSERT_EQ(run.status, 0) << run.console;
  const auto console = lines_of(run.console);
  ASSERT_GE(console.size(), 5u);
  // The console must open with these four records in this order, followed by the first iteration
  // line.
  EXPECT_EQ(console[0], " DATA FILE CORRECTLY READ");
  EXPECT_EQ(console[1], " ");
  EXPECT_EQ(console[2], " Calculating...");
  EXPECT_EQ(console[3], " ");
  EXPECT_TRUE(contains(console[4], "*****  ITERATION:"));
  // RESULTS echoes the path as read, after a blank and with no opening quote.
  EXPECT_TRUE(contains(dir.read("RESULTS"), "\r\n " + path));
  // The x range ends at the last row, r = 15.
  EXPECT_EQ(dir.lines("Graph.PLT")[3], "set xrange [0:15.0000000000000]");
  // There is one Graph.GNU line per table row, and GRAPHIC.TXT has one more line for its heading.
  EXPECT_EQ(dir.lines("Graph.GNU").size(), 301u);
  EXPECT_EQ(dir.lines("GRAPHIC.TXT").size(), 302u);
}

// The same kind of table under a path without blanks, given without quotes, must also run through
// to the final report.
TEST(PointTableProgram, UnquotedAbsolutePath) {
  TempDir dir;
  dir.write("tables/exp.dat", smooth_table(301, 0.05));
  dir.write_records("Function.dat", {"        ", (dir.path() / "tables" / "exp.dat").string()});
  dir.write_records("ZMT.dat", short_search_parameters("0.5", "12.0"));
  const ProgramRun run = run_program("ZMT_FDP", dir);
  EXPECT_EQ(run.status, 0) << run.console;
  EXPECT_FALSE(is_provisional_report(dir.read("RESULTS")));
}

// A point table that ZMT_FDP must refuse, together with a piece of the message it must print.
struct RefusedTable {
  const char* name;
  const char* table;  // nullptr: no file
  const char* message_part;
};
void PrintTo(const RefusedTable& c, std::ostream* out) { *out << c.name; }

class RefusedTables : public ::testing::TestWithParam<RefusedTable> {};

TEST_P(RefusedTables, StopWithTheProvisionalReport) {
  const RefusedTable& c = GetParam();
  TempDir dir;
  // An empty table string still writes a file, of length zero; only nullptr leaves no file at all.
  if (c.table != nullptr) dir.write("table.dat", c.table);
  // Function.dat names the table by a relative path after its blank label record.
  dir.write_records("Function.dat", {"        ", "table.dat"});
  dir.write_records("ZMT.dat", short_search_parameters());
  const ProgramRun run = run_program("ZMT_FDP", dir);
  EXPECT_NE(run.status, 0);
  EXPECT_TRUE(contains(run.console, c.message_part)) << run.console;
  // Every such message must name the table file.
  EXPECT_TRUE(contains(run.console, "table.dat")) << run.console;
  EXPECT_TRUE(testing::messages_broken_after_blanks(run.raw_console));
  EXPECT_TRUE(is_provisional_report(dir.read("RESULTS")));
  // No result file is written, because the run stops before the fit's output.
  EXPECT_FALSE(dir.exists("DATA_RES 1"));
  EXPECT_EQ(dir.exists("table.dat"), c.table != nullptr);  // a missing table is not created
  // The read confirmation appears in every case that has a table file and is absent only when the
  // file does not exist.
  EXPECT_EQ(contains(run.console, "DATA FILE CORRECTLY READ"), c.table != nullptr);
}

// RealCount is refused as a count even though 3.0 is a whole number. TooManyRows gives 150001, one
// over the limit. ShortTable's count says 3 rows but the file holds only 2.
INSTANTIATE_TEST_SUITE_P(
    Tables, RefusedTables,
    ::testing::Values(RefusedTable{"Missing", nullptr, "does not exist"}, RefusedTable{"Empty", "", "end of file"},
                      RefusedTable{"HeaderWord", "r F dF/dr d2F\r\n0 1 -1 1\r\n", "row count"},
                      RefusedTable{"OneRow", "1\r\n0 1 -1 1\r\n", "at least 2"},
                      RefusedTable{"TooManyRows", "150001\r\n0 1 -1 1\r\n", "above the limit of 150000"},
                      RefusedTable{"RealCount", "3.0\r\n0 1 -1 1\r\n", "bad integer"},
                      RefusedTable{"ShortTable", "3\r\n0 1 -1 1\r\n1 2 -1 1\r\n", "end of file"},
                      // The word ends the reading; rows 3 and 4 stay at r = 0.
                      RefusedTable{"BadRow", "4\r\n0.5 1 -1 1\r\n1 2 -1 1\r\n1.5 x -1 1\r\n2 3 -1 1\r\n",
                                   "gives 4 rows, of which only the first 2 can be read: row 3 holds \"x\", a value "
                                   "that is not a number; it and the rows after it were not read"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// --- negative powers of r ---

TEST(AnalyticPrograms, NegativePowerIsRefusedBeforeTheFit) {
  // There are two functions, and only the second has a negative R POWER, so the message must name
  // function 2. The labels differ from the example's, yet the expected message shows that the
  // reading still gets as far as R POWER.
  const std::vector<std::string> exponential{"DATA NUMBER:",
                                             "101",
                                             "FUNCTIONS NUMBER:",
                                             "2",
                                             "LAST VALUE OF R:",
                                             "5.0",
                                             "R POWER:",
                                             "0",
                                             "-1",
                                             "COEFFICIENTS:",
                                             "1",
                                             "1",
                                             "EXPONENTS:",
                                             "1",
                                             "1"};
  std::vector<std::string> trimmed = exponential;
  // ZMT_TEXP reads DELTA VALUE and BOX TYPE right after LAST VALUE OF R's value, so they are
  // inserted at index 6.
  trimmed.insert(trimmed.begin() + 6, {"DELTA VALUE:", "1.0", "BOX TYPE:", "1"});
  const std::pair<const char*, std::vector<std::string>> jobs[] = {
      {"ZMT_EXP", exponential}, {"ZMT_GAUSS", exponential}, {"ZMT_TEXP", trimmed}};
  // Each program gets a fresh directory, so no file left by one run is seen by the next.
  for (const auto& [program, job] : jobs) {
    TempDir dir;
    dir.write_records("Function.dat", job);
    dir.write_records("ZMT.dat", short_search_parameters());
    const ProgramRun run = run_program(program, dir);
    EXPECT_NE(run.status, 0) << program;
    EXPECT_TRUE(contains(run.console, "R POWER -1 of function 2 is negative")) << program << ": " << run.console;
    EXPECT_TRUE(is_provisional_report(dir.read("RESULTS"))) << program;
    // The refusal leaves the provisional report in place and writes no result file.
    EXPECT_FALSE(dir.exists("DATA_RES 1")) << program;
  }
}

}  // namespace
}  // namespace zmt::models
