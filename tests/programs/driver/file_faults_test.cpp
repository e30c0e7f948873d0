// Files that are not what a run expects: a folder, a pipe or a device in
// place of an input or an output file, a record that cannot be written, and
// a scan file left by an earlier job.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/free_form_writer.h"
#include "tests/programs/support/program_test_support.h"
#include "driver/record_file.h"
#include "driver/run_failure.h"

namespace zmt::driver {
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
// and the report keeps its provisional text.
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
  EXPECT_EQ(run.console.find("end of file"), std::string::npos) << run.console;
  EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")));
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
  const char* message;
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
  std::string expected;  // the message as free-form records of 80 characters
  for (const std::string& record : core::free_form_records({std::string(c.message)})) expected += record + "\n";
  EXPECT_EQ(aside.read("console"), expected);
  EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SpecialFileAsJobFile,
    ::testing::Values(SpecialCase{"JobFilePipe", "Function.dat", true,
                                  "Run-time error: the name is a device, pipe or socket, not a regular file (unit 1, "
                                  "file \"Function.dat\")"},
                      SpecialCase{"JobFileZeroDevice", "Function.dat", false,
                                  "Run-time error: the name is a device, pipe or socket, not a regular file (unit 1, "
                                  "file \"Function.dat\")"},
                      SpecialCase{"ExpansionFilePipe", "ZMT.dat", true,
                                  "Run-time error: the name is a device, pipe or socket, not a regular file (unit 4, "
                                  "file \"ZMT.dat\")"},
                      SpecialCase{"ExpansionFileZeroDevice", "ZMT.dat", false,
                                  "Run-time error: the name is a device, pipe or socket, not a regular file (unit 4, "
                                  "file \"ZMT.dat\")"}),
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
// or without a scan file of an earlier job beside it; that file stays as it was.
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
  if (stale_scan_file)
    EXPECT_EQ(dir.read("DATA_RES 1"), kStaleScanFile);
  else
    EXPECT_FALSE(dir.exists("DATA_RES 1"));
}

INSTANTIATE_TEST_SUITE_P(EarlierScanFile, NoIterations, ::testing::Bool(),
                         [](const auto& case_info) { return case_info.param ? "Present" : "Absent"; });

}  // namespace
}  // namespace zmt::driver
