// The search's progress on a descriptor of its own: records in order from
// the threads of the pool, writes that never wait and never end the run, and
// a program whose console and files are the same with the channel, without
// it, and with a variable that names no usable descriptor.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

#include "core/thread_pool.h"
#include "process_io/progress_channel.h"
#include "exchange/expansion_file.h"
#include "exchange/search_progress.h"
#include "tests/programs/support/child_program.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::process_io {
namespace {

namespace fs = std::filesystem;
using exchange::SearchProgress;

// Both ends of a pipe, closed with the test.
struct Pipe {
  Pipe() { EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0); }
  ~Pipe() {
    closeReader();
    closeWriter();
  }
  void closeReader() {
    if (fds[0] >= 0) close(fds[0]);
    fds[0] = -1;
  }
  void closeWriter() {
    if (fds[1] >= 0) close(fds[1]);
    fds[1] = -1;
  }
  int reader() const { return fds[0]; }
  int writer() const { return fds[1]; }
  int fds[2] = {-1, -1};
};

// Every record on the text, in order; a line that is not a record fails.
std::vector<SearchProgress> records_of(const std::string& text) {
  std::vector<SearchProgress> records;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    EXPECT_NE(end, std::string::npos) << "a record without its line end";
    if (end == std::string::npos) break;
    const auto record = exchange::parse_progress_record(std::string_view(text).substr(start, end - start));
    EXPECT_TRUE(record) << text.substr(start, end - start);
    if (record) records.push_back(*record);
    start = end + 1;
  }
  return records;
}

// What the writer end has carried, once it is closed.
std::string drained(Pipe& pipe) {
  pipe.closeWriter();
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipe.reader(), buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

TEST(ProgressRecord, RoundTripsAndRefusesWhatIsNotARecord) {
  const SearchProgress progress{2, 10, 150, 200};
  const std::string record = exchange::progress_record(progress);
  EXPECT_EQ(record, "2 10 150 200\n");
  EXPECT_EQ(exchange::parse_progress_record(std::string_view(record).substr(0, record.size() - 1)), progress);
  for (const char* line : {"", "2 10 150", "2 10 150 200 1", "2  10 150 200", "2 10 201 200", "0 10 0 200",
                           "2 10 -1 200", "a 10 1 200", "2 10 150 200x"})
    EXPECT_FALSE(exchange::parse_progress_record(line)) << line;
}

TEST(ProgressChannel, TrialsOnManyThreadsAreCountedInOrder) {
  Pipe pipe;
  constexpr int kTrials = 500;
  {
    ProgressChannel channel(pipe.writer(), std::chrono::milliseconds(0));
    channel.begin_iteration(3, 4, kTrials);
    core::ThreadPool pool(4);
    pool.run(kTrials, [&](std::size_t) { channel.trial_done(); });
  }
  const std::vector<SearchProgress> records = records_of(drained(pipe));
  ASSERT_EQ(records.size(), static_cast<std::size_t>(kTrials + 1));
  for (int j = 0; j <= kTrials; ++j)
    EXPECT_EQ(records[static_cast<std::size_t>(j)], (SearchProgress{3, 4, j, kTrials}));
}

TEST(ProgressChannel, RecordsBetweenTheFirstAndLastAreSpacedInTime) {
  Pipe pipe;
  {
    ProgressChannel channel(pipe.writer(), std::chrono::hours(1));
    channel.begin_iteration(1, 2, 100);
    for (int j = 0; j < 100; ++j) channel.trial_done();
    channel.begin_iteration(2, 2, 100);
  }
  EXPECT_EQ(records_of(drained(pipe)), (std::vector<SearchProgress>{{1, 2, 0, 100}, {1, 2, 100, 100}, {2, 2, 0, 100}}));
}

// The pipe's own descriptor stays blocking: another descriptor or process
// may share its open file.
TEST(ProgressChannel, AFullPipeDropsRecordsWithoutWaiting) {
  Pipe pipe;
  ASSERT_GT(fcntl(pipe.writer(), F_SETPIPE_SZ, 4096), 0);
  const int flags = fcntl(pipe.writer(), F_GETFL);
  constexpr int kTrials = 20000;  // far more records than the pipe holds
  {
    ProgressChannel channel(pipe.writer(), std::chrono::milliseconds(0));
    channel.begin_iteration(1, 1, kTrials);
    for (int j = 0; j < kTrials; ++j) channel.trial_done();  // would hang on a blocking write
    EXPECT_EQ(fcntl(pipe.writer(), F_GETFL), flags);
  }
  const std::vector<SearchProgress> records = records_of(drained(pipe));
  ASSERT_FALSE(records.empty());
  EXPECT_LT(records.size(), static_cast<std::size_t>(kTrials));
  EXPECT_EQ(records.front().trial, 0);
  for (std::size_t k = 1; k < records.size(); ++k) EXPECT_LT(records[k - 1].trial, records[k].trial);
}

// The descriptors the process has open.
std::size_t open_descriptors() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

// A pipe that its owner made non-blocking (the desktop program's own) is
// written as it is: no descriptor of the channel's own, which a system
// without /proc could not give, and no flag changed.
TEST(ProgressChannel, ANonBlockingPipeIsWrittenWithoutAReopen) {
  Pipe pipe;
  ASSERT_GT(fcntl(pipe.writer(), F_SETPIPE_SZ, 4096), 0);
  const int flags = fcntl(pipe.writer(), F_GETFL) | O_NONBLOCK;
  ASSERT_EQ(fcntl(pipe.writer(), F_SETFL, flags), 0);
  const std::size_t descriptors = open_descriptors();
  constexpr int kTrials = 20000;  // far more records than the pipe holds
  {
    ProgressChannel channel(pipe.writer(), std::chrono::milliseconds(0));
    EXPECT_EQ(open_descriptors(), descriptors);
    channel.begin_iteration(1, 1, kTrials);
    for (int j = 0; j < kTrials; ++j) channel.trial_done();  // would hang on a blocking write
  }
  EXPECT_EQ(fcntl(pipe.writer(), F_GETFL), flags);
  const std::vector<SearchProgress> records = records_of(drained(pipe));
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front(), (SearchProgress{1, 1, 0, kTrials}));
  for (std::size_t k = 1; k < records.size(); ++k) EXPECT_LT(records[k - 1].trial, records[k].trial);
}

TEST(ProgressChannel, AReaderThatHasGoneNeitherEndsTheRunNorLeavesTheSignal) {
  Pipe pipe;
  ProgressChannel channel(pipe.writer(), std::chrono::milliseconds(0));
  channel.begin_iteration(1, 1, 10);
  pipe.closeReader();
  for (int j = 0; j < 10; ++j) channel.trial_done();  // the default action of the signal would end this test program
  sigset_t pending;
  sigpending(&pending);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
}

TEST(ProgressDescriptor, OnlyADescriptorOfItsOwnOpenForWriting) {
  Pipe pipe;
  const std::string writer = std::to_string(pipe.writer());
  const std::string reader = std::to_string(pipe.reader());
  EXPECT_EQ(progress_descriptor(writer.c_str()), pipe.writer());
  for (const char* value : {static_cast<const char*>(nullptr), "", "abc", "-1", "0", "1", "2", "4096", " 5"})
    EXPECT_EQ(progress_descriptor(value), -1) << (value ? value : "unset");
  EXPECT_EQ(progress_descriptor(reader.c_str()), -1) << "open for reading only";
  EXPECT_EQ(progress_descriptor((writer + "x").c_str()), -1);
}

// --- whole runs ------------------------------------------------------------

struct ChannelCase {
  const char* title;
  std::string setting;  // shell text: the variable before the program, redirections after it
  bool piped_to_gone_reader;
};
void PrintTo(const ChannelCase& c, std::ostream* out) { *out << c.title; }

constexpr int kSearchPoints = 60;
constexpr int kIterations = 3;

using testing::without_time_line;

struct RunOutput {
  int status;
  std::string console, errors;
};

// Runs ZMT_EXP on four threads in `dir` with the case's setting.
RunOutput run_in(const fs::path& dir, const std::string& setting, bool piped_to_gone_reader) {
  const std::string program = testing::program_path("ZMT_EXP");
  const std::string assignment = setting.substr(0, setting.find(' '));
  const std::string redirection = setting.find(' ') == std::string::npos ? "" : setting.substr(setting.find(' '));
  std::string run = assignment + " OMP_NUM_THREADS=4 '" + program + "' </dev/null >../console 2>../errors" +
                    redirection + "; echo $? >../status";
  // The reader of descriptor 3 ends at once, so the run's records meet a
  // pipe with nobody at its other end.
  if (piped_to_gone_reader) run = "{ " + run + "; } 3>&1 | true";
  const std::string command = "cd '" + dir.string() + "' && " + run;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  RunOutput result{std::stoi(testing::read_file(dir / "../status")), testing::read_file(dir / "../console"),
                   testing::read_file(dir / "../errors")};
  return result;
}

void prepare(const fs::path& dir) {
  fs::create_directories(dir);
  testing::write_file(dir / "Function.dat",
                      testing::read_file(std::string(ZMT_EXAMPLES_DIR) + "/exponential/Function.dat"));
  testing::write_file(dir / "ZMT.dat", testing::crlf_text(exchange::expansion_records({"0.5", "10.0", "0", "3.0", "3",
                                                                                       std::to_string(kSearchPoints),
                                                                                       std::to_string(kIterations)})));
}

class ProgressChannelRun : public ::testing::TestWithParam<ChannelCase> {
 protected:
  testing::TempDir dir_;
};

TEST_P(ProgressChannelRun, ConsoleAndFilesAreThoseOfARunWithoutIt) {
  const ChannelCase& c = GetParam();
  const fs::path plain = dir_.path() / "plain" / "job";
  const fs::path with = dir_.path() / "with" / "job";
  prepare(plain);
  prepare(with);
  const RunOutput expected = run_in(plain, "", false);
  const RunOutput run = run_in(with, c.setting, c.piped_to_gone_reader);
  ASSERT_EQ(expected.status, 0) << expected.console;
  EXPECT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(without_time_line(run.console), without_time_line(expected.console));
  EXPECT_EQ(run.errors, expected.errors);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(plain)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names.size(), static_cast<std::size_t>(std::distance(fs::directory_iterator(with), {})));
  for (const std::string& name : names)
    EXPECT_EQ(testing::read_file(with / name), testing::read_file(plain / name)) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ProgressChannelRun,
    ::testing::Values(ChannelCase{"to_a_file", "ZMT_PROGRESS_FD=3 3>../progress", false},
                      ChannelCase{"to_a_pipe_whose_reader_has_gone", "ZMT_PROGRESS_FD=3", true},
                      ChannelCase{"naming_no_open_descriptor", "ZMT_PROGRESS_FD=200", false},
                      ChannelCase{"naming_the_standard_output", "ZMT_PROGRESS_FD=1", false},
                      ChannelCase{"naming_a_descriptor_open_for_reading", "ZMT_PROGRESS_FD=3 3</dev/null", false},
                      ChannelCase{"not_a_number", "ZMT_PROGRESS_FD=three", false}),
    [](const ::testing::TestParamInfo<ChannelCase>& case_info) { return std::string(case_info.param.title); });

TEST(ProgressChannelRecords, EveryIterationFromItsFirstTrialToItsLastInOrder) {
  testing::TempDir dir;
  const fs::path job = dir.path() / "job";
  prepare(job);
  ASSERT_EQ(run_in(job, "ZMT_PROGRESS_FD=3 3>../progress", false).status, 0);
  const std::vector<SearchProgress> records = records_of(testing::read_file(dir.path() / "progress"));
  ASSERT_FALSE(records.empty());
  for (std::size_t k = 1; k < records.size(); ++k) {
    const SearchProgress& a = records[k - 1];
    const SearchProgress& b = records[k];
    EXPECT_TRUE(b.iteration == a.iteration ? b.trial > a.trial : b.iteration == a.iteration + 1 && b.trial == 0)
        << "record " << k;
  }
  for (int iteration = 1; iteration <= kIterations; ++iteration) {
    EXPECT_NE(std::find(records.begin(), records.end(), SearchProgress{iteration, kIterations, 0, kSearchPoints}),
              records.end());
    EXPECT_NE(
        std::find(records.begin(), records.end(), SearchProgress{iteration, kIterations, kSearchPoints, kSearchPoints}),
        records.end());
  }
  EXPECT_EQ(records.back(), (SearchProgress{kIterations, kIterations, kSearchPoints, kSearchPoints}));
}

// What ZMT_EXP on four threads in `dir` writes to a pipe that is both its
// standard output and, through a second descriptor, its progress channel
// (`ZMT_PROGRESS_FD=3 3>&1`), read while it runs; the file status of the
// pipe's writing end, which the test shares with the program, when it has
// ended.
struct SharedRun {
  int status = -1;
  std::string output, errors;
  int flags_before = -1, flags_after = -1;
};
SharedRun run_sharing_standard_output(const fs::path& dir) {
  SharedRun run;
  Pipe pipe;
  run.flags_before = fcntl(pipe.writer(), F_GETFL);
  const std::string errors = (dir / "../errors").string();
  testing::ChildProgram program(
      "ZMT_EXP", dir,
      {.descriptors = {testing::opened(0, "/dev/null", O_RDONLY), testing::duplicated(1, pipe.writer()),
                       testing::duplicated(3, pipe.writer()), testing::opened(2, errors, O_WRONLY | O_CREAT | O_TRUNC)},
       .settings = {std::string(exchange::kProgressVariable) + "=3", "OMP_NUM_THREADS=4"}});
  EXPECT_TRUE(program.started());
  if (!program.started()) return run;
  // The test keeps the writing end open: the output is read while the
  // program runs, and what is left once it has ended.
  bool ended = false;
  for (;;) {
    pollfd ready{pipe.reader(), POLLIN, 0};
    if (poll(&ready, 1, ended ? 0 : 100) > 0) {
      char buffer[4096];
      const ssize_t n = read(pipe.reader(), buffer, sizeof buffer);
      if (n > 0) run.output.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    if (ended) break;
    if (!program.running()) {
      ended = true;
      run.status = WIFEXITED(program.status()) ? WEXITSTATUS(program.status()) : 128;
    }
  }
  run.flags_after = fcntl(pipe.writer(), F_GETFL);
  run.errors = testing::read_file(errors);
  return run;
}

TEST(ProgressChannelSharedWithStandardOutput, ChangesNothing) {
  testing::TempDir dir;
  const fs::path plain = dir.path() / "plain" / "job";
  const fs::path shared = dir.path() / "shared" / "job";
  prepare(plain);
  prepare(shared);
  const RunOutput expected = run_in(plain, "", false);
  ASSERT_EQ(expected.status, 0) << expected.console;
  const SharedRun run = run_sharing_standard_output(shared);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.flags_after, run.flags_before) << "the shared open file's status was changed";
  EXPECT_EQ(run.flags_after & O_NONBLOCK, 0);
  EXPECT_EQ(run.errors, expected.errors);
  // Each record and each console line is written whole at once: the lines
  // of the two come one after the other.
  std::string console;
  int progress_records = 0;
  std::size_t start = 0;
  while (start < run.output.size()) {
    const std::size_t end = std::min(run.output.find('\n', start), run.output.size());
    const std::string_view line = std::string_view(run.output).substr(start, end - start);
    if (exchange::parse_progress_record(line))
      ++progress_records;
    else
      console.append(line).append(end < run.output.size() ? "\n" : "");
    start = end + 1;
  }
  EXPECT_GT(progress_records, 0);
  EXPECT_EQ(without_time_line(console), without_time_line(expected.console));
}

}  // namespace
}  // namespace zmt::process_io
