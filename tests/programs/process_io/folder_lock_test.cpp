// One fitting program at a time in a folder: a second one started while the
// first runs ends at once with exit status 1 and touches nothing, and the
// first one's files come out as those of a run alone. A folder that cannot
// be locked ends the run in the same way, naming the folder and the reason,
// and so does a file of an earlier run that the run cannot remove.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "process_io/folder_lock.h"
#include "process_io/run_failure.h"
#include "tests/programs/support/child_program.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::process_io {
namespace {

namespace fs = std::filesystem;
using testing::kUnprivilegedUser;

// A program started in a folder with its standard input and output on pipes:
// it waits at its pauses until the test answers or closes its input.
class PausedProgram {
 public:
  PausedProgram(const std::string& program, const fs::path& dir) {
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    child_.emplace(program, dir,
                   testing::ChildSetup{.descriptors = {testing::duplicated(0, in[0]), testing::duplicated(1, out[1]),
                                                       testing::opened(2, "/dev/null", O_WRONLY)},
                                       .closed = {in[0], in[1], out[0], out[1]}});
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }

  ~PausedProgram() {
    close_input();
    child_.reset();
    if (output_ >= 0) close(output_);
  }

  bool started() const { return child_ && child_->started(); }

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
    const int status = child_->wait();
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  }

  std::string console;

 private:
  void close_input() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }

  std::optional<testing::ChildProgram> child_;
  int input_ = -1;
  int output_ = -1;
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

std::string cannot_lock(const fs::path& folder, const std::string& reason) {
  return "Run-time error: cannot lock the folder \"" + folder.string() + "\": " + reason;
}

struct UnlockableCase {
  const char* title;
  const char* name;  // in the test's folder
  const char* reason;
  const char* shown_name = nullptr;  // as the message shows it, when not as it is
};
void PrintTo(const UnlockableCase& c, std::ostream* out) { *out << c.title; }

class UnlockableFolder : public ::testing::TestWithParam<UnlockableCase> {};

TEST_P(UnlockableFolder, IsRefusedWithItsNameAndTheReason) {
  const UnlockableCase& c = GetParam();
  const testing::TempDir dir;
  dir.write("file", "");
  const fs::path folder = dir.path() / c.name;
  try {
    const FolderLock lock(folder);
    FAIL() << "locked";
  } catch (const RunFailure& failure) {
    const fs::path shown = c.shown_name != nullptr ? dir.path() / c.shown_name : folder;
    EXPECT_EQ(failure.what(), cannot_lock(shown, c.reason));
    EXPECT_EQ(failure.exit_status(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, UnlockableFolder,
                         ::testing::Values(UnlockableCase{"Missing", "missing", "No such file or directory"},
                                           UnlockableCase{"AFile", "file", "Not a directory"},
                                           UnlockableCase{"ControlCharacterInItsName", "new\nline",
                                                          "No such file or directory", "new\\x0Aline"}),
                         [](const auto& case_info) { return std::string(case_info.param.title); });

// Exit statuses of the child before it becomes the program.
constexpr int kFolderReadable = 125;  // the permissions do not stop this user
constexpr int kCannotRun = 126;       // the user may not run the program

// Runs `program` in `folder` as the unprivileged user (as itself when not
// root), its console into `console`; the exit status. With
// `only_if_unreadable`, only when that user may not read the folder.
int run_as_user(const std::string& program, const fs::path& folder, const fs::path& console, bool only_if_unreadable) {
  const std::string executable = testing::program_path(program);
  const bool root = geteuid() == 0;
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (out < 0 || in < 0) _exit(kCannotRun);
    if (root && (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedUser) != 0 || setuid(kUnprivilegedUser) != 0))
      _exit(kCannotRun);
    if (chdir(folder.c_str()) != 0 || access(executable.c_str(), X_OK) != 0) _exit(kCannotRun);
    if (only_if_unreadable && open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) >= 0) _exit(kFolderReadable);
    if (dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) _exit(kCannotRun);
    char* argv[] = {const_cast<char*>(executable.c_str()), nullptr};
    execv(executable.c_str(), argv);
    _exit(kCannotRun);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A folder the user may write and search but not read (mode 0300): the lock
// cannot be taken there, and a run without it could meet a second program.
TEST(FolderLock, AFolderThatMayNotBeReadEndsTheRunTouchingNothing) {
  const testing::TempDir dir;
  const fs::path job = dir.path() / "job";
  fs::copy(std::string(ZMT_EXAMPLES_DIR) + "/exponential", job, fs::copy_options::recursive);
  dir.write_records("job/ZMT.dat", testing::short_search_parameters());
  const auto before = folder_state(job);
  if (geteuid() == 0) {
    // The unprivileged user reaches the job through the test's folder and
    // owns it, with its files.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    ASSERT_EQ(chown(job.c_str(), kUnprivilegedUser, kUnprivilegedUser), 0);
    for (const auto& entry : fs::directory_iterator(job))
      ASSERT_EQ(chown(entry.path().c_str(), kUnprivilegedUser, kUnprivilegedUser), 0);
  }
  fs::permissions(job, fs::perms::owner_write | fs::perms::owner_exec);
  const testing::TempDir aside;
  const int status = run_as_user("ZMT_EXP", job, aside.path() / "console", true);
  fs::permissions(job, fs::perms::owner_all);  // readable again, for the test and its clean-up
  if (status == kFolderReadable) GTEST_SKIP() << "the permissions of a folder do not stop this user";
  if (status == kCannotRun) GTEST_SKIP() << "cannot run the program as a user whom the permissions stop";
  EXPECT_EQ(status, 1);
  // As many console lines as the folder's name makes it.
  const std::string console = aside.read("console");
  EXPECT_EQ(testing::unwrapped(console), " " + cannot_lock(fs::canonical(job), "Permission denied") + "\n");
  EXPECT_TRUE(testing::messages_broken_after_blanks(console));
  EXPECT_TRUE(folder_state(job) == before) << "the program changed the folder";
}

struct UnremovableCase {
  const char* title;
  const char* name;  // the earlier run's file
  bool sticky;       // a sticky folder that all may write, and a file of root's; else a folder none may write
  const char* message;
};
void PrintTo(const UnremovableCase& c, std::ostream* out) { *out << c.title; }

class UnremovableEarlierOutput : public ::testing::TestWithParam<UnremovableCase> {};

// A scan file or a temporary file of an earlier run that the run cannot
// remove would pass for this run's: the run ends at its start, naming it,
// and the folder stays as it was.
TEST_P(UnremovableEarlierOutput, EndsTheRunAtItsStartNamingTheFile) {
  const UnremovableCase& c = GetParam();
  const bool root = geteuid() == 0;
  if (c.sticky && !root) GTEST_SKIP() << "only root can leave a file of another user";
  const testing::TempDir dir;
  const fs::path job = dir.path() / "job";
  fs::copy(std::string(ZMT_EXAMPLES_DIR) + "/exponential", job, fs::copy_options::recursive);
  dir.write_records("job/ZMT.dat", testing::short_search_parameters());
  dir.write("job/RESULTS", "earlier report\r\n");
  dir.write(std::string("job/") + c.name, "earlier\r\n");
  // The unprivileged user reaches the job through the test's folder.
  if (root) fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(job, c.sticky ? fs::perms::all | fs::perms::sticky_bit
                                : fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const auto before = folder_state(job);
  const testing::TempDir aside;
  const int status = run_as_user("ZMT_EXP", job, aside.path() / "console", false);
  fs::permissions(job, fs::perms::owner_all);  // for the clean-up
  if (status == kCannotRun) GTEST_SKIP() << "cannot run the program as a user whom the permissions stop";
  EXPECT_EQ(status, 1);
  EXPECT_EQ(testing::unwrapped(aside.read("console")), std::string(" ") + c.message + "\n");
  EXPECT_TRUE(folder_state(job) == before) << "the program changed the folder";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnremovableEarlierOutput,
    ::testing::Values(UnremovableCase{"StickyFolder", "DATA_RES 3", true,
                                      "Run-time error: cannot remove the file an earlier run left: Operation not "
                                      "permitted (unit 2, file \"DATA_RES 3\")"},
                      UnremovableCase{"FolderNoneMayWrite", "Graph.GNU.unfinished-4711-2", false,
                                      "Run-time error: cannot remove the file an earlier run left: Permission denied "
                                      "(unit 5, file \"Graph.GNU.unfinished-4711-2\")"}),
    [](const auto& case_info) { return std::string(case_info.param.title); });

}  // namespace
}  // namespace zmt::process_io
