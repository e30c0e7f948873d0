/*
 * Checks the fixed text the driver writes for plotting. Numbers become fourteen-column fields of
 * five significant digits, scan file names are built from an iteration number, one scan file holds
 * a search step, and the graph file holds the tabulated function beside the fitted one. Each file
 * test writes into a fresh temporary directory and compares the text read back, whose records end
 * in CR LF. flush_tiny_values is tested alone and then in the order a run uses it, before
 * write_graph_file.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "driver/graph_file.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::driver {
using core::ModelGrid;

namespace {

TEST(PairField, FourteenColumnsWithFiveSignificantDigits) {
  struct Case {
    double value;
    const char* field;
  };
  // The mantissa is shown as 0.ddddd, so 1.2345 becomes 0.12345E+01. Rounding can carry into the
  // exponent (9.999996 gives 0.10000E+02), negative zero prints as plain zero, and a three-digit
  // exponent takes the place of the E, as in 0.25000-100.
  for (const Case& c : {Case{1.2345, "   0.12345E+01"}, Case{-1.2345, "  -0.12345E+01"}, Case{0.0, "   0.00000E+00"},
                        Case{-0.0, "   0.00000E+00"}, Case{9.999996, "   0.10000E+02"}, Case{0.5, "   0.50000E+00"},
                        Case{2.5e-101, "   0.25000-100"}, Case{-1e-120, "  -0.10000-119"},
                        Case{1.0e-99, "   0.10000E-98"}, Case{123456.0, "   0.12346E+06"}}) {
    EXPECT_EQ(pair_field(c.value), c.field) << c.value;
  }
  // A pair record is the two fields side by side, 28 columns with no separator.
  EXPECT_EQ(pair_record(0.5, -2.0), "   0.50000E+00  -0.20000E+01");
}

// Two characters at least, as many as the number needs: every iteration of a
// long search has a file of its own, and each such name is known as a scan
// file's.
TEST(ScanFileName, IterationInTwoCharactersOrAsManyAsItNeeds) {
  struct Case {
    std::int32_t iteration;
    const char* name;
  };
  // Names wider than two digits simply grow, up to the largest int32_t, and each built name must
  // also pass the recognizer.
  for (const Case& c : {Case{1, "DATA_RES 1"}, Case{9, "DATA_RES 9"}, Case{10, "DATA_RES10"}, Case{99, "DATA_RES99"},
                        Case{100, "DATA_RES100"}, Case{101, "DATA_RES101"}, Case{158, "DATA_RES158"},
                        Case{1000, "DATA_RES1000"}, Case{2147483647, "DATA_RES2147483647"}}) {
    EXPECT_EQ(scan_file_name(c.iteration), c.name) << c.iteration;
    EXPECT_TRUE(exchange::is_scan_file_name(c.name)) << c.name;
  }
  // What only looks like a scan file's name is none: a run that removes the
  // earlier scan files leaves these.
  for (const char* name : {"DATA_RES", "DATA_RES ", "DATA_RES 0", "DATA_RES00", "DATA_RES01", "DATA_RES 10",
                           "DATA_RES  1", "DATA_RES1", "DATA_RES_notes", "DATA_RES 1.txt", "DATA_RES-1", "data_res 1",
                           "DATA_RES2147483648", "DATA_RES99999999999", "XDATA_RES 1"})
    EXPECT_FALSE(exchange::is_scan_file_name(name)) << name;
}

TEST(ScanFile, HeadPairsAndEndRecord) {
  const testing::TempDir dir;
  ScanFile scan(dir.path(), 2, 2);
  scan.write_pair(0.5, 1e-3);
  scan.write_pair(0.75, 0.0);
  scan.close();
  // The head names the series and gives its pair count, 2 here, before the pairs; " fiN" closes
  // the file.
  EXPECT_EQ(dir.read("DATA_RES 2"),
            " ERROR FIT\r\n r\r\n F(r)\r\n \r\n  -1   -1\r\n           2   0  2  1  0  12\r\n"
            "   0.50000E+00   0.10000E-02\r\n   0.75000E+00   0.00000E+00\r\n fiN\r\n");
}

TEST(GraphFile, SeriesOfAFinishedRun) {
  const testing::TempDir dir;
  ModelGrid grid(3);
  grid.r = {0.0, 1.0, 2.0};
  grid.f = {2.0, 1e-31, 1.0};
  ExpansionParameters params;
  params.nterms = 1;
  params.multiplier = 1.0;
  const Coefficients coef{1.0};
  // r0_opt at the second grid point: that point already counts as beyond it.
  write_graph_file(
      dir.path(),
      {profile_of(Program::Exponential), grid, {1, 2, 3}, 4.0, 2.0, 1.0, params, coef, false, std::nullopt});
  // Every F in the graph is divided by the content's first scalar, 4.0: F = 2.0 shows as
  // 0.50000E+00 and 1e-31 as 0.25000E-31.
  EXPECT_EQ(dir.read("Graph.dat"),
            " ZMT fit\r\n r\r\n F(r)\r\n ORIGINAL FUNCTION F(r)\r\n  -1   -1\r\n           3   0  2  1  0  9\r\n"
            "   0.00000E+00   0.50000E+00\r\n   0.10000E+01   0.25000E-31\r\n   0.20000E+01   0.25000E+00\r\n"
            " FITTING ZMT FUNCTION S(r)\r\n  -1   -1\r\n           3   0  2  1  0  12\r\n"
            "   0.00000E+00   0.50000E+00\r\n   0.10000E+01   0.00000E+00\r\n   0.20000E+01   0.00000E+00\r\n"
            " fiN\r\n");
}

TEST(GraphFile, FlushedSeriesOneAndZeroLine) {
  const testing::TempDir dir;
  ModelGrid grid(2);
  grid.r = {0.0, 1.0};
  grid.f = {1.0, -1e-31};
  ExpansionParameters params;
  const Coefficients coef{};
  const GraphContent content{
      profile_of(Program::HarmonicOscillator), grid, {1, 2}, 1.0, 1.0, 0.5, params, coef, false, std::nullopt};
  write_graph_file(dir.path(), content);
  // Before flushing, the tiny -1e-31 still reaches the file as -0.10000E-30.
  EXPECT_NE(dir.read("Graph.dat").find("   0.10000E+01  -0.10000E-30\r\n FITTING"), std::string::npos);
  flush_tiny_values(grid, content.points);  // as the program does before it
  write_graph_file(dir.path(), content);
  const std::string text = dir.read("Graph.dat");
  // The harmonic-oscillator profile names the function H(r) in both the axis label and the series
  // title.
  EXPECT_NE(text.find(" H(r)\r\n ORIGINAL FUNCTION H(r)\r\n"), std::string::npos);
  EXPECT_NE(text.find("   0.10000E+01   0.00000E+00\r\n FITTING"), std::string::npos);
  EXPECT_NE(text.find(" \r\n  -1   -1\r\n           2   0  1  1  0  0\r\n"), std::string::npos);
}

TEST(FlushTinyValues, ZeroesRAndFBelowSinglePrecisionAtTheGivenPointsOnly) {
  ModelGrid grid(4);
  grid.r = {1e-31, -2e-31, 1e-29, 3e-31};
  grid.f = {-1e-31, 2e-31, 2e-30, 3e-31};
  grid.df = {1e-31, 1e-31, 1e-31, 1e-31};
  // Points are counted from 1, so points 2 and 3 touch indices 1 and 2. At index 1, -2e-31 and
  // 2e-31 become zero, while 1e-29 and 2e-30 at index 2 are kept.
  flush_tiny_values(grid, std::vector<std::size_t>{2, 3});
  EXPECT_EQ(grid.r, (std::vector<double>{1e-31, 0.0, 1e-29, 3e-31}));
  EXPECT_EQ(grid.f, (std::vector<double>{-1e-31, 0.0, 2e-30, 3e-31}));
  // The single-point form flushes point 1, which is index 0, and leaves index 3 alone.
  flush_tiny_values(grid, std::size_t{1});
  EXPECT_EQ(grid.r[0], 0.0);
  EXPECT_EQ(grid.f[0], 0.0);
  EXPECT_EQ(grid.r[3], 3e-31);
  EXPECT_EQ(grid.df, std::vector<double>(4, 1e-31));  // the slopes stay
}

TEST(GraphFile, CutStepStaysInsideTheSeries) {
  const testing::TempDir dir;
  ModelGrid grid(4);
  grid.r = {0.0, 1.0, 2.0, 3.0};
  grid.f = {4.0, 3.0, 2.0, 1.0};
  ExpansionParameters params;
  const Coefficients coef{};
  // cut_index = ndata - 1: only the two pairs at the cut value fit.
  write_graph_file(dir.path(), {profile_of(Program::TrimmedExponential),
                                grid,
                                {1, 2, 3, 4},
                                10.0,
                                1.0,
                                0.5,
                                params,
                                coef,
                                true,
                                CutStep{3, 2.5, 1.5}});
  const std::string text = dir.read("Graph.dat");
  // With the scale 10.0, F = 4.0 shows as 0.40000E+00. The last two pairs are the cut step's (2.5,
  // 1.5), written as 0.15000E+00, in place of r = 2 and 3, so the series still counts four pairs.
  EXPECT_NE(text.find("           4   0  1  1  0  9\r\n"
                      "   0.00000E+00   0.40000E+00\r\n   0.10000E+01   0.30000E+00\r\n"
                      "   0.25000E+01   0.15000E+00\r\n   0.25000E+01   0.15000E+00\r\n FITTING"),
            std::string::npos)
      << text;
}

TEST(GraphFile, ProvisionalGraphStartsWithError) {
  const testing::TempDir dir;
  write_provisional_graph_file(dir.path());
  // Before any result exists, the graph file holds only the ERROR title record.
  EXPECT_EQ(dir.read("Graph.dat"), " ERROR\r\n");
}

}  // namespace
}  // namespace zmt::driver
