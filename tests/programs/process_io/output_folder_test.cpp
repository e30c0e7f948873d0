// The output files of a run as a whole: every run starts from a folder that
// holds none of an earlier run's scan files or unfinished files, a name that
// no file can be written to ends the run at its start, and a run ended by a
// termination signal leaves no unfinished file.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/message_records.h"
#include "exchange/expansion_file.h"
#include "exchange/graph_format.h"
#include "driver/run_outputs.h"
#include "process_io/folder_lock.h"
#include "process_io/output_folder.h"
#include "process_io/run_failure.h"
#include "tests/programs/support/child_program.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::process_io {
namespace {

namespace fs = std::filesystem;

void copy_example(const std::string& example, const testing::TempDir& dir) {
  fs::copy(std::string(ZMT_EXAMPLES_DIR) + "/" + example, dir.path(), fs::copy_options::recursive);
}

// The search of testing::short_search_parameters, with `niter` iterations
// (the step stays above the tolerance for eight).
std::vector<std::string> search_with_iterations(const std::string& niter) {
  return exchange::expansion_records({"0.5", "10.0", "0", "3.0", "3", "12", niter});
}

// The names of the folder's entries that are scan files, sorted.
std::vector<std::string> scan_files(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (exchange::is_scan_file_name(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct RerunCase {
  const char* name;
  const char* niter;  // of the second run
  bool refused;       // the second job is refused before its search
  std::vector<std::string> scan_files;
};

void PrintTo(const RerunCase& c, std::ostream* out) { *out << c.name; }

class RunAfterEightIterations : public ::testing::TestWithParam<RerunCase> {};

// A run after an eight-iteration run: the folder holds the scan files of
// this run alone, so that no viewer shows the earlier run's scan beside this
// run's report.
TEST_P(RunAfterEightIterations, LeavesOnlyItsOwnScanFiles) {
  const RerunCase& c = GetParam();
  testing::TempDir dir;
  copy_example("exponential", dir);
  dir.write_records("ZMT.dat", search_with_iterations("8"));
  const testing::ProgramRun earlier = testing::run_program("ZMT_EXP", dir);
  ASSERT_EQ(earlier.status, 0) << earlier.console;
  ASSERT_EQ(scan_files(dir.path()).size(), 8u);

  dir.write_records("ZMT.dat", search_with_iterations(c.niter));
  if (c.refused) {
    std::vector<std::string> job = dir.lines("Function.dat");
    job[1] = "20000";  // DATA NUMBER above the grid
    dir.write_records("Function.dat", job);
  }
  const testing::ProgramRun run = testing::run_program("ZMT_EXP", dir);
  EXPECT_EQ(run.status != 0, c.refused) << run.console;
  EXPECT_EQ(testing::is_provisional_report(dir.read("RESULTS")), c.refused);
  EXPECT_EQ(scan_files(dir.path()), c.scan_files);
}

INSTANTIATE_TEST_SUITE_P(
    EarlierOutputs, RunAfterEightIterations,
    ::testing::Values(RerunCase{"TwoIterations", "2", false, {"DATA_RES 1", "DATA_RES 2"}},
                      RerunCase{"NoIteration", "0", false, {}},
                      RerunCase{"RefusedJob", "2", true, {}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Files a killed run left unfinished go with the scan files; what only looks
// like them stays, and so does a folder of a scan file's name.
TEST(EarlierOutputs, UnfinishedFilesGoAndUnrelatedFilesStay) {
  testing::TempDir dir;
  copy_example("exponential", dir);
  dir.write_records("ZMT.dat", search_with_iterations("2"));
  const std::vector<std::string> removed = {"RESULTS.unfinished-1-1", "Graph.GNU.unfinished-4711-12",
                                            "DATA_RES 7.unfinished-9-0", "DATA_RES 9", "DATA_RES120"};
  const std::vector<std::string> kept = {"DATA_RES_notes",       "RESULTS.bak",
                                         "DATA_RES01",           "DATA_RES 0",
                                         "RESULTS.unfinished-1", "RESULTS.unfinished-1-1.txt",
                                         "notes.unfinished-1-1", "Function.dat.unfinished-1-1"};
  for (const std::string& name : removed) dir.write(name, "earlier\r\n");
  for (const std::string& name : kept) dir.write(name, "kept\r\n");
  fs::create_symlink("/dev/null", dir.path() / "DATA_RES 8");
  fs::create_directory(dir.path() / "DATA_RES 5");

  const testing::ProgramRun run = testing::run_program("ZMT_EXP", dir);
  ASSERT_EQ(run.status, 0) << run.console;
  for (const std::string& name : removed) EXPECT_FALSE(dir.exists(name)) << name;
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "DATA_RES 8")));
  for (const std::string& name : kept) EXPECT_EQ(dir.read(name), "kept\r\n") << name;
  EXPECT_TRUE(fs::is_directory(dir.path() / "DATA_RES 5"));
  EXPECT_EQ(scan_files(dir.path()), (std::vector<std::string>{"DATA_RES 1", "DATA_RES 2", "DATA_RES 5"}));
  EXPECT_EQ(testing::unfinished_files(dir.path()),
            (std::vector<std::string>{"Function.dat.unfinished-1-1", "RESULTS.unfinished-1",
                                      "RESULTS.unfinished-1-1.txt", "notes.unfinished-1-1"}));
}

// The removal goes by the folder the run holds open, not by its name: a
// folder renamed meanwhile keeps losing its earlier outputs, and the one
// that took its name keeps its own.
TEST(EarlierOutputs, GoFromTheFolderHeldOpenNotTheOneOfItsName) {
  const testing::TempDir dir;
  const fs::path held = dir.path() / "job";
  fs::create_directory(held);
  const FolderLock lock(held);
  for (const char* name : {"DATA_RES 1", "RESULTS.unfinished-1-1"})
    dir.write(std::string("job/") + name, "earlier\r\n");
  fs::rename(held, dir.path() / "moved");
  fs::create_directory(held);
  dir.write("job/DATA_RES 1", "another folder's\r\n");
  remove_earlier_outputs(held, lock.descriptor(), driver::kRunOutputs);
  EXPECT_TRUE(fs::is_empty(dir.path() / "moved"));
  EXPECT_EQ(dir.read("job/DATA_RES 1"), "another folder's\r\n");
}

TEST(EarlierOutputs, AFolderThatCannotBeListedEndsTheRun) {
  const testing::TempDir dir;
  dir.write("file", "");
  const int not_a_folder = open((dir.path() / "file").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(not_a_folder, 0);
  try {
    remove_earlier_outputs(dir.path(), not_a_folder, driver::kRunOutputs);
    FAIL() << "listed";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.what(),
              "Run-time error: cannot list the folder \"" + dir.path().string() + "\": Not a directory");
  }
  close(not_a_folder);
}

enum class NodeKind { Pipe, Socket };

struct SpecialOutputCase {
  const char* name;
  const char* file;
  NodeKind kind;
  int unit;
};

void PrintTo(const SpecialOutputCase& c, std::ostream* out) { *out << c.name; }

class SpecialFileAsOutputName : public ::testing::TestWithParam<SpecialOutputCase> {};

// A named pipe or a socket of an output's name: the run would wait for a
// reader when that file's turn comes, after the whole fit. It ends at its
// start instead, naming the file, with the provisional report in place
// (unless the report's own name is the pipe) and nothing else written.
TEST_P(SpecialFileAsOutputName, EndsAtTheStartNamingTheFile) {
  const SpecialOutputCase& c = GetParam();
  testing::TempDir dir;
  copy_example("exponential", dir);
  dir.write_records("ZMT.dat", testing::short_search_parameters());
  const fs::path node = dir.path() / c.file;
  if (c.kind == NodeKind::Pipe) {
    ASSERT_EQ(mkfifo(node.c_str(), 0600), 0);
  } else {
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(node.native().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, node.c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(sock);
  }
  const testing::TempDir aside;
  const std::string command = "cd '" + dir.path().string() + "' && timeout 60 '" + testing::program_path("ZMT_EXP") +
                              "' </dev/null >'" + (aside.path() / "console").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "124: the time limit ended the run";
  std::string expected;  // the message as console lines
  for (const std::string& record :
       core::message_records("Run-time error: the name is a device, pipe or socket, not a regular file (unit " +
                             std::to_string(c.unit) + ", file \"" + c.file + "\")"))
    expected += record + "\n";
  EXPECT_EQ(aside.read("console"), expected);
  if (std::string(c.file) != "RESULTS") {
    EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")));
  }
  EXPECT_FALSE(dir.exists("Graph.dat"));
  EXPECT_TRUE(c.kind == NodeKind::Pipe ? fs::is_fifo(node) : fs::is_socket(node));
  EXPECT_TRUE(testing::unfinished_files(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Files, SpecialFileAsOutputName,
                         ::testing::Values(SpecialOutputCase{"GnuDataPipe", "Graph.GNU", NodeKind::Pipe, 5},
                                           SpecialOutputCase{"ScanFilePipe", "DATA_RES 1", NodeKind::Pipe, 2},
                                           SpecialOutputCase{"ReportPipe", "RESULTS", NodeKind::Pipe, 3},
                                           SpecialOutputCase{"PlotScriptSocket", "Graph.PLT", NodeKind::Socket, 6}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

struct DeviceCase {
  const char* name;
  const char* file;  // a character device of that name, like /dev/null
  const char* niter;
  bool refused;
};

void PrintTo(const DeviceCase& c, std::ostream* out) { *out << c.name; }

class CharacterDeviceAsOutputName : public ::testing::TestWithParam<DeviceCase> {};

// A device at an output's name takes that file's records, but the first
// scan file is read back for the extremum scan, after the whole search: a
// device there ends the run before its search, naming it, when the run
// writes that file.
TEST_P(CharacterDeviceAsOutputName, IsWrittenUnlessTheRunReadsItBack) {
  const DeviceCase& c = GetParam();
  testing::TempDir dir;
  copy_example("exponential", dir);
  dir.write_records("ZMT.dat", search_with_iterations(c.niter));
  const fs::path node = dir.path() / c.file;
  if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "cannot make a device node: " << std::strerror(errno);
  const testing::ProgramRun run = testing::run_program("ZMT_EXP", dir);
  ASSERT_TRUE(WIFEXITED(run.status));
  if (c.refused) {
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    EXPECT_EQ(
        run.console,
        std::string(" Run-time error: the name is a device, pipe or socket, not a regular file (unit 2, file \"") +
            c.file + "\")\n");
    EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")));
    EXPECT_TRUE(scan_files(dir.path()) == std::vector<std::string>{c.file});
  } else {
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.console;
    EXPECT_FALSE(testing::is_provisional_report(dir.read("RESULTS")));
  }
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status(node)));
  EXPECT_TRUE(testing::unfinished_files(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, CharacterDeviceAsOutputName,
    ::testing::Values(DeviceCase{"FirstScanFile", "DATA_RES 1", "2", true},
                      DeviceCase{"FirstScanFileOfARunWithoutIterations", "DATA_RES 1", "0", false},
                      DeviceCase{"SecondScanFile", "DATA_RES 2", "2", false},
                      DeviceCase{"GnuData", "Graph.GNU", "2", false}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// A pipe whose buffer is full: the first write to it waits until the test
// ends the writer.
struct FullPipe {
  int read_end = -1;
  int write_end = -1;
  bool fill() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    read_end = fds[0];
    write_end = fds[1];
    const int flags = fcntl(write_end, F_GETFL);
    if (fcntl(write_end, F_SETFL, flags | O_NONBLOCK) != 0) return false;
    const std::string block(4096, 'x');
    while (write(write_end, block.data(), block.size()) > 0) {
    }
    // A byte at a time to the last free one.
    while (write(write_end, "x", 1) == 1) {
    }
    return fcntl(write_end, F_SETFL, flags) == 0;
  }
  ~FullPipe() {
    for (int fd : {read_end, write_end})
      if (fd >= 0) close(fd);
  }
};

// ZMT_EXP on four threads in the job folder `dir`, held while it writes
// "Graph.PLT": the "q" that it writes on its standard error then meets a
// full pipe and waits, with the file's temporary open. Killed with the test
// when it has not ended.
class HeldWhileWritingPlotScript {
 public:
  explicit HeldWhileWritingPlotScript(const fs::path& dir) {
    if (!errors_.fill()) return;
    // The signals' default actions, whatever the test's own process does with them.
    child_.emplace("ZMT_EXP", dir,
                   testing::ChildSetup{.descriptors = {testing::opened(0, "/dev/null", O_RDONLY),
                                                       testing::opened(1, "/dev/null", O_WRONLY),
                                                       testing::duplicated(2, errors_.write_end)},
                                       .closed = {errors_.read_end, errors_.write_end},
                                       .settings = {"OMP_NUM_THREADS=4"},
                                       .default_signals = {SIGTERM, SIGINT, SIGHUP}});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (pid() > 0 && !writing_ && std::chrono::steady_clock::now() < deadline) {
      for (const std::string& name : testing::unfinished_files(dir)) writing_ |= name.rfind("Graph.PLT", 0) == 0;
      if (!writing_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  HeldWhileWritingPlotScript(const HeldWhileWritingPlotScript&) = delete;
  HeldWhileWritingPlotScript& operator=(const HeldWhileWritingPlotScript&) = delete;

  pid_t pid() const { return child_ ? child_->pid() : 0; }
  // Whether the program is writing "Graph.PLT", held.
  bool writing() const { return writing_; }
  // The program's threads but its main one: the pool's workers.
  std::vector<pid_t> workers() const {
    std::vector<pid_t> ids;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid()) + "/task")) {
      const pid_t id = std::stoi(entry.path().filename().string());
      if (id != pid()) ids.push_back(id);
    }
    return ids;
  }
  // The wait status once the program has ended.
  int wait() { return child_->wait(); }

 private:
  FullPipe errors_;
  std::optional<testing::ChildProgram> child_;
  bool writing_ = false;
};

void expect_ended_by(int status, const std::vector<int>& signal_numbers) {
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_NE(std::find(signal_numbers.begin(), signal_numbers.end(), WTERMSIG(status)), signal_numbers.end())
      << "ended by " << sigabbrev_np(WTERMSIG(status));
}

class TerminationSignal : public ::testing::TestWithParam<int> {};

// The signal comes while the file's temporary is open. The run removes it
// and ends by that signal; "Graph.PLT" was never put in place.
TEST_P(TerminationSignal, RemovesTheUnfinishedFileAndEndsByTheSignal) {
  const int signal_number = GetParam();
  testing::TempDir dir;
  copy_example("exponential", dir);
  dir.write_records("ZMT.dat", testing::short_search_parameters());
  HeldWhileWritingPlotScript run(dir.path());
  ASSERT_GT(run.pid(), 0);
  ASSERT_TRUE(run.writing()) << "\"Graph.PLT\" was never being written";
  kill(run.pid(), signal_number);
  expect_ended_by(run.wait(), {signal_number});
  EXPECT_EQ(testing::unfinished_files(dir.path()), std::vector<std::string>{});
  EXPECT_FALSE(dir.exists("Graph.PLT"));
  EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& case_info) { return std::string(sigabbrev_np(case_info.param)); });

struct TwoSignalsCase {
  const char* name;
  int first;                // to the process
  bool first_to_workers;    // to each of the pool's threads instead
  int second;               // then to the process, again and again for a millisecond
  std::vector<int> ending;  // the signals the run may end by
};

void PrintTo(const TwoSignalsCase& c, std::ostream* out) { *out << c.name; }

class TwoTerminationSignals : public ::testing::TestWithParam<TwoSignalsCase> {};

// A second signal while the first is being handled: the handler runs on the
// main thread alone and the second waits for it, so the temporary is always
// gone when the run ends. Several rounds, since a second signal that does
// not wait outruns the removal only now and then.
TEST_P(TwoTerminationSignals, LeaveNoUnfinishedFile) {
  const TwoSignalsCase& c = GetParam();
  for (int round = 0; round < 8; ++round) {
    testing::TempDir dir;
    copy_example("exponential", dir);
    dir.write_records("ZMT.dat", testing::short_search_parameters());
    HeldWhileWritingPlotScript run(dir.path());
    ASSERT_GT(run.pid(), 0);
    ASSERT_TRUE(run.writing()) << "\"Graph.PLT\" was never being written";
    if (c.first_to_workers) {
      const std::vector<pid_t> workers = run.workers();
      ASSERT_FALSE(workers.empty());
      for (const pid_t worker : workers) syscall(SYS_tgkill, run.pid(), worker, c.first);
    } else {
      kill(run.pid(), c.first);
    }
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1) && kill(run.pid(), c.second) == 0) {
    }
    expect_ended_by(run.wait(), c.ending);
    EXPECT_EQ(testing::unfinished_files(dir.path()), std::vector<std::string>{}) << "round " << round;
    EXPECT_FALSE(dir.exists("Graph.PLT"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Signals, TwoTerminationSignals,
    ::testing::Values(TwoSignalsCase{"SameKind", SIGINT, false, SIGINT, {SIGINT}},
                      TwoSignalsCase{"TwoKinds", SIGHUP, false, SIGTERM, {SIGHUP, SIGTERM}},
                      // A worker never runs the handler: the signal sent to
                      // it waits there, and the process ends by the other.
                      TwoSignalsCase{"FirstToEveryWorker", SIGINT, true, SIGTERM, {SIGTERM}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace zmt::process_io
