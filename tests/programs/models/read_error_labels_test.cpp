// A fitting program's read error names the value as its file labels it, so
// that the user finds the record to mend: the labels of each model's
// "Function.dat" as they stand, those of "ZMT.dat" in capitals.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/programs/support/program_test_support.h"

namespace zmt::models {
namespace {

namespace fs = std::filesystem;

struct LabelCase {
  const char* title;
  const char* program;
  const char* example;
  const char* file;    // "Function.dat" or "ZMT.dat"
  std::size_t record;  // 1-based record replaced by `text`
  std::string text;    // with `cut_after`, the file ends after this record
  bool cut_after;
  std::string message;
  const char* console_before = "";  // what the console holds before the message
};
void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.title; }

class ReadErrorLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ReadErrorLabel, MessageNamesTheValueUnitFileAndRecord) {
  const LabelCase& c = GetParam();
  testing::TempDir dir;
  fs::copy(std::string(ZMT_EXAMPLES_DIR) + "/" + c.example, dir.path(), fs::copy_options::recursive);
  std::vector<std::string> records = dir.lines(c.file);
  ASSERT_LE(c.record, records.size());
  records[c.record - 1] = c.text;
  if (c.cut_after) records.resize(c.record);
  dir.write_records(c.file, records);

  const testing::ProgramRun run = testing::run_program(c.program, dir);
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(run.console, std::string(c.console_before) + " Run-time error: " + c.message + "\n");
  EXPECT_TRUE(testing::messages_broken_after_blanks(run.raw_console));
  EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadErrorLabel,
    ::testing::Values(
        LabelCase{"GaussianDataNumber", "ZMT_GAUSS", "gaussian", "Function.dat", 2, "abc", false,
                  "bad integer \"abc\" for DATA NUMBER (unit 1, file \"Function.dat\", record 2)"},
        LabelCase{"ExponentialCoefficient", "ZMT_EXP", "exponential", "Function.dat", 10, "x1", false,
                  "bad real number \"x1\" for EXPONENTIAL FUNCTIONS COEFFICIENTS (unit 1, file \"Function.dat\", "
                  "record 10)"},
        LabelCase{"TrimmedBoxType", "ZMT_TEXP", "trimmed_exponential", "Function.dat", 10, "A", false,
                  "bad integer \"A\" for BOX TYPE (unit 1, file \"Function.dat\", record 10)"},
        // A list's second value: the list's label, the value's own record.
        LabelCase{"HarmonicQuantumNumber", "ZMT_HARM", "harmonic", "Function.dat", 20, "1.5", false,
                  "bad integer \"1.5\" for HARMONIC OSCILLATOR WAVE FUNCTIONS n VALUES (unit 1, file "
                  "\"Function.dat\", record 20)"},
        // The file ends after the masses' label: the value that is missing.
        LabelCase{"HarmonicEndsBeforeTheMasses", "ZMT_HARM", "harmonic", "Function.dat", 15,
                  "HARMONIC OSCILLATOR WAVE FUNCTIONS MASSES:", true,
                  "end of file before HARMONIC OSCILLATOR WAVE FUNCTIONS MASSES (unit 1, file \"Function.dat\", "
                  "record 16)"},
        LabelCase{"SearchingPoints", "ZMT_EXP", "exponential", "ZMT.dat", 11, "abc", false,
                  "bad integer \"abc\" for SEARCHING POINTS (unit 4, file \"ZMT.dat\", record 11)"},
        // The upper end of the interval has no label of its own.
        LabelCase{"IntervalUpperEnd", "ZMT_GAUSS", "gaussian", "ZMT.dat", 3, "ten", false,
                  "bad real number \"ten\" for INTERVAL FOR SEARCHING THE OPTIMAL R0 (unit 4, file \"ZMT.dat\", "
                  "record 3)"},
        // A NUL cuts nothing short: the unit, file and record follow it.
        LabelCase{"NulInTheMultiplier", "ZMT_HARM", "harmonic", "ZMT.dat", 7, std::string("3.0\0", 4), false,
                  "bad real number \"3.0\\x00\" for MULTIPLIER N (unit 4, file \"ZMT.dat\", record 7)"},
        // An editor's byte-order mark, which a terminal shows as nothing.
        LabelCase{"ByteOrderMarkBeforeDataNumber", "ZMT_EXP", "exponential", "Function.dat", 2,
                  "\xEF\xBB\xBF" "1001", false,
                  "bad integer \"\\xEF\\xBB\\xBF1001\" for DATA NUMBER (unit 1, file \"Function.dat\", record 2)"},
        // The point table's name has a blank label record of its own.
        LabelCase{"EmptyPointTableName", "ZMT_FDP", "points", "Function.dat", 2, "", false,
                  "end of file before POINT TABLE NAME (unit 1, file \"Function.dat\", record 3)"},
        // The point table's count line has no label: it is the ROW COUNT.
        LabelCase{"PointTableRowCount", "ZMT_FDP", "points", "tables/smooth_function.dat", 1, "1501.0", false,
                  "bad integer \"1501.0\" for ROW COUNT (unit 7, file \"tables/smooth_function.dat\", record 1)",
                  " DATA FILE CORRECTLY READ\n"},
        // Row 2 of three numbers takes row 3's first: the file ends before
        // the last row, not where the fault is.
        LabelCase{"PointTableRowOfThreeNumbers", "ZMT_FDP", "points", "tables/smooth_function.dat", 3,
                  "2.000000000000000E-02 9.998026467728903E-01 -1.960397346613511E-02", false,
                  "end of file (unit 7, file \"tables/smooth_function.dat\", record 1503); the table ended before row "
                  "1501 of the 1501 rows its ROW COUNT gives was complete (a row with fewer than four numbers takes "
                  "the missing ones from the next row)",
                  " DATA FILE CORRECTLY READ\n"}),
    [](const auto& case_info) { return std::string(case_info.param.title); });

// Files whose lines end in carriage returns alone read as one record each:
// the end of file says so, for the job files and the point table alike.
struct CarriageReturnCase {
  const char* title;
  const char* program;
  const char* example;
  const char* file;  // made to end its lines in carriage returns alone
  std::string message;
};
void PrintTo(const CarriageReturnCase& c, std::ostream* out) { *out << c.title; }

class CarriageReturnLines : public ::testing::TestWithParam<CarriageReturnCase> {};

TEST_P(CarriageReturnLines, EndOfFileSaysSo) {
  const CarriageReturnCase& c = GetParam();
  testing::TempDir dir;
  fs::copy(std::string(ZMT_EXAMPLES_DIR) + "/" + c.example, dir.path(), fs::copy_options::recursive);
  std::string content;
  for (const std::string& record : dir.lines(c.file)) content += record + "\r";
  dir.write(c.file, content);

  const testing::ProgramRun run = testing::run_program(c.program, dir);
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.console.find(c.message + "; the file's lines end in carriage returns without line feeds (save it with "
                                         "LF or CR LF line ends)\n"),
            std::string::npos)
      << run.console;
  EXPECT_TRUE(testing::messages_broken_after_blanks(run.raw_console));
  EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")));
}

INSTANTIATE_TEST_SUITE_P(
    Files, CarriageReturnLines,
    ::testing::Values(
        CarriageReturnCase{"ExponentialJob", "ZMT_EXP", "exponential", "Function.dat",
                           " Run-time error: end of file before DATA NUMBER (unit 1, file \"Function.dat\", record 2)"},
        CarriageReturnCase{"ExpansionParameters", "ZMT_GAUSS", "gaussian", "ZMT.dat",
                           " Run-time error: end of file before INTERVAL FOR SEARCHING THE OPTIMAL R0 (unit 4, file "
                           "\"ZMT.dat\", record 2)"},
        CarriageReturnCase{"PointTableJob", "ZMT_FDP", "points", "Function.dat",
                           " Run-time error: end of file before POINT TABLE NAME (unit 1, file \"Function.dat\", "
                           "record 2)"},
        // The count line's words take the rest of the file.
        CarriageReturnCase{"PointTable", "ZMT_FDP", "points", "tables/smooth_function.dat",
                           " Run-time error: end of file (unit 7, file \"tables/smooth_function.dat\", record 2)"}),
    [](const auto& case_info) { return std::string(case_info.param.title); });

}  // namespace
}  // namespace zmt::models
