#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "driver/graph_file.h"
#include "driver/plot_tables.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::driver {
using core::ModelGrid;

namespace {

// Each writer of the graph and plot files gives the first divided value it
// wrote that is not a finite number, the one its text shows as "NaN" or
// "Infinity", and nothing when every value is a number. The grid r = 0, 1,
// 2 with F = 0, 1, -1 and every coefficient 0 at r0 = 1.5: a sum of F of 0
// makes F / sum NaN at r = 0; a sum of S of 0 makes S / sum NaN at r = 0
// and 1, while r = 2 lies beyond r0 and has 0.
struct WriterCase {
  const char* title;
  double sum_f;
  double sum_s;
  std::optional<double> plot_ymin;  // already divided, as the program hands it over
  std::optional<NonFiniteValue> table, graph, gnu, script;
};

void expect_same(const std::optional<NonFiniteValue>& got, const std::optional<NonFiniteValue>& want,
                 const std::string& what) {
  ASSERT_EQ(got.has_value(), want.has_value()) << what;
  if (!want) return;
  EXPECT_EQ(std::string(got->file), want->file) << what;
  EXPECT_EQ(got->curve, want->curve) << what;
  EXPECT_EQ(got->r, want->r) << what;
  if (std::isnan(want->value)) {
    EXPECT_TRUE(std::isnan(got->value)) << what;
  } else {
    EXPECT_EQ(got->value, want->value) << what;
  }
}

TEST(NonFiniteValue, EachWriterGivesTheFirstItWrote) {
  ModelGrid grid(3);
  grid.r = {0.0, 1.0, 2.0};
  grid.f = {0.0, 1.0, -1.0};
  ExpansionParameters params;
  params.nterms = 3;
  params.multiplier = 3.0;
  const Coefficients coef{};
  const double nan = std::nan("");
  const double infinity = std::numeric_limits<double>::infinity();
  for (const WriterCase& c : {
           WriterCase{"numbers", 1.0, 2.0, -0.5, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
           WriterCase{"sum of S 0",
                      1.0,
                      0.0,
                      std::nullopt,
                      NonFiniteValue{"GRAPHIC.TXT", Curve::Fitted, 0.0, nan},
                      NonFiniteValue{"Graph.dat", Curve::Fitted, 0.0, nan},
                      NonFiniteValue{"Graph.GNU", Curve::Fitted, 0.0, nan},
                      std::nullopt},
           WriterCase{"sum of F 0",
                      0.0,
                      1.0,
                      -infinity,
                      NonFiniteValue{"GRAPHIC.TXT", Curve::Original, 0.0, nan},
                      NonFiniteValue{"Graph.dat", Curve::Original, 0.0, nan},
                      NonFiniteValue{"Graph.GNU", Curve::Original, 0.0, nan},
                      NonFiniteValue{"Graph.PLT", Curve::Original, std::nullopt, -infinity}},
       }) {
    const testing::TempDir dir;
    const ProgramProfile& profile = profile_of(Program::HarmonicOscillator);
    const PlotTableContent tables{profile, grid, 3, c.sum_f, c.sum_s, 1.5, params, coef};
    std::ostringstream errors;
    expect_same(write_graphic_table(dir.path(), tables), c.table, std::string(c.title) + ", GRAPHIC.TXT");
    expect_same(write_graph_file(dir.path(),
                                 {profile, grid, {1, 2, 3}, c.sum_f, c.sum_s, 1.5, params, coef, false, std::nullopt}),
                c.graph, std::string(c.title) + ", Graph.dat");
    expect_same(write_gnu_data(dir.path(), tables), c.gnu, std::string(c.title) + ", Graph.GNU");
    expect_same(write_plot_script(dir.path(), tables, c.plot_ymin, errors), c.script,
                std::string(c.title) + ", Graph.PLT");
    // What was given is what the files show.
    EXPECT_EQ(dir.read("Graph.GNU").find("NaN") != std::string::npos, c.gnu.has_value()) << c.title;
    EXPECT_EQ(dir.read("Graph.dat").find("NaN") != std::string::npos, c.graph.has_value()) << c.title;
  }
}

}  // namespace
}  // namespace zmt::driver
