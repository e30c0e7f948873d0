// Files that are not what a run expects: a folder, a pipe or a device in
// place of an input or an output file, a record that cannot be written, a
// name that is a symbolic link, and a scan file left by an earlier job.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/free_form_writer.h"
#include "exchange/graph_format.h"
#include "tests/programs/support/program_test_support.h"
#include "process_io/record_file.h"
#include "process_io/run_failure.h"
#include "process_io/temporary_cleanup.h"
#include "process_io/temporary_file.h"

namespace zmt::process_io {
namespace {

namespace fs = std::filesystem;

const std::string kExamples = ZMT_EXAMPLES_DIR;

// A job directory holding an example job, its table folder included.
void copy_example(const std::string& example, const testing::TempDir& dir) {
  fs::copy(kExamples + "/" + example, dir.path(), fs::copy_options::recursive);
}

struct FolderCase {
  const char* name;
  const char* program;
  const char* example;
  const char* folder;  // the name made a folder
  std::vector<std::string> message_parts;
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class FolderInPlaceOfFile : public ::testing::TestWithParam<FolderCase> {};

// The run stops with a message naming the file and what is wrong with it,
// before its search, and the report keeps its provisional text.
TEST_P(FolderInPlaceOfFile, EndsTheRunNamingTheFile) {
  const FolderCase& c = GetParam();
  testing::TempDir dir;
  copy_example(c.example, dir);
  dir.write_records("ZMT.dat", testing::short_search_parameters());
  fs::remove_all(dir.path() / c.folder);
  fs::create_directory(dir.path() / c.folder);
  const testing::ProgramRun run = testing::run_program(c.program, dir);
  EXPECT_NE(run.status, 0);
  for (const std::string& part : c.message_parts) EXPECT_NE(run.console.find(part), std::string::npos) << run.console;
  EXPECT_TRUE(testing::messages_broken_after_blanks(run.raw_console));
  EXPECT_EQ(run.console.find("end of file"), std::string::npos) << run.console;
  EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")));
  EXPECT_FALSE(dir.exists("DATA_RES 1"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, FolderInPlaceOfFile,
    ::testing::Values(FolderCase{"JobFile",
                                 "ZMT_EXP",
                                 "exponential",
                                 "Function.dat",
                                 {"Run-time error: the name is a folder, not a file (unit 1, file \"Function.dat\")"}},
                      FolderCase{"ExpansionFile",
                                 "ZMT_GAUSS",
                                 "gaussian",
                                 "ZMT.dat",
                                 {"Run-time error: the name is a folder, not a file (unit 4, file \"ZMT.dat\")"}},
                      FolderCase{"PointTable",
                                 "ZMT_FDP",
                                 "points",
                                 "tables/smooth_function.dat",
                                 {"the point table \"tables/smooth_function.dat\" is a folder, not a file"}},
                      FolderCase{"GraphicTable",
                                 "ZMT_EXP",
                                 "exponential",
                                 "GRAPHIC.TXT",
                                 {"Run-time error: cannot open file: Is a directory (unit 2, file \"GRAPHIC.TXT\")"}},
                      FolderCase{"GnuData",
                                 "ZMT_HARM",
                                 "harmonic",
                                 "Graph.GNU",
                                 {"cannot open file: Is a directory (unit 5, file \"Graph.GNU\")"}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// A job file that is not a regular file: a named pipe would keep the open
// waiting for a writer, /dev/zero would be read until the memory runs out.
// The run ends at once, naming the file (a time limit turns a hang into a
// failure).
struct SpecialCase {
  const char* name;
  const char* file;
  bool pipe;  // else a link to /dev/zero
  const char* console;  // the message as its console records, broken after a blank
};

void PrintTo(const SpecialCase& c, std::ostream* out) { *out << c.name; }

class SpecialFileAsJobFile : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialFileAsJobFile, EndsAtOnceNamingTheFile) {
  const SpecialCase& c = GetParam();
  testing::TempDir dir;
  copy_example("gaussian", dir);
  fs::remove(dir.path() / c.file);
  const std::string path = (dir.path() / c.file).string();
  if (c.pipe)
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  else
    fs::create_symlink("/dev/zero", path);
  const testing::TempDir aside;
  const std::string command = "cd '" + dir.path().string() + "' && timeout 60 '" + testing::program_path("ZMT_GAUSS") +
                              "' </dev/null >'" + (aside.path() / "console").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "124: the time limit ended the run";
  EXPECT_EQ(aside.read("console"), c.console);
  EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SpecialFileAsJobFile,
    ::testing::Values(SpecialCase{"JobFilePipe", "Function.dat", true,
                                  " Run-time error: the name is a device, pipe or socket, not a regular file (unit \n"
                                  " 1, file \"Function.dat\")\n"},
                      SpecialCase{"JobFileZeroDevice", "Function.dat", false,
                                  " Run-time error: the name is a device, pipe or socket, not a regular file (unit \n"
                                  " 1, file \"Function.dat\")\n"},
                      SpecialCase{"ExpansionFilePipe", "ZMT.dat", true,
                                  " Run-time error: the name is a device, pipe or socket, not a regular file (unit \n"
                                  " 4, file \"ZMT.dat\")\n"},
                      SpecialCase{"ExpansionFileZeroDevice", "ZMT.dat", false,
                                  " Run-time error: the name is a device, pipe or socket, not a regular file (unit \n"
                                  " 4, file \"ZMT.dat\")\n"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// "/dev/full" takes every record and fails each hand-over with "no space":
// a full disk in the middle of a file.
TEST(RecordFileOnFullDisk, FailureNamesFileUnitAndRecord) {
  RecordFile file(fs::path(), "/dev/full", 2);
  const std::string line(79, 'x');
  try {
    for (int i = 0; i < 100000; ++i) file.write_line(line);
    file.close();
    FAIL() << "no write failed";
  } catch (const RunFailure& failure) {
    const std::string message = failure.what();
    EXPECT_EQ(message.rfind("Run-time error: cannot write a record: No space left on device (unit 2, file "
                            "\"/dev/full\", record ",
                            0),
              0u)
        << message;
    // The buffer fills after some dozens of records, not at the first.
    const int record = std::stoi(message.substr(message.rfind(' ') + 1));
    EXPECT_GT(record, 1);
    EXPECT_LT(record, 100000);
  }
}

TEST(RecordFileOnFullDisk, CloseNamesTheLastRecord) {
  RecordFile file(fs::path(), "/dev/full", 6);
  file.write({std::string("set output")});
  file.write({std::int32_t{3}, 2.5});
  try {
    file.close();
    FAIL() << "the close did not fail";
  } catch (const RunFailure& failure) {
    EXPECT_STREQ(failure.what(),
                 "Run-time error: cannot write a record: No space left on device (unit 6, file \"/dev/full\", "
                 "record 2)");
  }
}

// While the records are written the name keeps its earlier content; the
// close puts the whole new file in its place, with the permission bits of
// an ordinary create, and leaves nothing else behind.
TEST(RecordFileInPlace, NameTakesTheNewFileOnlyAtItsClose) {
  testing::TempDir dir;
  dir.write("Graph.dat", "earlier content\r\n");
  {
    const mode_t umask_before = umask(027);
    RecordFile file(dir.path(), "Graph.dat", 2);
    umask(umask_before);
    file.write_line(" ZMT fit");
    file.write({std::int32_t{3}, 2.5});
    EXPECT_EQ(dir.read("Graph.dat"), "earlier content\r\n");
    const std::vector<std::string> unfinished = testing::unfinished_files(dir.path());
    ASSERT_EQ(unfinished.size(), 1u);
    EXPECT_EQ(unfinished[0].rfind("Graph.dat.unfinished-", 0), 0u) << unfinished[0];
    file.close();
  }
  EXPECT_EQ(dir.read("Graph.dat"), " ZMT fit\r\n" + core::free_form_records({std::int32_t{3}, 2.5})[0] + "\r\n");
  EXPECT_EQ(fs::status(dir.path() / "Graph.dat").permissions(), fs::perms(0640));
  EXPECT_TRUE(testing::unfinished_files(dir.path()).empty());
}

// A run that fails while a file is open (a later record, the console) never
// reaches its close: the name keeps what it held and nothing is left.
TEST(RecordFileInPlace, FileNotClosedLeavesTheNameAsItWas) {
  testing::TempDir dir;
  dir.write("RESULTS", "final report of the earlier run\r\n");
  {
    RecordFile file(dir.path(), "RESULTS", 3);
    for (int i = 0; i < 10000; ++i) file.write_line(std::string(79, 'x'));  // past the first buffer
  }
  {
    RecordFile file(dir.path(), "GRAPHIC.TXT", 2);  // a name that did not exist
    file.write_line("header");
  }
  EXPECT_EQ(dir.read("RESULTS"), "final report of the earlier run\r\n");
  EXPECT_FALSE(dir.exists("GRAPHIC.TXT"));
  EXPECT_TRUE(testing::unfinished_files(dir.path()).empty());
}

// A name that is a symbolic link becomes a file of its own: the file the
// link pointed at is not written through it.
TEST(RecordFileInPlace, SymbolicLinkIsReplacedNotWrittenThrough) {
  testing::TempDir dir;
  dir.write("Function.dat", "job file\r\n");
  fs::create_symlink("Function.dat", dir.path() / "RESULTS");
  RecordFile file(dir.path(), "RESULTS", 3);
  file.write_line(" report");
  file.close();
  EXPECT_FALSE(fs::is_symlink(dir.path() / "RESULTS"));
  EXPECT_EQ(dir.read("RESULTS"), " report\r\n");
  EXPECT_EQ(dir.read("Function.dat"), "job file\r\n");
}

// The records go through the descriptor that created the temporary file: a
// link put in its name's place meanwhile is not written through, and it
// does not take the output's name at the close, which ends with the
// rename's message.
TEST(RecordFileInPlace, WritesThroughTheDescriptorThatCreatedTheFile) {
  testing::TempDir dir;
  dir.write("Function.dat", "job file\r\n");
  dir.write("RESULTS", "earlier report\r\n");
  RecordFile file(dir.path(), "RESULTS", 3);
  const std::vector<std::string> unfinished = testing::unfinished_files(dir.path());
  ASSERT_EQ(unfinished.size(), 1u);
  fs::remove(dir.path() / unfinished[0]);
  fs::create_symlink("Function.dat", dir.path() / unfinished[0]);
  file.write_line(" report");
  try {
    file.close();
    FAIL() << "the close did not fail";
  } catch (const RunFailure& failure) {
    EXPECT_STREQ(failure.what(),
                 "Run-time error: the finished file could not replace the file of this name: its temporary file was "
                 "replaced by another while it was written (unit 3, file \"RESULTS\")");
  }
  EXPECT_EQ(dir.read("Function.dat"), "job file\r\n");
  EXPECT_FALSE(fs::is_symlink(dir.path() / "RESULTS"));
  EXPECT_EQ(dir.read("RESULTS"), "earlier report\r\n");
  // The link is not the run's to remove.
  EXPECT_TRUE(fs::is_symlink(dir.path() / unfinished[0]));
}

// A name that cannot take the finished file (here a folder put in its place
// while the file was written) gives a message of its own, with the reason,
// and the finished file goes.
TEST(RecordFileInPlace, RenameThatFailsSaysTheFileCouldNotReplaceTheName) {
  testing::TempDir dir;
  RecordFile file(dir.path(), "RESULTS", 3);
  file.write_line(" report");
  fs::create_directories(dir.path() / "RESULTS" / "inside");
  try {
    file.close();
    FAIL() << "the close did not fail";
  } catch (const RunFailure& failure) {
    EXPECT_STREQ(failure.what(),
                 "Run-time error: the finished file could not replace the file of this name: Is a directory (unit 3, "
                 "file \"RESULTS\")");
  }
  EXPECT_TRUE(fs::is_directory(dir.path() / "RESULTS" / "inside"));
  EXPECT_TRUE(testing::unfinished_files(dir.path()).empty());
}

// The names of the temporary files of a name, and what only looks like one.
TEST(TemporaryFileName, ProcessIdAndCountAfterTheMark) {
  struct Case {
    const char* name;
    bool temporary;
  };
  for (const Case& c : {Case{"Graph.dat.unfinished-4711-2", true}, Case{"Graph.dat.unfinished-1-0", true},
                        Case{"Graph.dat.unfinished-4711", false}, Case{"Graph.dat.unfinished--2", false},
                        Case{"Graph.dat.unfinished-4711-", false}, Case{"Graph.dat.unfinished-4711-2x", false},
                        Case{"Graph.dat.unfinished-a-2", false}, Case{"Graph.dat", false},
                        Case{"Graph.data.unfinished-4711-2", false}, Case{"xGraph.dat.unfinished-4711-2", false}})
    EXPECT_EQ(is_temporary_of(c.name, "Graph.dat"), c.temporary) << c.name;
  int error_number = 0;
  testing::TempDir dir;
  const TemporaryFile created = create_temporary_beside(dir.path() / "Graph.dat", error_number);
  ASSERT_GE(created.descriptor, 0) << error_number;
  close(created.descriptor);
  forget_temporary(created.token);
  EXPECT_TRUE(is_temporary_of(created.path.filename().string(), "Graph.dat")) << created.path;
}

// Writes past `limit` bytes of any file fail with "File too large" (the
// process's file-size limit, its signal ignored), as on a full disk.
void limit_file_size(rlim_t limit) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit size_limit{limit, limit};
  setrlimit(RLIMIT_FSIZE, &size_limit);
}

// A write that fails in the middle of "Graph.dat" leaves the earlier one
// whole, and the failure names the file by its own name.
TEST(RecordFileInPlace, FailedWriteKeepsTheEarlierFile) {
  testing::TempDir dir;
  const std::string earlier = " ZMT fit\r\n" + std::string(60000, 'g') + "\r\n";
  dir.write("Graph.dat", earlier);
  const fs::path message = dir.path() / "message";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    limit_file_size(28672);
    std::string text = "no failure";
    try {
      RecordFile file(dir.path(), "Graph.dat", 2);
      for (int i = 0; i < 1000; ++i) file.write_line(std::string(79, 'n'));
      file.close();
    } catch (const RunFailure& failure) {
      text = failure.what();
    }
    const int fd = open(message.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const bool written = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(written ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string text = dir.read("message");
  EXPECT_EQ(text.rfind("Run-time error: cannot write a record: File too large (unit 2, file \"Graph.dat\", record ", 0),
            0u)
      << text;
  EXPECT_EQ(dir.read("Graph.dat"), earlier);
  EXPECT_TRUE(testing::unfinished_files(dir.path()).empty());
}

struct LimitedRun {
  bool exited = false;  // false: ended by a signal
  int status = -1;
  std::string console;  // standard output and error
};

// Runs `program` in `dir` under the file-size limit, with the limit's signal
// at its default action, which ends a process: the program itself must
// ignore it. Its console goes through a pipe, which the limit does not bound.
LimitedRun run_with_file_size_limit(const std::string& program, const fs::path& dir, rlim_t limit) {
  const std::string executable = testing::program_path(program);
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    limit_file_size(limit);
    std::signal(SIGXFSZ, SIG_DFL);
    const int input = open("/dev/null", O_RDONLY);
    if (input < 0 || dup2(input, 0) < 0 || dup2(fds[1], 1) < 0 || dup2(fds[1], 2) < 0 || chdir(dir.c_str()) != 0)
      _exit(127);
    close(fds[0]);
    close(fds[1]);
    execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  LimitedRun run;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(fds[0], buffer, sizeof buffer)) > 0) run.console.append(buffer, static_cast<std::size_t>(got));
  close(fds[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return run;
  run.exited = WIFEXITED(status);
  run.status = run.exited ? WEXITSTATUS(status) : -1;
  return run;
}

struct FullDiskCase {
  const char* name;
  const char* program;
  const char* example;
  rlim_t limit;      // bytes any one file may hold
  const char* file;  // the first file that does not fit
  int unit;
  // What the file holds after the run: the earlier run's content, the
  // provisional text this run wrote before, or nothing (an earlier scan file
  // is removed when the run starts).
  enum { Earlier, Provisional, Removed } kept;
};

void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.name; }

class FullDiskDuringRerun : public ::testing::TestWithParam<FullDiskCase> {};

// A job run again when files no longer fit: the run ends with the message
// naming the file, which keeps the whole content it had (the earlier run's,
// or the provisional one this run wrote before; a scan file stays removed),
// and no unfinished file is left beside it.
TEST_P(FullDiskDuringRerun, FileThatDoesNotFitKeepsItsContent) {
  const FullDiskCase& c = GetParam();
  testing::TempDir dir;
  copy_example(c.example, dir);
  dir.write_records("ZMT.dat", testing::short_search_parameters());
  const testing::ProgramRun earlier = testing::run_program(c.program, dir);
  ASSERT_EQ(earlier.status, 0) << earlier.console;
  const std::string before = c.kept == FullDiskCase::Provisional
                                 ? exchange::text_record(exchange::kUnwrittenGraphItem) + "\r\n"
                                 : dir.read(c.file);

  const LimitedRun run = run_with_file_size_limit(c.program, dir.path(), c.limit);
  ASSERT_TRUE(run.exited) << "ended by a signal";
  EXPECT_EQ(run.status, 1) << run.console;
  const std::string expected = std::string("Run-time error: cannot write a record: File too large (unit ") +
                               std::to_string(c.unit) + ", file \"" + c.file + "\", record ";
  EXPECT_NE(testing::unwrapped(run.console).find(expected), std::string::npos) << run.console;
  EXPECT_TRUE(testing::messages_broken_after_blanks(run.console));
  if (c.kept == FullDiskCase::Removed)
    EXPECT_FALSE(dir.exists(c.file));
  else
    EXPECT_EQ(dir.read(c.file), before);
  EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")) || std::string(c.file) == "RESULTS");
  EXPECT_TRUE(testing::unfinished_files(dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, FullDiskDuringRerun,
    // The files' sizes: the provisional report 338 bytes, a scan file 434,
    // "GRAPHIC.TXT" 74148; "Graph.dat" 60223, ZMT_HARM's 90297.
    ::testing::Values(
        FullDiskCase{"ProvisionalReport", "ZMT_EXP", "exponential", 200, "RESULTS", 3, FullDiskCase::Earlier},
        FullDiskCase{"ScanFile", "ZMT_EXP", "exponential", 400, "DATA_RES 1", 2, FullDiskCase::Removed},
        FullDiskCase{"GraphicTable", "ZMT_GAUSS", "gaussian", 70000, "GRAPHIC.TXT", 2, FullDiskCase::Earlier},
        FullDiskCase{"GraphFile", "ZMT_HARM", "harmonic", 80000, "Graph.dat", 2, FullDiskCase::Provisional}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Names that are symbolic links to the job files and to a file outside the
// folder: the run writes files of their own in their place, the same as a
// run without the links, and what the links pointed at stays as it was.
TEST(SymbolicLinkAsOutputName, RunReplacesTheLinksAndKeepsWhatTheyPointedAt) {
  testing::TempDir plain;
  testing::TempDir dir;
  const testing::TempDir outside;
  for (const testing::TempDir* job : {&plain, &dir}) {
    copy_example("exponential", *job);
    job->write_records("ZMT.dat", testing::short_search_parameters());
  }
  outside.write("notes", "kept\n");
  const std::string job_file = dir.read("Function.dat");
  const std::string expansion_file = dir.read("ZMT.dat");
  const std::vector<std::pair<std::string, fs::path>> links = {
      {"RESULTS", "Function.dat"}, {"Graph.dat", "ZMT.dat"}, {"DATA_RES 1", outside.path() / "notes"}};
  for (const auto& [name, target] : links) fs::create_symlink(target, dir.path() / name);

  const testing::ProgramRun expected = testing::run_program("ZMT_EXP", plain);
  const testing::ProgramRun run = testing::run_program("ZMT_EXP", dir);
  ASSERT_EQ(expected.status, 0) << expected.console;
  EXPECT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(dir.read("Function.dat"), job_file);
  EXPECT_EQ(dir.read("ZMT.dat"), expansion_file);
  EXPECT_EQ(outside.read("notes"), "kept\n");
  for (const auto& [name, target] : links) {
    EXPECT_FALSE(fs::is_symlink(dir.path() / name)) << name;
    EXPECT_EQ(dir.read(name), plain.read(name)) << name;
  }
}

TEST(ReadExistingFile, FolderAndMissingFileSayWhatIsWrong) {
  testing::TempDir dir;
  fs::create_directory(dir.path() / "folder");
  const std::string folder = (dir.path() / "folder").string();
  const std::string missing = (dir.path() / "missing").string();
  EXPECT_THROW(
      {
        try {
          read_existing_file(fs::path(), folder, 1);
        } catch (const RunFailure& failure) {
          EXPECT_EQ(std::string(failure.what()),
                    "Run-time error: the name is a folder, not a file (unit 1, file \"" + folder + "\")");
          throw;
        }
      },
      RunFailure);
  EXPECT_THROW(
      {
        try {
          read_existing_file(fs::path(), missing, 4);
        } catch (const RunFailure& failure) {
          EXPECT_EQ(std::string(failure.what()),
                    "Run-time error: cannot open file: No such file or directory (unit "
                    "4, file \"" +
                        missing + "\")");
          throw;
        }
      },
      RunFailure);
  EXPECT_FALSE(fs::exists(missing));  // reading never creates a file
}

// A "DATA_RES 1" whose errors turn at the second and third centres.
const char* const kStaleScanFile =
    " ERROR FIT\r\n r\r\n F(r)\r\n \r\n -1   -1\r\n           5  0  2  1  0  12\r\n"
    "   0.10000E+01   0.20000E+00\r\n   0.20000E+01   0.40000E+00\r\n   0.30000E+01   0.10000E+00\r\n"
    "   0.40000E+01   0.30000E+00\r\n   0.50000E+01   0.50000E+00\r\n fiN\r\n";

// With no iteration the run writes no scan file and lists no extrema, with
// or without a scan file of an earlier job beside it, which the run removes.
class NoIterations : public ::testing::TestWithParam<bool> {};

TEST_P(NoIterations, ReportNoExtrema) {
  const bool stale_scan_file = GetParam();
  testing::TempDir dir;
  copy_example("exponential", dir);
  std::vector<std::string> expansion = testing::short_search_parameters();
  expansion[10] = "5";  // searching points
  expansion[12] = "0";  // iterations
  dir.write_records("ZMT.dat", expansion);
  if (stale_scan_file) dir.write("DATA_RES 1", kStaleScanFile);

  const testing::ProgramRun run = testing::run_program("ZMT_EXP", dir);
  ASSERT_EQ(run.status, 0) << run.console;
  const std::string report = dir.read("RESULTS");
  EXPECT_NE(report.find(" MAXIMUN AND MINIMUM VALUES=            0\r\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("THERE ARE A"), std::string::npos) << report;
  EXPECT_FALSE(dir.exists("DATA_RES 1"));
}

INSTANTIATE_TEST_SUITE_P(EarlierScanFile, NoIterations, ::testing::Bool(),
                         [](const auto& case_info) { return case_info.param ? "Present" : "Absent"; });

}  // namespace
}  // namespace zmt::process_io
