// The console records of a fitting program reach a pipe as they are written,
// not when the program ends: the desktop program shows them in the program's
// console window while it runs, and a run that is killed keeps what it wrote.
// A pipe whose reader has gone is a console that cannot be written.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/programs/support/child_program.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::process_io {
namespace {

// A program started in `dir` with its standard output and error on one pipe.
class PipedProgram {
 public:
  PipedProgram(const std::string& program, const testing::TempDir& dir) {
    int fds[2];
    if (pipe(fds) != 0) return;
    child_.emplace(program, dir.path(),
                   testing::ChildSetup{.descriptors = {testing::opened(0, "/dev/null", O_RDONLY),
                                                       testing::duplicated(1, fds[1]), testing::duplicated(2, fds[1])},
                                       .closed = {fds[0], fds[1]}});
    close(fds[1]);
    out_ = fds[0];
  }

  ~PipedProgram() {
    child_.reset();
    if (out_ >= 0) close(out_);
  }

  bool started() const { return child_ && child_->started(); }

  // Reads until `text` has arrived or the output ends; false when it never came.
  bool read_until(const std::string& text, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (output.find(text) == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd ready{out_, POLLIN, 0};
      if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[4096];
      const ssize_t n = read(out_, buffer, sizeof buffer);
      if (n <= 0) return false;  // the program has ended and its output is complete
      output.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }

  bool still_running() { return child_->running(); }

  std::string output;

 private:
  std::optional<testing::ChildProgram> child_;
  int out_ = -1;
};

TEST(ConsolePipe, FirstIterationRecordArrivesWhileTheProgramRuns) {
  testing::TempDir dir;
  dir.write("Function.dat", testing::read_file(std::string(ZMT_EXAMPLES_DIR) + "/exponential/Function.dat"));
  // One iteration of very many trials: the run goes on for seconds after its
  // first banner, and is killed as soon as the banner has been seen.
  dir.write_records("ZMT.dat", {"Interval for searching the optimal R0:", "0.5", "10.0", "ZMT power (n):", "0",
                                "Multiplier N:", "3.0", "ZMT terms number (kmax):", "3", "Searching points:", "200000",
                                "Iterations number (niter):", "1"});
  PipedProgram program("ZMT_EXP", dir);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.read_until("*****  ITERATION:            1   *****\n", std::chrono::seconds(120)))
      << program.output;
  // Nothing of what follows the iteration's trials has come with it.
  EXPECT_EQ(program.output.find("ERROR IN Ropt:"), std::string::npos) << program.output;
  EXPECT_TRUE(program.still_running()) << "the banner came only when the program ended";
}

struct ClosedPipeCase {
  const char* program;
  const char* example;
};

void PrintTo(const ClosedPipeCase& c, std::ostream* out) { *out << c.program; }

class ClosedPipe : public ::testing::TestWithParam<ClosedPipeCase> {};

// `ZMT_EXP | head -c 10` once head has ended: the first console record meets
// a pipe without a reader. The run ends with exit status 1 and the message
// on the standard error, not by the broken-pipe signal, and leaves the
// provisional report whole and no unfinished file.
TEST_P(ClosedPipe, EndsWithStatusOneAndTheMessageOnStandardError) {
  const ClosedPipeCase& c = GetParam();
  testing::TempDir dir;
  std::filesystem::copy(std::string(ZMT_EXAMPLES_DIR) + "/" + c.example, dir.path(),
                        std::filesystem::copy_options::recursive);
  dir.write_records("ZMT.dat", testing::short_search_parameters());
  const testing::TempDir aside;
  const std::string errors = (aside.path() / "errors").string();

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);  // the reader has gone
  // The signal's default action, whatever the test's own process does with it.
  testing::ChildProgram program(
      c.program, dir.path(),
      {.descriptors = {testing::opened(0, "/dev/null", O_RDONLY), testing::duplicated(1, fds[1]),
                       testing::opened(2, errors, O_WRONLY | O_CREAT | O_TRUNC)},
       .closed = {fds[1]},
       .default_signals = {SIGPIPE}});
  close(fds[1]);
  ASSERT_TRUE(program.started());
  const int status = program.wait();

  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(aside.read("errors"), "Run-time error: cannot write a record to the console: Broken pipe\n");
  EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")));
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".unfinished-"), std::string::npos) << entry.path();
}

// ZMT_EXP's first record is the first iteration's banner; ZMT_FDP's comes
// right after its point table is read.
INSTANTIATE_TEST_SUITE_P(Programs, ClosedPipe,
                         ::testing::Values(ClosedPipeCase{"ZMT_EXP", "exponential"},
                                           ClosedPipeCase{"ZMT_FDP", "points"}),
                         [](const auto& case_info) { return std::string(case_info.param.program); });

}  // namespace
}  // namespace zmt::process_io
