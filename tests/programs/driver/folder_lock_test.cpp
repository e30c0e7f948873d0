// One fitting program at a time in a folder: a second one started while the
// first runs ends at once with exit status 1 and touches nothing, and the
// first one's files come out as those of a run alone.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "driver/folder_lock.h"
#include "driver/run_failure.h"
#include "tests/programs/support/program_test_support.h"

extern char** environ;

namespace zmt::driver {
namespace {

namespace fs = std::filesystem;

// A program started in a folder with its standard input and output on pipes:
// it waits at its pauses until the test answers or closes its input.
class PausedProgram {
 public:
  PausedProgram(const std::string& program, const fs::path& dir) {
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    const std::string executable = testing::program_path(program);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());  // the child starts in the job's folder
    char* argv[] = {const_cast<char*>(executable.c_str()), nullptr};
    if (posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }

  ~PausedProgram() {
    close_input();
    if (pid_ > 0 && status_ < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
  }

  bool started() const { return pid_ > 0; }

  // Reads the standard output until `text` has come; false when it never did.
  bool read_until(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (console.find(text) == std::string::npos) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd ready{output_, POLLIN, 0};
      if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[4096];
      const ssize_t n = read(output_, buffer, sizeof buffer);
      if (n <= 0) return false;
      console.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }

  // Closes the standard input, so that every pause goes on, reads the rest
  // of the output and waits for the end; the exit status.
  int finish() {
    close_input();
    read_until(std::string(1, '\0'));  // the console holds no NUL: up to its end
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return status_;
  }

  std::string console;

 private:
  void close_input() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }

  pid_t pid_ = 0;
  int input_ = -1;
  int output_ = -1;
  int status_ = -1;
};

// The names, contents and modification times of a folder's files.
struct FileState {
  std::string content;
  fs::file_time_type written;
  bool operator==(const FileState&) const = default;
};
std::map<std::string, FileState> folder_state(const fs::path& dir) {
  std::map<std::string, FileState> state;
  for (const auto& entry : fs::directory_iterator(dir))
    state[entry.path().filename().string()] = {testing::read_file(entry.path()), entry.last_write_time()};
  return state;
}

// A search from r0 = 0: the initial fit's matrix is all zero, and its first
// pause holds the first program until its input is closed.
void write_pausing_job(const testing::TempDir& dir) {
  fs::copy(std::string(ZMT_EXAMPLES_DIR) + "/exponential", dir.path(), fs::copy_options::recursive);
  dir.write_records("ZMT.dat", testing::short_search_parameters("0.0", "10.0"));
}

TEST(FolderLock, SecondProgramEndsAtOnceAndTouchesNothing) {
  testing::TempDir dir;
  write_pausing_job(dir);
  PausedProgram first("ZMT_EXP", dir.path());
  ASSERT_TRUE(first.started());
  ASSERT_TRUE(first.read_until("singular matrix in gaussj\n")) << first.console;
  const auto before = folder_state(dir.path());
  EXPECT_TRUE(testing::is_provisional_report(before.at("RESULTS").content));

  // The second program's console goes to a folder of its own.
  const testing::TempDir aside;
  const std::string command = "cd '" + dir.path().string() + "' && '" + testing::program_path("ZMT_GAUSS") +
                              "' </dev/null >'" + (aside.path() / "console").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(aside.read("console"), std::string(" ") + kFolderTaken + "\n");
  EXPECT_TRUE(folder_state(dir.path()) == before) << "the second program changed the folder";

  // The first one's files are those of the same job run alone.
  EXPECT_EQ(first.finish(), 0) << first.console;
  testing::TempDir alone;
  write_pausing_job(alone);
  ASSERT_EQ(testing::run_program("ZMT_EXP", alone).status, 0);
  const auto after = folder_state(dir.path());
  EXPECT_EQ(after.size(), folder_state(alone.path()).size());
  for (const auto& [name, state] : after) EXPECT_EQ(state.content, alone.read(name)) << name;
}

// The lock belongs to one run, also within one process (a run started by a
// test or the benchmark): taken while it lives, free again after.
TEST(FolderLock, IsTheRunsUntilItEnds) {
  const testing::TempDir dir;
  {
    const FolderLock run(dir.path());
    try {
      const FolderLock second(dir.path());
      FAIL() << "the folder was taken twice";
    } catch (const RunFailure& failure) {
      EXPECT_STREQ(failure.what(), kFolderTaken);
      EXPECT_EQ(failure.exit_status(), 1);
    }
  }
  EXPECT_NO_THROW(FolderLock{dir.path()});
  EXPECT_TRUE(fs::is_empty(dir.path()));  // no lock file left behind
}

}  // namespace
}  // namespace zmt::driver
