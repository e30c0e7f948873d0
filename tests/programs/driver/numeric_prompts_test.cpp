// What the driver does with the numerical routines' notices: the pauses
// told and answered in their order, a stop turned into the end of the run
// with its message and exit status 2; the console of a whole run that pauses.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "driver/fit_driver.h"
#include "driver/numeric_prompts.h"
#include "tests/programs/support/program_test_support.h"
#include "driver/report.h"
#include "driver/run_failure.h"

namespace zmt::driver {
using core::FreeFormReader;
using core::kPolintFailure;
using core::kSingularMatrix;
using core::kTooManySteps;
using core::ModelGrid;
using core::NumericNotice;
using core::NumericStatus;

namespace {

NumericStatus status_of(std::initializer_list<NumericNotice> notices) {
  NumericStatus status;
  for (const NumericNotice& notice : notices) status.add(notice);
  return status;
}

// The standard input holds `input`; what the standard output receives is kept.
class NumericPrompts : public ::testing::Test {
 protected:
  void answer(const std::string& input) { input_ << input; }
  std::string shown() const { return output_.str(); }
  std::string unread() {
    std::string rest;
    std::getline(std::cin, rest, '\0');
    return rest;
  }

  ~NumericPrompts() override {
    std::cin.rdbuf(saved_in_);
    std::cin.clear();
    std::cout.rdbuf(saved_out_);
  }

 private:
  std::stringstream input_;
  std::ostringstream output_;
  std::streambuf* saved_in_ = std::cin.rdbuf(input_.rdbuf());
  std::streambuf* saved_out_ = std::cout.rdbuf(output_.rdbuf());
};

TEST_F(NumericPrompts, PausesAreToldInTheirOrderAndEachWaitsForItsAnswer) {
  answer("\nnot yet\n\nrest\n");
  show_numeric_status(status_of({kSingularMatrix, kTooManySteps}));
  EXPECT_EQ(shown(), "singular matrix in gaussj\nToo many steps in qromb\n");  // no leading blank
  EXPECT_EQ(unread(), "rest\n");                                               // one empty line answered each pause
}

TEST_F(NumericPrompts, NothingToTellReadsNothing) {
  answer("\n");
  show_numeric_status(NumericStatus{});
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(unread(), "\n");
}

TEST_F(NumericPrompts, AStopEndsTheRunWithStatusTwoAfterThePausesBeforeIt) {
  answer("\n\n");
  try {
    show_numeric_status(status_of({kTooManySteps, kPolintFailure}));
    FAIL() << "no stop";
  } catch (const RunFailure& failure) {
    EXPECT_STREQ(failure.what(), "failure in polint");
    EXPECT_EQ(failure.exit_status(), 2);
  }
  EXPECT_EQ(shown(), "Too many steps in qromb\n");
}

// A model whose tabulation meets a stop, as a fit's integral would.
class StoppingModel : public Model {
 public:
  Program program() const override { return Program::Exponential; }
  void read_job_file(FreeFormReader&) override {}
  void check_limits() const override {}
  Tabulation tabulate_model() const override {
    show_numeric_status(status_of({kPolintFailure}));
    return {ModelGrid(2), 2, std::nullopt, std::nullopt};
  }
  void write_model_block(RecordSink&) const override {}
};

TEST_F(NumericPrompts, TheProgramsEntryEndsAStoppedRunWithItsMessageAndStatusTwo) {
  testing::CurrentTempDir dir;
  dir.write("Function.dat", "");
  StoppingModel model;
  EXPECT_EQ(run_fitting_program(model), 2);
  EXPECT_EQ(shown(), " failure in polint\n");
  EXPECT_TRUE(testing::is_provisional_report(dir.read(kReportFile)));
}

// A search from r0 = 0 with three terms: the initial fit's matrix is all zero.
// Its solve pauses once at the zero pivot of pass 1, finds no pivot in
// passes 2 and 3 and goes on with the pivot of pass 1, pausing at each of
// the three rows of pass 3 and at its zero pivot; the coefficients are not
// numbers, and so is the fit error. Each pause is its message and a line end.
TEST(SearchFromZero, ConsoleShowsEverySingularPassWithoutLeadingBlanks) {
  testing::TempDir dir;
  std::filesystem::copy(std::string(ZMT_EXAMPLES_DIR) + "/gaussian", dir.path(),
                        std::filesystem::copy_options::recursive);
  dir.write_records("ZMT.dat", testing::short_search_parameters("0.0", "10.0"));
  const testing::ProgramRun run = testing::run_program("ZMT_GAUSS", dir);
  std::string initial_fit;
  for (int pause = 0; pause < 5; ++pause) initial_fit += "singular matrix in gaussj\n";
  initial_fit += "Too many steps in qromb\n *****  ITERATION:            1   *****\n";
  EXPECT_EQ(run.console.rfind(initial_fit, 0), 0u) << run.console;
}

}  // namespace
}  // namespace zmt::driver
