// What the process around a run cannot give never aborts it: a standard
// output that cannot be written ends the run with exit status 1 and the
// message on the standard error; worker threads that cannot be started
// leave the work to the threads that could, with the same output files.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "tests/programs/support/program_test_support.h"

namespace zmt::process_io {
namespace {

namespace fs = std::filesystem;

struct ShellRun {
  bool exited = false;  // false: ended by a signal (an abort)
  int status = -1;
  std::string errors;
};

// Runs ZMT_EXP in `dir` through the shell: `setup` runs first (a limit), and
// `output` redirects the standard output. The standard error is kept apart.
ShellRun run_exp_with(const testing::TempDir& dir, const std::string& setup, const std::string& output) {
  const testing::TempDir aside;
  const fs::path errors = aside.path() / "errors";
  const std::string command = "cd '" + dir.path().string() + "' && " + setup + " OMP_NUM_THREADS=4 '" +
                              testing::program_path("ZMT_EXP") + "' </dev/null " + output + " 2>'" + errors.string() +
                              "'";
  const int status = std::system(command.c_str());
  ShellRun run;
  run.exited = WIFEXITED(status);
  run.status = run.exited ? WEXITSTATUS(status) : -1;
  run.errors = testing::read_file(errors);
  return run;
}

// A search from r0 = 0 pauses at the initial fit's singular matrix before
// its first record.
void copy_exponential_example(const testing::TempDir& dir, bool pausing = false) {
  fs::copy(std::string(ZMT_EXAMPLES_DIR) + "/exponential", dir.path(), fs::copy_options::recursive);
  dir.write_records("ZMT.dat",
                    pausing ? testing::short_search_parameters("0.0", "10.0") : testing::short_search_parameters());
}

struct OutputCase {
  const char* title;
  const char* redirection;
  const char* reason;
  bool written_before;   // the console failed at its first record; else before anything was written
  bool pausing = false;  // its first console write is a pause's message
  const char* setup = "";
};
void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.title; }

class UnwritableStandardOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(UnwritableStandardOutput, EndsWithStatusOneAndTheMessageOnStandardError) {
  const OutputCase& c = GetParam();
  testing::TempDir dir;
  copy_exponential_example(dir, c.pausing);
  const ShellRun run = run_exp_with(dir, c.setup, c.redirection);
  ASSERT_TRUE(run.exited) << "ended by a signal";
  EXPECT_EQ(run.status, 1) << run.errors;
  EXPECT_EQ(run.errors, std::string("Run-time error: cannot write a record to the console: ") + c.reason + "\n");
  if (c.written_before)
    EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")));
  else
    EXPECT_FALSE(dir.exists("RESULTS"));
}

INSTANTIATE_TEST_SUITE_P(Outputs, UnwritableStandardOutput,
                         ::testing::Values(OutputCase{"FullDisk", ">/dev/full", "No space left on device", true},
                                           OutputCase{"FullDiskAtAPause", ">/dev/full", "No space left on device", true,
                                                      true},
                                           // Seen before the run opens a file that would take its place.
                                           OutputCase{"ClosedDescriptor", ">&-", "Bad file descriptor", false},
                                           // The progress channel's own descriptor must not take its number.
                                           OutputCase{"ClosedDescriptorBesideAProgressChannel", "3>/dev/null >&-",
                                                      "Bad file descriptor", false, false, "ZMT_PROGRESS_FD=3"}),
                         [](const auto& case_info) { return std::string(case_info.param.title); });

// A stack limit of some terabytes: every new thread's stack is refused, so
// no worker starts and the calling thread does all the work.
TEST(ThreadsThatCannotStart, RunEndsWithTheFilesOfAnOrdinaryRun) {
  testing::TempDir ordinary;
  testing::TempDir limited;
  copy_exponential_example(ordinary);
  copy_exponential_example(limited);
  const ShellRun expected = run_exp_with(ordinary, "", ">/dev/null");
  const ShellRun run = run_exp_with(limited, "ulimit -s 4000000000 &&", ">/dev/null");
  ASSERT_EQ(expected.status, 0) << expected.errors;
  ASSERT_TRUE(run.exited) << "ended by a signal";
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, expected.errors);
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(ordinary.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(limited.read(name), ordinary.read(name)) << name;
    ++files;
  }
  EXPECT_EQ(files, static_cast<std::size_t>(std::distance(fs::directory_iterator(limited.path()), {})));
  EXPECT_GT(files, 8u);  // the job files, the report, the scan files and the graph files
}

}  // namespace
}  // namespace zmt::process_io
