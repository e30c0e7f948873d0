/*
 * Tests the driver's report writers: the provisional RESULTS file, the search for turning points
 * in a scan file, and the final report's records. extrema_of writes a scan file through ScanFile
 * and reads it back with scan_extrema. report_lines sends write_final_report through a RecordSink
 * with "\n" line ends and splits the text back into records. EchoModel gives a fixed one-record
 * model block, so every other record of the report can be checked as exact text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/free_form_writer.h"
#include "driver/graph_file.h"
#include "driver/report.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::driver {
using core::free_form_records;
using core::FreeFormReader;
using core::ModelGrid;
using process_io::RecordSink;

namespace {

TEST(ProvisionalReport, ExactBytes) {
  const testing::TempDir dir;
  write_provisional_report(dir.path());
  // 79 hashes plus the leading space make an 80-character record, the same width as the space, 44
  // blanks, ERROR and 30 blanks (1 + 44 + 5 + 30 = 80); every record ends in CR LF.
  const std::string hashes(79, '#');
  EXPECT_EQ(dir.read("RESULTS"),
            " " + hashes + "\r\n " + std::string(44, ' ') + "ERROR" + std::string(30, ' ') + "\r\n " + hashes +
                "\r\n        \r\n       CALCULATION MALFUNCTION: THE FIT COULD NOT BE REACHED OR WAS STOPPED.    \r\n");
}

// Writes a scan file in `dir` whose error column reads `errors` and scans it.
std::vector<Extremum> extrema_of(const testing::TempDir& dir, const std::vector<double>& errors) {
  {
    // The abscissae are 1, 2, 3, ..., so an expected r0 is the 1-based position of the turning
    // point: in {5, 4, 3, 4, 5} the minimum sits at the third point, r0 = 3.0.
    ScanFile scan(dir.path(), 1, static_cast<std::int32_t>(errors.size()));
    for (std::size_t j = 0; j < errors.size(); ++j) scan.write_pair(1.0 + static_cast<double>(j), errors[j]);
    // The file is closed inside the inner block, so it is complete on disk before scan_extrema
    // reads it back with the same count.
    scan.close();
  }
  return scan_extrema(dir.path(), "DATA_RES 1", static_cast<std::int32_t>(errors.size()));
}

// Kind -1 marks a minimum and 1 a maximum. Only interior points count: in {1, 2, 1, 2} the maximum
// is at r0 = 2 and the minimum at r0 = 3, while the last 2 is an end point. A flat pair ({3, 2, 2,
// 3}) or a run that only rises gives nothing.
TEST(ExtremumScan, InteriorTurningPointsInScanOrder) {
  const testing::TempDir dir;
  struct Case {
    std::vector<double> errors;
    std::vector<std::pair<double, int>> expected;
  };
  // One TempDir serves every case, and each extrema_of call writes the scan file anew.
  const std::vector<Case> cases = {
      {{5, 4, 3, 4, 5}, {{3.0, -1}}},
      {{1, 2, 1, 2}, {{2.0, 1}, {3.0, -1}}},
      {{3, 2, 2, 3}, {}},
      {{2, 1, 2}, {{2.0, -1}}},
      {{1, 2, 3}, {}},
      // Differences below the file's five digits vanish.
      {{1.000001, 1.000002, 1.000001}, {}},
      // Values that are not finite are read back; a product that is not a
      // number gives no extremum, an infinite one is compared as it is.
      {{5, NAN, 3, 4, 5}, {}},
      {{NAN, NAN, NAN}, {}},
      {{3, 4, INFINITY, 4, 3}, {{3.0, 1}}},
      {{1, -INFINITY, 1}, {{2.0, -1}}},
  };
  for (const Case& c : cases) {
    const auto found = extrema_of(dir, c.errors);
    ASSERT_EQ(found.size(), c.expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
      EXPECT_EQ(found[k].r0, c.expected[k].first);
      EXPECT_EQ(found[k].kind, c.expected[k].second);
    }
  }
}

// Two points leave no interior point, and the scan is expected to throw rather than return an
// empty list.
TEST(ExtremumScan, TwoSearchingPointsMeetTheEndRecord) {
  const testing::TempDir dir;
  EXPECT_THROW(extrema_of(dir, {1, 2}), std::exception);
}

// Forty alternating values make every interior point a turning point (40 - 2 end points = 38), and
// all of them are listed with no cap.
TEST(ExtremumScan, ManyExtremaAreAllListed) {
  const testing::TempDir dir;
  std::vector<double> zigzag;
  for (int j = 0; j < 40; ++j) zigzag.push_back(j % 2 ? 2.0 : 1.0);
  EXPECT_EQ(extrema_of(dir, zigzag).size(), 38u);
}

// A minimal Model: two grid points and a model block of the single record "MODEL BLOCK", which
// shows where write_model_block lands in the input section.
class EchoModel : public Model {
 public:
  Program program() const override { return Program::Exponential; }
  void read_job_file(FreeFormReader&) override {}
  void check_limits() const override {}
  Tabulation tabulate_model() const override { return {ModelGrid(2), 2, std::nullopt, std::nullopt}; }
  void write_model_block(RecordSink& out) const override { out.write({std::string("MODEL BLOCK")}); }
};

std::vector<std::string> report_lines(const ReportContent& content) {
  std::ostringstream text;
  RecordSink sink(text, "\n");
  write_final_report(sink, content);
  std::vector<std::string> lines;
  std::istringstream in(text.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(FinalReport, RecordsInOrder) {
  EchoModel model;
  // In order: r0_min 0.5, r0_max 10, power n 0, multiplier 3.0, terms N 3, searching points 200,
  // iterations 10, as the expected records print them.
  ExpansionParameters params{0.5, 10.0, 0, 3.0, 3, 200, 10};
  const Coefficients coef{2.0, -1.0, 0.5};
  const Coefficients normalised = normalised_coefficients(coef, params, 8.5);
  const std::vector<Extremum> extrema = {{8.6633, -1}, {9.5, 1}};
  // In order: model, parameters, fit error 2.5e-5, optimal r0 8.5, r0 uncertainty 4.77e-9, raw
  // coefficients, normalised coefficients, extrema.
  const auto lines = report_lines({model, params, 2.5e-5, 8.5, 4.77e-9, coef, normalised, extrema});
  const std::string star = "  ******************************************************* ";
  const std::vector<std::string> expected = {star,
                                             "  *                       INPUT DATA                    * ",
                                             star,
                                             " ",
                                             " SEARCHING INTERVAL FOR r0: ",
                                             "  0.500000000000000     ",
                                             "   10.0000000000000     ",
                                             " ZMT POWER (n):",
                                             "           0",
                                             " MULTIPLIER i in (r0-r)^(i\xB7j):",
                                             "   3.00000000000000     ",
                                             " ZMT TERMS NUMBER (N):",
                                             "           3",
                                             " SEARCHING POINTS",
                                             "         200",
                                             " NUMBER OF ITERATIONS (niter):",
                                             "          10",
                                             " MODEL BLOCK",
                                             " ",
                                             star,
                                             "  *                       OUTPUT DATA                   * ",
                                             star,
                                             " ",
                                             "  FIT ERROR:   2.500000000000000E-005",
                                             "  r0 (optimal):    8.50000000000000     ",
                                             "  r0 UNCERTAINTY:   4.770000000000000E-009",
                                             " ",
                                             " FIT COEFFICIENTS (RAW):",
                                             "   2.00000000000000     ",
                                             "  -1.00000000000000     ",
                                             "  0.500000000000000     ",
                                             " ",
                                             " FIT COEFFICIENTS (NORM):"};
  // The 3 extra records are the normalised coefficients, whose text is checked against
  // free_form_records instead of literals.
  ASSERT_GE(lines.size(), expected.size() + 3);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "record " << i + 1;
  // c_1 * sqrt(r0^9 2! 6! / 9!), beyond N as it was.
  EXPECT_NEAR(normalised[0], 2.0 * std::sqrt(std::pow(8.5, 9) * 2.0 * 720.0 / 362880.0), 1e-9);
  // The entry past N = 3 is left at zero.
  EXPECT_EQ(normalised[3], 0.0);
  // Each normalised record must equal free_form_records' text for that value alone.
  for (std::size_t k = 0; k < 3; ++k)
    EXPECT_EQ(lines[expected.size() + k], free_form_records({normalised[k]}).front()) << k;
  // The extremum section prints the count, then a numbered block for each extremum from 1, with
  // MINIMUM for kind -1 and MAXIMUM for kind 1.
  const std::vector<std::string> tail = {" ",
                                         star,
                                         "  *         SEARCH FOR ALL MAXIMUN AND MINIMUM          * ",
                                         star,
                                         " ",
                                         "  MAXIMUN AND MINIMUM VALUES=            2",
                                         " ",
                                         " ************           1            *************",
                                         " ",
                                         " THERE ARE A MINIMUM NEAR OF:    8.66330000000000     ",
                                         " " + std::string(48, '*'),
                                         " ",
                                         " ************           2            *************",
                                         " ",
                                         " THERE ARE A MAXIMUM NEAR OF:    9.50000000000000     ",
                                         " " + std::string(48, '*'),
                                         " "};
  // The exact total shows that nothing follows the final blank record.
  ASSERT_EQ(lines.size(), expected.size() + 3 + tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(lines[expected.size() + 3 + i], tail[i]);
}

// With N = 0, each coefficient heading is followed straight by a blank record. The extremum
// section reports 0 and has no numbered blocks.
TEST(FinalReport, NoTermsAndNoExtrema) {
  EchoModel model;
  ExpansionParameters params{0.5, 10.0, 0, 3.0, 0, 200, 10};
  const Coefficients coef{};
  const auto lines = report_lines({model, params, 1.0, 0.5, 0.0, coef, coef, {}});
  const std::vector<std::string> last = {" FIT COEFFICIENTS (RAW):",
                                         " ",
                                         " FIT COEFFICIENTS (NORM):",
                                         " ",
                                         "  ******************************************************* ",
                                         "  *         SEARCH FOR ALL MAXIMUN AND MINIMUM          * ",
                                         "  ******************************************************* ",
                                         " ",
                                         "  MAXIMUN AND MINIMUM VALUES=            0",
                                         " "};
  ASSERT_GE(lines.size(), last.size());
  // Only the last records are compared; the leading input section is covered by RecordsInOrder.
  EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(last.size()), lines.end()), last);
}

}  // namespace
}  // namespace zmt::driver
