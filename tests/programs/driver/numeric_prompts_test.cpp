// What the driver does with the numerical routines' notices: the pauses
// told and answered in their order, a stop turned into the end of the run
// with its message and exit status 2; the console of a whole run that pauses.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <sstream>
#include <string>

#include "driver/fit_driver.h"
#include "driver/numeric_prompts.h"
#include "tests/programs/support/program_test_support.h"
#include "driver/report.h"
#include "process_io/console.h"
#include "process_io/run_failure.h"

namespace zmt::driver {
using core::FreeFormReader;
using core::kPolintFailure;
using core::kSingularMatrix;
using core::kTooManySteps;
using core::ModelGrid;
using core::NumericNotice;
using core::NumericStatus;
using process_io::Console;
using process_io::console_pause;
using process_io::ProgressChannel;
using process_io::RecordSink;
using process_io::RunFailure;

namespace {

NumericStatus status_of(std::initializer_list<NumericNotice> notices) {
  NumericStatus status;
  for (const NumericNotice& notice : notices) status.add(notice);
  return status;
}

// The console's input holds what `answer` gives; what its output receives
// is kept.
class NumericPrompts : public ::testing::Test {
 protected:
  void answer(const std::string& input) { input_ << input; }
  std::string shown() const { return output_.str(); }
  std::string unread() {
    std::string rest;
    std::getline(input_, rest, '\0');
    return rest;
  }

 private:
  std::stringstream input_;
  std::ostringstream output_;
  std::ostringstream errors_;

 protected:
  Console console_{output_, input_, errors_};
};

TEST_F(NumericPrompts, PausesAreToldInTheirOrderAndEachWaitsForItsAnswer) {
  answer("\nnot yet\n\nrest\n");
  show_numeric_status(status_of({kSingularMatrix, kTooManySteps}), console_);
  EXPECT_EQ(shown(), "singular matrix in gaussj\nToo many steps in qromb\n");  // no leading blank
  EXPECT_EQ(unread(), "rest\n");                                               // one empty line answered each pause
}

TEST_F(NumericPrompts, NothingToTellReadsNothing) {
  answer("\n");
  show_numeric_status(NumericStatus{}, console_);
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(unread(), "\n");
}

TEST_F(NumericPrompts, AStopEndsTheRunWithStatusTwoAfterThePausesBeforeIt) {
  answer("\n\n");
  try {
    show_numeric_status(status_of({kTooManySteps, kPolintFailure}), console_);
    FAIL() << "no stop";
  } catch (const RunFailure& failure) {
    EXPECT_STREQ(failure.what(), "failure in polint");
    EXPECT_EQ(failure.exit_status(), 2);
  }
  EXPECT_EQ(shown(), "Too many steps in qromb\n");
}

TEST(ConsolePause, WaitsForAnEmptyLineOrTheEndOfInput) {
  std::istringstream answered("something\n\nafter\n");
  std::ostringstream out;
  RecordSink console(out, "\n", true);
  console_pause("singular matrix in gaussj", answered, console);
  EXPECT_EQ(out.str(), "singular matrix in gaussj\n");  // the message and a line end
  std::string rest;
  std::getline(answered, rest);
  EXPECT_EQ(rest, "after");  // the wait ended at the empty line

  std::istringstream nobody("");
  console_pause("Too many steps in qromb", nobody, console);  // returns instead of waiting forever
  SUCCEED();
}

// An output whose every write fails as a full disk does.
class FullOutput : public std::streambuf {
 protected:
  int_type overflow(int_type) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
};

// A pause whose message cannot be written ends the run with the system's
// reason and waits for nothing; a console that failed before, unseen, fails
// with a reason too.
TEST(ConsolePause, AMessageThatCannotBeWrittenEndsTheRunWithItsReason) {
  FullOutput full;
  std::ostream out(&full);
  RecordSink console(out, "\n", true);
  std::istringstream answered("\nafter\n");
  try {
    console_pause("singular matrix in gaussj", answered, console);
    FAIL() << "the pause went on";
  } catch (const RunFailure& failure) {
    EXPECT_STREQ(failure.what(), "Run-time error: cannot write a record to the console: No space left on device");
  }
  EXPECT_EQ(answered.tellg(), 0) << "the pause waited for an answer";
  try {
    console.write({std::string("ERROR IN Ropt: "), 0.5});
    FAIL() << "a failed console was written";
  } catch (const RunFailure& failure) {
    EXPECT_STREQ(failure.what(), "Run-time error: cannot write a record to the console: the system gave no reason");
  }
}

// A model whose tabulation meets a stop, as a fit's integral would.
class StoppingModel : public Model {
 public:
  explicit StoppingModel(Console& console) : console_(console) {}
  Program program() const override { return Program::Exponential; }
  void read_job_file(FreeFormReader&) override {}
  void check_limits() const override {}
  Tabulation tabulate_model() const override {
    show_numeric_status(status_of({kPolintFailure}), console_);
    return {ModelGrid(2), 2, std::nullopt, std::nullopt};
  }
  void write_model_block(RecordSink&) const override {}

 private:
  Console& console_;
};

TEST_F(NumericPrompts, TheProgramsEntryEndsAStoppedRunWithItsMessageAndStatusTwo) {
  const testing::TempDir dir;
  dir.write("Function.dat", "");
  StoppingModel model(console_);
  core::ThreadPool pool(1);
  core::EvaluationCount evaluations;
  ProgressChannel no_progress(-1);
  const RunContext run{dir.path(), console_, {pool, evaluations}, no_progress};
  EXPECT_EQ(run_fitting_program(model, run), 2);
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
