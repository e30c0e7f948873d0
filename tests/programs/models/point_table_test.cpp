/*
 * Tests the point table model from end to end. The path is read from record 2 of the job text into
 * a fixed-width data_file, the table text is parsed into a PointTable whose grid always has
 * kMaxTableGrid points, and extend_table_grid continues that grid past the last row.
 * read_point_table and tabulate_model then open the file, check its rows and announce it on the
 * console, and thinned_graph_points picks the points kept for the graph. Each test builds its own
 * RecordSink over a string stream so it can check what reaches the console, and makes its own
 * TempDir for files. read_job_text has to run before tabulate_model, which is the step that opens
 * the table.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/hermite_interpolation.h"
#include "tests/programs/support/program_test_support.h"
#include "models/point_table.h"
#include "models/point_table_model.h"
#include "process_io/run_failure.h"

namespace zmt::models {
using core::FreeFormReader;
using core::hermite_value;
using core::ModelGrid;
using exchange::ExpansionParameters;
using process_io::RecordSink;
using process_io::RunFailure;

namespace {

using testing::crlf_text;
using testing::kUnprivilegedUser;
using testing::TempDir;

// --- the path in record 2 of "Function.dat" ---

struct PathCase {
  // Names the case in the test's name and in failure output.
  const char* name;
  std::vector<std::string> records;  // after the label record
  // The expected path before it is padded with blanks.
  std::string path;
};
// Lets gtest print a failing case by its name rather than by its bytes.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class TablePaths : public ::testing::TestWithParam<PathCase> {};

// The path as the model reads it from a job file with these records.
std::string read_path(const std::vector<std::string>& records) {
  // The model writes to this console stream; the tests that open a file check here that nothing
  // was announced.
  std::ostringstream console_text;
  RecordSink console_sink(console_text, "\n");
  // An empty job folder: these path tests never open the file, so no folder is needed.
  PointTableModel model(console_sink, std::filesystem::path());
  model.read_job_text(crlf_text(records));
  // data_file is blank-padded to kDataFileLength, so callers compare against padded text.
  return model.data_file;
}

TEST_P(TablePaths, Read) {
  const PathCase& c = GetParam();
  // The first record is the blank label record; the value is read from the records that follow it.
  std::vector<std::string> records{"        "};
  records.insert(records.end(), c.records.begin(), c.records.end());
  const std::string data_file = read_path(records);
  // Asserted before the padding below, since kDataFileLength - c.path.size() is unsigned and would
  // wrap if the path were longer than the field.
  ASSERT_EQ(data_file.size(), kDataFileLength);
  // For example, "tables/points.dat" has 17 characters, so 183 blanks are expected if the field is
  // 200 wide, which the CutTo200 case and the echo test both imply.
  EXPECT_EQ(data_file, c.path + std::string(kDataFileLength - c.path.size(), ' '));
}

// The cases follow free-form read rules. A blank or comma ends an unquoted value, quotes let
// blanks and commas in, a doubled apostrophe inside apostrophes stands for one, blank records are
// passed over, a leading comma is a null value that leaves the field all blanks, 2* repeats the
// value, and text longer than the field is cut.
INSTANTIATE_TEST_SUITE_P(
    Records, TablePaths,
    ::testing::Values(PathCase{"Relative", {"tables/points.dat"}, "tables/points.dat"},
                      PathCase{"AbsoluteWithSlashes", {"/home/user/data/points.dat"}, "/home/user/data/points.dat"},
                      PathCase{"EndsAtBlank", {"/data/points.dat other text"}, "/data/points.dat"},
                      PathCase{"EndsAtComma", {"/data/points.dat,more"}, "/data/points.dat"},
                      PathCase{"LeadingBlanks", {"   \t/data/p.dat"}, "/data/p.dat"},
                      PathCase{"DoubleQuotedWithBlankAndComma", {"\"/my data/a, b.dat\" rest"}, "/my data/a, b.dat"},
                      PathCase{"ApostrophesWithBlank", {"'/my data/c.dat'"}, "/my data/c.dat"},
                      PathCase{"DoubledQuoteStandsForOne", {"'/d/it''s.dat'"}, "/d/it's.dat"},
                      PathCase{"BlankRecordPassedOver", {"", "   ", "/data/later.dat"}, "/data/later.dat"},
                      PathCase{"NullValue", {", /data/p.dat"}, ""},
                      PathCase{"RepeatForm", {"2*/data/p.dat"}, "/data/p.dat"},
                      PathCase{"CutTo200", {std::string(250, 'x')}, std::string(200, 'x')}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// The path's label record is blank: the read error names the value all the same.
TEST(TablePath, EndOfFileBeforeAValue) {
  // Each case ends the job text at a different record, and the error has to report the record
  // where reading hit the end.
  struct Case {
    std::vector<std::string> records;
    int record;  // where the file ended
  };
  // With no records at all, the end comes at record 1; after the label and two blank records, it
  // comes at record 4, because blank records are read past while the search for a value goes on.
  for (const Case& c : {Case{{"        "}, 2}, Case{{"        ", ""}, 3}, Case{{"        ", "", "  "}, 4}, Case{{}, 1}}) {
    try {
      read_path(c.records);
      // ADD_FAILURE rather than FAIL, so the loop still runs the remaining cases.
      ADD_FAILURE() << "no failure at record " << c.record;
    } catch (const RunFailure& failure) {
      // Unit 1 and "Function.dat" name the job file, and POINT TABLE NAME names the value the read
      // was looking for.
      EXPECT_EQ(failure.what(), "Run-time error: end of file before POINT TABLE NAME (unit 1, file \"Function.dat\", "
                                "record " + std::to_string(c.record) + ")");
    }
  }
}

// A second read_job_text on the same model replaces data_file rather than adding to it.
TEST(PointTableModel, ReadsThePathFromTheJobText) {
  std::ostringstream console_text;
  RecordSink console_sink(console_text, "\n");
  PointTableModel model(console_sink, std::filesystem::path());
  model.read_job_text(crlf_text({"        ", "/srv/tables/run1.dat trailing words"}));
  // "/srv/tables/run1.dat" is 20 characters, so 180 blanks fill the 200-character field; the
  // quoted name with a blank below is 21 characters plus 179.
  EXPECT_EQ(model.data_file, "/srv/tables/run1.dat" + std::string(180, ' '));
  model.read_job_text(crlf_text({"        ", "\"/srv/tables/run 1.dat\" trailing"}));
  EXPECT_EQ(model.data_file, "/srv/tables/run 1.dat" + std::string(179, ' '));
}

// --- the table's text ---

struct TableCase {
  const char* name;
  std::string text;
  // The row count the table text declares, expected back in PointTable::ndata.
  std::int32_t ndata;
  std::vector<std::vector<double>> rows;  // r, F, dF/dr, fourth of the first rows
};
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class TableTexts : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableTexts, Read) {
  const TableCase& c = GetParam();
  // The second argument is the name that refusal messages quote; no file is opened.
  const PointTable table = read_point_table_text(c.text, "table.dat");
  EXPECT_EQ(table.ndata, c.ndata);
  // The grid always has kMaxTableGrid points, whatever the row count, so the test can index into
  // it past ndata.
  ASSERT_EQ(table.grid.size(), static_cast<std::size_t>(kMaxTableGrid));
  // Only the first rows are compared; the points after them are left to the extension tests.
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    EXPECT_EQ(table.grid.r[i], c.rows[i][0]) << "row " << i + 1;
    EXPECT_EQ(table.grid.f[i], c.rows[i][1]) << "row " << i + 1;
    EXPECT_EQ(table.grid.df[i], c.rows[i][2]) << "row " << i + 1;
    EXPECT_EQ(table.grid.d2f[i], c.rows[i][3]) << "row " << i + 1;
  }
}

// Rows are read free-form, four numbers each: a row may wrap across lines, commas separate like
// blanks, and each row starts on a new record, so a fifth number on a line is dropped. A slash
// ends a row's reading, so F, dF/dr and the fourth value keep the previous row's values. A word
// that is not a number ends the reading without an error, leaving that row and all later rows at
// zero while ndata keeps the declared count; read_point_table refuses such tables later, when it
// checks the steps.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TableTexts,
    ::testing::Values(
        TableCase{"OneRowPerLine",
                  "3\r\n0 1 2 3\r\n0.5 4 5 6\r\n1.0 7 8 9\r\n",
                  3,
                  {{0, 1, 2, 3}, {0.5, 4, 5, 6}, {1, 7, 8, 9}}},
        TableCase{"CountLineWithWords",
                  "3 rows: r, F, dF/dr, d2F\r\n0 1 2 3\r\n0.5 4 5 6\r\n1.0 7 8 9\r\n",
                  3,
                  {{0, 1, 2, 3}, {0.5, 4, 5, 6}, {1, 7, 8, 9}}},
        TableCase{
            "BlankLinesBeforeTheCount", "\r\n   \r\n 2\r\n0 1 2 3\r\n1 4 5 6\r\n", 2, {{0, 1, 2, 3}, {1, 4, 5, 6}}},
        TableCase{
            "WrappedRows", "3\n0 1\n 2 3\n0.5\n4\n5\n6\n1.0 7 8\n9\n", 3, {{0, 1, 2, 3}, {0.5, 4, 5, 6}, {1, 7, 8, 9}}},
        TableCase{"CommaSeparated", "2\n0.0, 1.0, 2.0, 3.0\n1.0,4.0,5.0,6.0\n", 2, {{0, 1, 2, 3}, {1, 4, 5, 6}}},
        TableCase{"FifthNumberIgnored", "2\n0 1 2 3 99\n1 4 5 6\n", 2, {{0, 1, 2, 3}, {1, 4, 5, 6}}},
        TableCase{"ExponentsWithD", "2\n0 1.5D0 -2E-1 3\n1.0d0 4 5 6\n", 2, {{0, 1.5, -0.2, 3}, {1, 4, 5, 6}}},
        TableCase{"SlashKeepsThePreviousTokens", "2\n0 1 2 3\n5 /\n", 2, {{0, 1, 2, 3}, {5, 1, 2, 3}}},
        TableCase{"WordEndsTheReadingQuietly",
                  "4\n0 1 2 3\n1 abc 5 6\n2 7 8 9\n3 1 1 1\n",
                  4,
                  {{0, 1, 2, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
        TableCase{
            "WordInTheLastColumn", "3\n0 1 2 3\n1 4 5 6\n2 7 8 nan?\n", 3, {{0, 1, 2, 3}, {1, 4, 5, 6}, {0, 0, 0, 0}}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// Each case has to fail: an empty text, a first token that is not an integer, a count below 2 or
// above 150000, too few rows, or rows of three numbers. In the last case each row borrows numbers
// from the next, so the text runs out one row early.
TEST(PointTableText, RefusedTables) {
  struct Case {
    const char* text;
    const char* message_part;
  };
  const Case cases[] = {
      {"", "end of file"},
      {"r F dF d2F\n0 1 2 3\n", "does not start with a row count"},
      {"'count'\n", "does not start with a row count"},
      {"1000.0\n", "bad integer"},
      {"1e3\n", "bad integer"},
      {"1\n0 1 2 3\n", "at least 2"},
      {"0\n", "at least 2"},
      {"-5\n", "at least 2"},
      {"150001\n0 1 2 3\n", "above the limit of 150000"},
      {"3\n0 1 2 3\n1 4 5 6\n", "end of file"},
      {"2\n0 1 2\n1 4 5\n", "end of file"},  // rows of three numbers shift into each other
  };
  for (const Case& c : cases) {
    try {
      read_point_table_text(c.text, "table.dat");
      ADD_FAILURE() << "no failure for " << c.text;
    } catch (const RunFailure& failure) {
      // Checks only part of the message, plus the table's name, which every refusal carries.
      EXPECT_NE(std::string(failure.what()).find(c.message_part), std::string::npos)
          << c.text << " gave " << failure.what();
      EXPECT_NE(std::string(failure.what()).find("table.dat"), std::string::npos) << failure.what();
    }
  }
}

// The refusals quote what the table holds, every byte outside printable
// ASCII escaped and a long text cut, name the table as it is where it is
// valid UTF-8, and tell of lines that end in carriage returns alone. The
// count's read errors name it ROW COUNT; an end of file among the rows names
// the row it cut short.
TEST(PointTableText, RefusalsShowTheOffendingText) {
  const std::string lines_note =
      "; the file's lines end in carriage returns without line feeds (save it with LF or CR LF line ends)";
  // The refusal for a first token that is not a row count; the cases append the quoted token to
  // it.
  const std::string no_count = "Input refused: the point table \"table.dat\" does not start with a row count: ";
  // The closing hint in end-of-file messages, explaining how a short row pulls numbers from the
  // next row.
  const std::string short_row = "(a row with fewer than four numbers takes the missing ones from the next row)";
  struct Case {
    const char* name;
    std::string text;
    std::string message;
    // Defaults to the name every case uses except the two that test how names are shown.
    std::string file_name = "table.dat";
  };
  // Exact messages. Unit 7 is the table, where unit 1 was the job file. Bytes outside printable
  // ASCII are written as \xHH and a backslash is doubled, so the literal text "\xEF" shows with
  // two backslashes and differs from the escaped byte. A long first token is cut to 60 characters
  // followed by a marker. When lines end in CR alone, the whole file is one record, so the count
  // token takes in the CR and the next number, giving "2\x0D0". Record numbers count blank lines
  // as well: "\n 1e3 rows\n" fails at record 2, and "\n  \n" runs out at record 3.
  const Case cases[] = {
      {"Header", "r F dF d2F\n0 1 2 3\n", no_count + "\"r\""},
      {"ByteOrderMark", "\xEF\xBB\xBF" "2\n0 1 2 3\n1 4 5 6\n", no_count + "\"\\xEF\\xBB\\xBF2\""},
      // The text \xEF and the byte differ.
      {"BackslashText", "\\xEF2\n0 1 2 3\n1 4 5 6\n", no_count + "\"\\\\xEF2\""},
      {"LongHeaderCut", std::string(80, 'r') + "\n0 1 2 3\n",
       no_count + "\"" + std::string(60, 'r') + "\xE2\x80\xA6\""},
      {"CarriageReturnsAlone", "2\r0 1 2 3\r1 4 5 6\r", no_count + "\"2\\x0D0\"" + lines_note},
      {"CarriageReturnsAloneAfterTheCount", "2 \r0 1 2 3\r1 4 5 6\r",
       "Run-time error: end of file (unit 7, file \"table.dat\", record 2)" + lines_note},
      {"LineFeedsEndOnTime", "2 \n0 1 2 3\n",
       "Run-time error: end of file (unit 7, file \"table.dat\", record 3); the table ended before row 2 of the 2 rows "
       "its ROW COUNT gives was complete " +
           short_row},
      // Rows of three numbers take the next row's: the file ends a row early.
      {"RowsOfThreeNumbers", "2\n0 1 2\n1 4 5\n",
       "Run-time error: end of file (unit 7, file \"table.dat\", record 4); the table ended before row 2 of the 2 rows "
       "its ROW COUNT gives was complete " +
           short_row},
      {"LastRowShort", "3\n0 1 2 3\n1 4 5 6\n2 7 8\n",
       "Run-time error: end of file (unit 7, file \"table.dat\", record 5); the table ended before row 3 of the 3 rows "
       "its ROW COUNT gives was complete " +
           short_row},
      {"RealRowCount", "1501.0\n0 1 2 3\n",
       "Run-time error: bad integer \"1501.0\" for ROW COUNT (unit 7, file \"table.dat\", record 1)"},
      {"RowCountWithExponent", "\n 1e3 rows\n",
       "Run-time error: bad integer \"1e3\" for ROW COUNT (unit 7, file \"table.dat\", record 2)"},
      {"Empty", "", "Run-time error: end of file before ROW COUNT (unit 7, file \"table.dat\", record 1)"},
      {"BlankLinesOnly", "\n  \n",
       "Run-time error: end of file before ROW COUNT (unit 7, file \"table.dat\", record 3)"},
      // The table's name: UTF-8 as it is, other bytes escaped, a backslash doubled.
      {"NameInUtf8", "r\n",
       "Input refused: the point table \"donn\xC3\xA9" "es.dat\" does not start with a row count: \"r\"",
       "donn\xC3\xA9" "es.dat"},
      {"NameInLatin1", "2\n0 1 2 3\n",
       "Run-time error: end of file (unit 7, file \"donn\\xE9" "es\\\\t.dat\", record 3); the table ended before row 2 of the "
       "2 rows its ROW COUNT gives was complete " +
           short_row,
       "donn\xE9" "es\\t.dat"},
  };
  for (const Case& c : cases) {
    try {
      read_point_table_text(c.text, c.file_name);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const RunFailure& failure) {
      EXPECT_EQ(failure.what(), c.message) << c.name;
    }
  }
}

// --- the extension of the grid ---

std::string uniform_table(int rows, double r_first, double step) {
  std::ostringstream text;
  text.precision(17);
  text << rows << "\n";
  for (int i = 0; i < rows; ++i) {
    const double r = r_first + i * step;
    text << r << " " << 1.0 / r << " " << -1.0 / (r * r) << " 0\n";
  }
  return text.str();
}

// The extension continues with the first step, r[1] - r[0] = 1, so point 150000 lands at r =
// 150000, and every point past the table holds zeros. The Hermite value then falls over one step,
// from 1/200 with slope -1/40000 down to 0 at 201.
TEST(PointTableExtension, ContinuesWithTheFirstStepAndZeros) {
  // 200 points from r = 1 to 200: the grid goes on 201, 202, ... to point 150000.
  PointTable table = read_point_table_text(uniform_table(200, 1.0, 1.0), "t");
  extend_table_grid(table.grid, table.ndata);
  const ModelGrid& grid = table.grid;
  EXPECT_EQ(grid.r[199], 200.0);
  EXPECT_EQ(grid.r[200], 201.0);
  EXPECT_EQ(grid.r[201], 202.0);
  EXPECT_EQ(grid.r[kMaxTableGrid - 1], 150000.0);
  for (std::size_t i : {200u, 201u, 70000u, 149999u}) {
    EXPECT_EQ(grid.f[i], 0.0);
    EXPECT_EQ(grid.df[i], 0.0);
    EXPECT_EQ(grid.d2f[i], 0.0);
  }
  // The interpolated function: the table up to 200, a cubic drop to 0 by
  // 201, and 0 beyond.
  EXPECT_NEAR(hermite_value(grid, 150.0), 1.0 / 150.0, 1e-12);
  const double inside_drop = hermite_value(grid, 200.5);
  EXPECT_GT(inside_drop, 0.0);
  EXPECT_LT(inside_drop, 1.0 / 200.0);
  EXPECT_EQ(hermite_value(grid, 201.0), 0.0);
  EXPECT_EQ(hermite_value(grid, 250.0), 0.0);
}

// A first step of 1.5 - 2.0 = -0.5 is taken as +0.5 and added on from the last row's r = 1.0,
// giving 1.5 and then 2.0.
TEST(PointTableExtension, StepFromADecreasingStartIsPositive) {
  ModelGrid grid(kMaxTableGrid);
  grid.r[0] = 2.0;
  grid.r[1] = 1.5;
  grid.r[2] = 1.0;
  extend_table_grid(grid, 3);
  EXPECT_EQ(grid.r[3], 1.5);
  EXPECT_EQ(grid.r[4], 2.0);
}

// With 149999 rows, only point 150000 is left to extend: its r becomes 0.5 * 149999 and the stale
// f is cleared. When ndata equals kMaxTableGrid, nothing is changed.
TEST(PointTableExtension, AlmostFullTablesAreExtendedToo) {
  // 149999 rows: point 150000 is set like every other extension point.
  ModelGrid grid(kMaxTableGrid);
  for (int i = 0; i < kMaxTableGrid - 1; ++i) {
    const auto at = static_cast<std::size_t>(i);
    grid.r[at] = 0.5 * i;
    grid.f[at] = 1.0;
  }
  grid.f[kMaxTableGrid - 1] = 7.0;  // stale value
  extend_table_grid(grid, kMaxTableGrid - 1);
  EXPECT_EQ(grid.r[kMaxTableGrid - 1], 0.5 * (kMaxTableGrid - 1));
  EXPECT_EQ(grid.f[kMaxTableGrid - 1], 0.0);
  // A full table is left as it is.
  grid.f[kMaxTableGrid - 1] = 7.0;
  extend_table_grid(grid, kMaxTableGrid);
  EXPECT_EQ(grid.f[kMaxTableGrid - 1], 7.0);
}

// --- opening the table ---

TEST(PointTableFile, ReadsAndAnnouncesAnExistingTable) {
  TempDir dir;
  dir.write("my table.dat", uniform_table(5, 0.5, 0.25));
  std::ostringstream console_text;
  RecordSink console_sink(console_text, "\n");
  const std::string data_file = (dir.path() / "my table.dat").string();
  const PointTable table = read_point_table(data_file + std::string(20, ' '), console_sink, std::filesystem::path());
  EXPECT_EQ(console_text.str(), " DATA FILE CORRECTLY READ\n");
  EXPECT_EQ(table.ndata, 5);
  EXPECT_EQ(table.grid.r[4], 1.5);
  EXPECT_EQ(table.grid.f[4], 1.0 / 1.5);
  EXPECT_EQ(table.grid.r[5], 1.75);  // extended
  EXPECT_EQ(table.grid.f[5], 0.0);
}

// A relative path names the table in the job folder, whatever the current
// directory is; an absolute one is taken as it is.
TEST(PointTableFile, RelativePathIsInTheJobFolder) {
  // The model gets the temporary folder as its job folder, which is where relative names are
  // resolved.
  TempDir dir;
  dir.write("tables/t.dat", uniform_table(4, 0.5, 0.25));
  std::ostringstream console_text;
  RecordSink console_sink(console_text, "\n");
  PointTableModel model(console_sink, dir.path());
  model.read_job_text(crlf_text({"        ", "tables/t.dat"}));
  // tabulate_model is what opens and reads the file; read_job_text only stores the name.
  EXPECT_EQ(model.tabulate_model().ndata, 4u);
  model.read_job_text(crlf_text({"        ", (dir.path() / "tables/t.dat").string()}));
  EXPECT_EQ(model.tabulate_model().ndata, 4u);
  EXPECT_EQ(console_text.str(), " DATA FILE CORRECTLY READ\n DATA FILE CORRECTLY READ\n");
  try {
    // With the job folder set to "tables", the relative name resolves to tables/tables/t.dat,
    // which does not exist. The refusal quotes the name as the job gave it, not the resolved path.
    PointTableModel elsewhere(console_sink, dir.path() / "tables");
    elsewhere.read_job_text(crlf_text({"        ", "tables/t.dat"}));
    (void)elsewhere.tabulate_model();
    FAIL() << "read from outside its folder";
  } catch (const RunFailure& failure) {
    EXPECT_STREQ(failure.what(), "Input refused: the point table \"tables/t.dat\" does not exist");
  }
}

// The refusal quotes the full path; the failed open must not create the file, and nothing is
// announced.
TEST(PointTableFile, MissingTableIsNeitherCreatedNorAnnounced) {
  TempDir dir;
  std::ostringstream console_text;
  RecordSink console_sink(console_text, "\n");
  const std::string data_file = (dir.path() / "absent.dat").string();
  try {
    read_point_table(data_file, console_sink, std::filesystem::path());
    FAIL() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_NE(std::string(failure.what()).find(data_file), std::string::npos) << failure.what();
  }
  EXPECT_FALSE(dir.exists("absent.dat"));
  EXPECT_EQ(console_text.str(), "");
}

// /dev/zero exists but is a device, so it is refused by its file type before anything is
// announced.
TEST(PointTableFile, OnlyARegularFileIsRead) {
  std::ostringstream console_text;
  RecordSink console_sink(console_text, "\n");
  try {
    read_point_table("/dev/zero", console_sink, std::filesystem::path());
    FAIL() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_NE(std::string(failure.what()).find("\"/dev/zero\" is not a regular file"), std::string::npos)
        << failure.what();
  }
  EXPECT_EQ(console_text.str(), "");
}

// A name holding a control character is refused before anything is opened:
// the system would open "table.dat" for "table.dat<NUL>x". Bytes of UTF-8
// and blanks after the name are no control characters.
TEST(PointTableFile, NameWithAControlCharacterIsRefused) {
  // data_file is set directly, bypassing read_job_text, so control characters reach the opening
  // step as they are. The message escapes every such byte but names only the first one, here \x01
  // before \x7F. Trailing blanks are not refused, and that name opens the table.
  TempDir dir;
  dir.write("table.dat", uniform_table(3, 0.5, 0.25));
  struct Case {
    std::string name;
    std::string message;  // empty: read
  };
  const std::string refused = "Input refused: the point table name ";
  const Case cases[] = {
      {std::string("table.dat\0x", 11), refused + "\"table.dat\\x00x\" holds the control character \\x00 (Function.dat)"},
      {"table.dat\r", refused + "\"table.dat\\x0D\" holds the control character \\x0D (Function.dat)"},
      {"tab\x01le.dat\x7f", refused + "\"tab\\x01le.dat\\x7F\" holds the control character \\x01 (Function.dat)"},
      {"table.dat" + std::string(100, ' '), ""},
  };
  for (const Case& c : cases) {
    std::ostringstream console_text;
    RecordSink console_sink(console_text, "\n");
    PointTableModel model(console_sink, dir.path());
    model.data_file = c.name;
    try {
      EXPECT_EQ(model.tabulate_model().ndata, 3u);
      EXPECT_EQ(c.message, "") << "read " << c.name;
    } catch (const RunFailure& failure) {
      EXPECT_EQ(failure.what(), c.message);
      EXPECT_EQ(console_text.str(), "");
    }
  }
  // A name in valid UTF-8 opens like any other, resolved against the job folder.
  dir.write("donn\xC3\xA9" "es.dat", uniform_table(3, 0.5, 0.25));
  std::ostringstream console_text;
  RecordSink console_sink(console_text, "\n");
  EXPECT_EQ(read_point_table("donn\xC3\xA9" "es.dat", console_sink, dir.path()).ndata, 3);
}

// The rows must give r increasing in equal steps: each within 1 % of the
// first step from where r(1) + (i - 1) h puts it. A row that cannot be read
// ends the reading; when the rows left at zero break the steps, the refusal
// names that row and what it holds, not the zeros.
TEST(PointTableFile, RowsMustAdvanceInEqualSteps) {
  // With h = r(2) - r(1), row i must lie within 0.01 * h of r(1) + (i - 1) * h. For r = 0, 1,
  // 2.0099 that distance is 0.0099, so the table is accepted; 2.0101 is off by 0.0101 and refused.
  // With h = 0.5, row 3 is expected at 1.0, so 2 is refused, and with h = 1e-12 it is expected at
  // 2e-12, so 0.5 is refused. Rows that fail to read are reported by the row and the text that
  // stopped the reading; the absent text confirms the zeros left behind are not named. 1e39 is
  // above the single-precision limit the message gives. Lines ending in CR CR LF leave a CR on the
  // last token of each line, and since those lines do end in LF, the note about CR-only lines
  // stays out.
  struct Case {
    const char* name;
    const char* text;
    std::vector<const char*> message_parts;  // none: accepted
    const char* absent = nullptr;            // a text the message must not hold
  };
  const Case cases[] = {
      {"EqualSteps", "4\n0 1 0 0\n0.1 1 0 0\n0.2 1 0 0\n0.3 1 0 0\n", {}},
      {"WithinOnePercent", "3\n0 1 0 0\n1 1 0 0\n2.0099 1 0 0\n", {}},
      {"RepeatedR", "3\n0 1 0 0\n0 1 0 0\n1 1 0 0\n", {"gives r = 0.000000000000000E+000 in row 2, not above r = "}},
      {"Descending", "3\n0 1 0 0\n1 1 0 0\n0.5 1 0 0\n", {"gives r = 0.500000000000000 in row 3, not above r = 1."}},
      {"UnequalSteps",
       "3\n0 1 0 0\n0.5 1 0 0\n2 1 0 0\n",
       {"gives r = 2.00000000000000 in row 3, where equal steps of the first step h = 0.500000000000000 from row 1 "
        "give r = 1.00000000000000; the program needs r in equal steps, each within 1 % of the first"}},
      {"BeyondOnePercent", "3\n0 1 0 0\n1 1 0 0\n2.0101 1 0 0\n", {"gives r = 2.01010000000000 in row 3"}},
      {"TinyFirstStep",
       "4\n0 1 0 0\n1e-12 1 0 0\n0.5 1 0 0\n1.0 1 0 0\n",
       {"gives r = 0.500000000000000 in row 3, where equal steps of the first step h = 1.000000000000000E-012"}},
      {"WordEndsTheReading",
       "3\n1 1 0 0\nword 1 0 0\n3 1 0 0\n",
       {"gives 3 rows, of which only the first 1 can be read: row 2 holds \"word\", a value that is not a number; "
        "it and the rows after it were not read"},
       "r = 0.0"},
      // The zero row lies above -2, but not one step on from it.
      {"WordAfterNegativeRows",
       "3\n-3 1 0 0\n-2 1 0 0\nword 1 0 0\n",
       {"only the first 2 can be read: row 3 holds \"word\", a value that is not a number"},
       "r = 0.0"},
      {"ValueBeyondSinglePrecision",
       "4\n0 1 0 0\n1 1 0 0\n2 1e39 0 0\n3 1 0 0\n",
       {"the point table \"",
        "t.dat\" gives 4 rows, of which only the first 2 can be read: row 3 holds \"1e39\", a value "
        "that cannot be read as a table number (beyond +/-3.4e38); it and the rows after it were not read"},
       "r = 0.0"},
      {"RBeyondSinglePrecision",
       "3\n0 1 0 0\n-1e300 1 0 0\n2 1 0 0\n",
       {"row 2 holds \"-1e300\", a value that cannot be read"}},
      // The text that ended the reading is shown, its bytes outside
      // printable ASCII escaped: here the carriage return of rows that end
      // in CR CR LF.
      {"RowsEndingInTwoCarriageReturns",
       "3\r\n0 1 0 0\r\r\n1 1 0 0\r\r\n2 1 0 0\r\r\n",
       {"gives 3 rows, of which only the first 0 can be read: row 1 holds \"0\\x0D\", a value that is not a number; "
        "it and the rows after it were not read"},
       "carriage returns without"},
      {"NoBreakSpaceInARow",
       "3\n0 1 0 0\n1 1\xC2\xA0 0 0\n2 1 0 0\n",
       {"row 2 holds \"1\\xC2\\xA0\", a value that is not a number"}},
      // Rows whose lines end in carriage returns alone read as one record.
      {"RowsEndingInCarriageReturnsAlone",
       "3\n0 1 0 0\r1 1 0 0\r2 1 0 0\r",
       {"row 1 holds \"0\\x0D1\", a value that is not a number; it and the rows after it were not read; the file's "
        "lines end in carriage returns without line feeds (save it with LF or CR LF line ends)"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("t.dat", c.text);
    std::ostringstream console_text;
    RecordSink console_sink(console_text, "\n");
    try {
      read_point_table((dir.path() / "t.dat").string(), console_sink, std::filesystem::path());
      EXPECT_TRUE(c.message_parts.empty()) << c.name << " accepted";
    } catch (const RunFailure& failure) {
      const std::string message = failure.what();
      ASSERT_FALSE(c.message_parts.empty()) << c.name << " gave " << message;
      // rfind from position 0 checks that the message starts with the refusal prefix.
      EXPECT_EQ(message.rfind("Input refused: the point table \"", 0), 0u) << c.name << ": " << message;
      for (const char* part : c.message_parts)
        EXPECT_NE(message.find(part), std::string::npos) << c.name << ": " << message;
      if (c.absent != nullptr) {
        EXPECT_EQ(message.find(c.absent), std::string::npos) << c.name << ": " << message;
      }
    }
  }
}

// Only a name that is not there "does not exist": when the system cannot
// tell, its reason is given.
TEST(PointTableFile, UnreachableTableGivesTheSystemsReason) {
  TempDir dir;
  // A link named "loop" pointing at "loop" resolves to itself, so a path through it fails with too
  // many levels of links. The "closed" folder is given no permissions, so searching it is denied.
  std::filesystem::create_directory_symlink("loop", dir.path() / "loop");
  std::filesystem::create_directory(dir.path() / "closed");
  dir.write("closed/t.dat", "2\n0 1 0 0\n1 1 0 0\n");
  std::filesystem::permissions(dir.path() / "closed", std::filesystem::perms::none);
  struct Case {
    std::string path;
    const char* reason;
    bool permission_matters = false;
  };
  const Case cases[] = {{(dir.path() / "loop" / "t.dat").string(), "cannot be read: Too many levels of symbolic links"},
                        {(dir.path() / "closed" / "t.dat").string(), "cannot be read: Permission denied", true},
                        {(dir.path() / "missing" / "t.dat").string(), "does not exist"}};
  for (const Case& c : cases) {
    std::ostringstream console_text;
    RecordSink console_sink(console_text, "\n");
    // A folder's permissions do not hold back the superuser: search it as
    // an ordinary user.
    const bool superuser = c.permission_matters && geteuid() == 0;
    if (superuser) {
      ASSERT_EQ(seteuid(kUnprivilegedUser), 0);
    }
    std::string message;
    try {
      read_point_table(c.path, console_sink, std::filesystem::path());
    } catch (const RunFailure& failure) {
      message = failure.what();
    }
    if (superuser) {
      ASSERT_EQ(seteuid(0), 0);
    }
    EXPECT_EQ(message, "Input refused: the point table \"" + c.path + "\" " + c.reason) << message;
    EXPECT_EQ(console_text.str(), "");
  }
  // Gives the folder its permissions back; without them, the file inside could not be removed.
  std::filesystem::permissions(dir.path() / "closed", std::filesystem::perms::owner_all);
}

// The rows are read as they are needed: a file that goes on without end
// still gives its table once the count's rows are read.
TEST(PointTableText, ReadsNoRecordBeyondTheLastRow) {
  // This reader hands out "3" first and then "k 1 0 0" for k = 1, 2, ... and never reports an end.
  // handed_out reaching 4 shows that exactly the count and its three rows were requested, with no
  // read ahead.
  int handed_out = 0;
  FreeFormReader reader(
      [&](std::string& record) {
        record = handed_out == 0 ? "3" : std::to_string(handed_out) + " 1 0 0";
        ++handed_out;
        return true;
      },
      kTableUnit, "endless");
  const PointTable table = read_point_table_records(reader, "endless");
  EXPECT_EQ(table.ndata, 3);
  EXPECT_EQ(table.rows_read, 3);
  EXPECT_EQ(table.grid.r[2], 3.0);
  EXPECT_EQ(handed_out, 4);
}

// Every refusal of the opening names the table as the job gives it: valid
// UTF-8 as it is, a byte of another encoding escaped, a backslash doubled.
TEST(PointTableFile, OpeningRefusalsShowTheNameEscaped) {
  // Folder names with a byte that is not valid UTF-8, and with a trailing backslash, test the
  // folder refusal's escaping.
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "fol\xE9" "der");
  std::filesystem::create_directory(dir.path() / "r\xC3\xA9pertoire\\");
  struct Case {
    std::string name;
    std::string message;
  };
  const Case cases[] = {
      {"abs\xE9nt.dat", "Input refused: the point table \"abs\\xE9nt.dat\" does not exist"},
      {"\xE6\x97\xA5\\x.dat", "Input refused: the point table \"\xE6\x97\xA5\\\\x.dat\" does not exist"},
      {"fol\xE9" "der", "Input refused: the point table \"fol\\xE9" "der\" is a folder, not a file"},
      {"r\xC3\xA9pertoire\\", "Input refused: the point table \"r\xC3\xA9pertoire\\\\\" is a folder, not a file"},
  };
  for (const Case& c : cases) {
    std::ostringstream console_text;
    RecordSink console_sink(console_text, "\n");
    try {
      read_point_table(c.name, console_sink, dir.path());
      ADD_FAILURE() << c.message << ": read";
    } catch (const RunFailure& failure) {
      EXPECT_EQ(failure.what(), c.message);
    }
  }
}

// An unquoted name ends at a blank: when the table so named does not exist
// and its record went on, the refusal says that a name with blanks must be
// in quotes. A quoted name, a name that ends its record (blanks after it
// aside) or at a comma, and a table that exists give no such hint.
TEST(PointTableModel, NameCutAtABlankIsTold) {
  // The name stops at the first blank or tab, so "tables/my" is looked up and missed. The hint
  // quotes the whole record with its surrounding blanks removed but its inner blanks kept, and
  // escapes the tab. No hint is given when only blanks follow the name, when a comma ended it,
  // when it was quoted, or when the table exists.
  TempDir dir;
  dir.write("tables/t.dat", uniform_table(4, 0.5, 0.25));
  const std::string missing = "Input refused: the point table \"tables/my\" does not exist";
  const std::string hint = "; a name with blanks must be in quotes (";
  struct Case {
    std::string record;
    std::string message;  // empty: read
  };
  const Case cases[] = {
      {"tables/my table.dat", missing + hint + "\"tables/my table.dat\")"},
      {"  tables/my  table.dat \t ", missing + hint + "\"tables/my  table.dat\")"},
      {"tables/my\ttable.dat", missing + hint + "\"tables/my\\x09table.dat\")"},
      {"tables/my d\xC3\xA9j\xC3\xA0 vu.dat", missing + hint + "\"tables/my d\xC3\xA9j\xC3\xA0 vu.dat\")"},
      {"tables/my   ", missing},
      {"tables/my", missing},
      {"tables/my,table.dat", missing},
      {"\"tables/my\" table.dat", missing},
      {"'tables/my'", missing},
      {"tables/t.dat other words", ""},
  };
  for (const Case& c : cases) {
    std::ostringstream console_text;
    RecordSink console_sink(console_text, "\n");
    PointTableModel model(console_sink, dir.path());
    model.read_job_text(crlf_text({"        ", c.record}));
    try {
      EXPECT_EQ(model.tabulate_model().ndata, 4u);
      EXPECT_EQ(c.message, "") << c.record << ": read";
    } catch (const RunFailure& failure) {
      EXPECT_EQ(failure.what(), c.message) << c.record;
    }
  }
}

// A folder is refused, and nothing is announced.
TEST(PointTableFile, DirectoryCannotBeRead) {
  TempDir dir;
  std::ostringstream console_text;
  RecordSink console_sink(console_text, "\n");
  EXPECT_THROW(read_point_table(dir.path().string(), console_sink, std::filesystem::path()), RunFailure);
  EXPECT_EQ(console_text.str(), "");
}

// --- the thinned series of "Graph.dat" ---

struct ThinningCase {
  // The number of points the table holds.
  std::int32_t ndata;
  // How many points the thinning should keep.
  std::size_t count;
};
void PrintTo(const ThinningCase& c, std::ostream* out) { *out << c.ndata << " points, " << c.count << " kept"; }

class GraphThinning : public ::testing::TestWithParam<ThinningCase> {};

TEST_P(GraphThinning, Count) {
  // Returns 1-based point numbers in ascending order, starting at 1 and never past ndata.
  const auto points = thinned_graph_points(GetParam().ndata);
  EXPECT_EQ(points.size(), GetParam().count);
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(points.front(), 1u);
  EXPECT_LE(points.back(), static_cast<std::size_t>(GetParam().ndata));
  for (std::size_t k = 1; k < points.size(); ++k) EXPECT_LT(points[k - 1], points[k]);
}

// Up to 1001 points are all kept; larger tables are thinned, down to 1000 points for 10000 points
// and above.
INSTANTIATE_TEST_SUITE_P(Counts, GraphThinning,
                         ::testing::Values(ThinningCase{2, 2}, ThinningCase{1001, 1001}, ThinningCase{1002, 751},
                                           ThinningCase{1500, 875}, ThinningCase{3003, 939}, ThinningCase{10000, 1000},
                                           ThinningCase{150000, 1000}),
                         [](const auto& case_info) {
                           return "From" + std::to_string(case_info.param.ndata) + "Keep" +
                                  std::to_string(case_info.param.count);
                         });

// For 1002 points, every second point from 1 to 501 gives 251 points, then every point from 503 to
// 1002 gives 500 more, for 751 in all, matching the count case above.
TEST(GraphThinning, EverySecondPointThenTheTail) {
  const auto points = thinned_graph_points(1002);
  // 1, 3, ..., 501, then every point from 503 to 1002.
  EXPECT_EQ(points[0], 1u);
  EXPECT_EQ(points[1], 3u);
  EXPECT_EQ(points[250], 501u);
  EXPECT_EQ(points[251], 503u);
  EXPECT_EQ(points[252], 504u);
  EXPECT_EQ(points.back(), 1002u);
}

TEST(PointTableModel, EchoReplacesTheExpansionParameters) {
  std::ostringstream console_text;
  RecordSink console_sink(console_text, "\n");
  PointTableModel model(console_sink, std::filesystem::path());
  model.read_job_text(crlf_text({"        ", "/data/points.dat"}));
  std::ostringstream text;
  RecordSink sink(text, "\n");
  // The echo carries no expansion parameters, only the data file.
  model.write_input_echo(sink, ExpansionParameters{});
  // The path is padded to 200 characters and echoed in records of 79, 79 and 42 characters, each
  // after a leading blank, framed by blank records below the header.
  const std::string padded = "/data/points.dat" + std::string(200 - 16, ' ');
  EXPECT_EQ(text.str(), " DATA SELECTED FROM THE FILE (FDP):\n \n " + padded.substr(0, 79) + "\n " +
                            padded.substr(79, 79) + "\n " + padded.substr(158) + "\n \n");
}

}  // namespace
}  // namespace zmt::models
