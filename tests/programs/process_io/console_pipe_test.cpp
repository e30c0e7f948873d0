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
#include <spawn.h>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/programs/support/program_test_support.h"

extern char** environ;

namespace zmt::process_io {
namespace {

// A program started in `dir` with its standard output and error on one pipe.
class PipedProgram {
 public:
  PipedProgram(const std::string& program, const testing::TempDir& dir) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const std::string executable = testing::program_path(program);
    posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());  // the child starts in the job's directory
    char* argv[] = {const_cast<char*>(executable.c_str()), nullptr};
    if (posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fds[0];
  }

  ~PipedProgram() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }

  bool started() const { return pid_ > 0; }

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

  bool still_running() {
    if (ended_) return false;
    int status = 0;
    ended_ = waitpid(pid_, &status, WNOHANG) == pid_;
    return !ended_;
  }

  std::string output;

 private:
  pid_t pid_ = 0;
  int out_ = -1;
  bool ended_ = false;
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
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
  // The signal's default action, whatever the test's own process does with it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t broken_pipe;
  sigemptyset(&broken_pipe);
  sigaddset(&broken_pipe, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &broken_pipe);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const std::string executable = testing::program_path(c.program);
  char* argv[] = {const_cast<char*>(executable.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, executable.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  ASSERT_EQ(spawned, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);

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
