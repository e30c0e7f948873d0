#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>

#include "core/free_form_reader.h"

namespace zmt::core {
namespace {

TEST(FreeFormReader, OneValueTakesTheFirstValueOfItsRecord) {
  struct Case {
    const char* content;
    std::int32_t expected;
  };
  for (const Case& c : {Case{"20,5\r\n", 20}, Case{"  7 apples\r\n", 7}, Case{"\r\n\r\n  3\r\n", 3},
                        Case{"-12/ 4\n", -12}, Case{"2*9\n", 9}, Case{"+4\n", 4}}) {
    FreeFormReader reader(c.content, 1, "Function.dat");
    std::int32_t value = 0;
    reader.read(value);
    EXPECT_TRUE(reader.ok()) << c.content;
    EXPECT_EQ(value, c.expected) << c.content;
  }
}

TEST(FreeFormReader, IntegerItemsRefuseRealText) {
  for (const char* content : {"1.0\n", "1e3\n", "abc\n", "3.0\r\n", "99999999999\n", "'5'\n"}) {
    FreeFormReader reader(content, 4, "ZMT.dat");
    std::int32_t value = 0;
    reader.read(value);
    ASSERT_FALSE(reader.ok()) << content;
    EXPECT_EQ(reader.error()->kind, ReadErrorKind::BadInteger);
    EXPECT_EQ(reader.error()->record, 1);
    const std::string message = reader.error()->message();
    EXPECT_NE(message.find("unit 4"), std::string::npos) << message;
    EXPECT_NE(message.find("ZMT.dat"), std::string::npos) << message;
    EXPECT_NE(message.find("record 1"), std::string::npos) << message;
  }
}

TEST(FreeFormReader, RealForms) {
  struct Case {
    const char* text;
    double expected;
  };
  for (const Case& c :
       {Case{"0.5 and more words", 0.5}, Case{"1.0D0", 1.0}, Case{"2E3", 2000.0}, Case{"-3", -3.0}, Case{".25", 0.25},
        Case{"5.", 5.0}, Case{"0.12345-100", 0.12345e-100}, Case{"0.12345E+01", 1.2345}}) {
    FreeFormReader reader(c.text, 1, "f");
    double value = 0.0;
    reader.read(value);
    EXPECT_TRUE(reader.ok()) << c.text;
    EXPECT_DOUBLE_EQ(value, c.expected) << c.text;
  }
  for (const char* bad : {"1.2.3", "abc", "fiN", "1.0E", "--1"}) {
    FreeFormReader reader(bad, 1, "f");
    double value = 0.0;
    reader.read(value);
    EXPECT_FALSE(reader.ok()) << bad;
  }
}

// A real beyond the double range does not fit a double item: a read error
// naming the unit, the file and the record, not an infinity.
TEST(FreeFormReader, RealsBeyondTheDoubleRangeAreReadErrors) {
  for (const char* text : {"1E400", "-1E400", "1.0D309", "0.2E+310", "2E308"}) {
    FreeFormReader reader(std::string("LAST VALUE OF R:\r\n") + text + "\r\n", 1, "Function.dat");
    reader.skip_record();
    double value = 5.0;
    reader.read(value);
    ASSERT_FALSE(reader.ok()) << text;
    EXPECT_EQ(reader.error()->kind, ReadErrorKind::BadReal) << text;
    EXPECT_EQ(value, 5.0) << text;
    EXPECT_EQ(reader.error()->message(), std::string("Run-time error: bad real number \"") + text +
                                             "\" (unit 1, file \"Function.dat\", record 2)");
  }
  // The largest doubles and the values that round to zero are read.
  struct Case {
    const char* text;
    double expected;
  };
  for (const Case& c :
       {Case{"1.7976931348623157E308", 1.7976931348623157e308}, Case{"-1D308", -1e308}, Case{"1E-400", 0.0}}) {
    FreeFormReader reader(c.text, 1, "f");
    double value = 5.0;
    reader.read(value);
    EXPECT_TRUE(reader.ok()) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
}

// A read error's message: the offending text with its control characters
// escaped, so that the unit, the file and the record always follow it, and
// the value's label when the reader was told it.
struct MessageCase {
  const char* title;
  std::string content;
  bool integer;
  std::string label;
  std::string message;
};
void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.title; }

class ReadErrorMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ReadErrorMessage, NamesValueLabelUnitFileAndRecord) {
  const MessageCase& c = GetParam();
  FreeFormReader reader(c.content, 1, "Function.dat");
  reader.set_item_label(c.label);
  std::int32_t integer = 0;
  double real = 0.0;
  if (c.integer)
    reader.read(integer);
  else
    reader.read(real);
  ASSERT_FALSE(reader.ok());
  EXPECT_EQ(reader.error()->message(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadErrorMessage,
    ::testing::Values(
        MessageCase{"Nul", std::string("1\0\x01x\n", 5), false, "",
                    "Run-time error: bad real number \"1\\x00\\x01x\" (unit 1, file \"Function.dat\", record 1)"},
        MessageCase{"CarriageReturnInside", "ab\rc\n", true, "",
                    "Run-time error: bad integer \"ab\\x0Dc\" (unit 1, file \"Function.dat\", record 1)"},
        MessageCase{"DeleteAndEscape", "\x7f\x1b[2J\n", true, "DATA NUMBER",
                    "Run-time error: bad integer \"\\x7F\\x1B[2J\" for DATA NUMBER (unit 1, file \"Function.dat\", "
                    "record 1)"},
        MessageCase{"Label", "abc\n", true, "DATA NUMBER",
                    "Run-time error: bad integer \"abc\" for DATA NUMBER (unit 1, file \"Function.dat\", record 1)"},
        MessageCase{"EndOfFile", "", false, "LAST VALUE OF R",
                    "Run-time error: end of file before LAST VALUE OF R (unit 1, file \"Function.dat\", record 1)"},
        // Every byte outside printable ASCII is shown escaped: a terminal
        // would show it as something else, or as nothing.
        MessageCase{"Latin1", "\xb7x\n", false, "",
                    "Run-time error: bad real number \"\\xB7x\" (unit 1, file \"Function.dat\", record 1)"},
        MessageCase{"ByteOrderMark", "\xEF\xBB\xBF" "1001\r\n", true, "DATA NUMBER",
                    "Run-time error: bad integer \"\\xEF\\xBB\\xBF1001\" for DATA NUMBER (unit 1, file \"Function.dat\", "
                    "record 1)"},
        // The text \xEF is not the byte: its backslash is doubled.
        MessageCase{"BackslashText", "\\xEF1001\n", true, "DATA NUMBER",
                    "Run-time error: bad integer \"\\\\xEF1001\" for DATA NUMBER (unit 1, file \"Function.dat\", "
                    "record 1)"},
        // A long value is cut at 60 characters and marked.
        MessageCase{"LongValue", std::string(200, '9') + "x\n", false, "",
                    "Run-time error: bad real number \"" + std::string(60, '9') +
                        "\xE2\x80\xA6\" (unit 1, file \"Function.dat\", record 1)"}),
    [](const auto& case_info) { return std::string(case_info.param.title); });

TEST(FreeFormReader, DoubleItemsTakeBackTheTextsOfValuesThatAreNotFinite) {
  // As the number fields write them: a fit error that is not a number in a
  // scan file is read back like any other.
  struct Case {
    const char* text;
    double expected;  // NaN: not a number
  };
  for (const Case& c : {Case{"         NaN", NAN}, Case{"Infinity", INFINITY}, Case{"-Infinity", -INFINITY},
                        Case{"+inf, 2", INFINITY}, Case{"nan", NAN}}) {
    FreeFormReader reader(c.text, 2, "DATA_RES 1");
    double value = 0.0;
    reader.read(value);
    ASSERT_TRUE(reader.ok()) << c.text;
    if (std::isnan(c.expected))
      EXPECT_TRUE(std::isnan(value)) << c.text;
    else
      EXPECT_EQ(value, c.expected) << c.text;
  }
  for (const char* bad : {"'NaN'", "NaN1", "Infinite", "-", "+-Infinity"}) {
    FreeFormReader reader(bad, 2, "DATA_RES 1");
    double value = 0.0;
    reader.read(value);
    EXPECT_FALSE(reader.ok()) << bad;
  }
  // Single-precision items, the numeric test of point-table tokens, keep
  // refusing them.
  EXPECT_FALSE(is_numeric("NaN"));
  EXPECT_FALSE(is_numeric("Infinity"));
}

TEST(FreeFormReader, ListsContinueAcrossRecordsAndStopAtASlash) {
  FreeFormReader reader("1\n\n2, ,4\n5 6 / 7\n8\n", 1, "f");
  std::int32_t a = 0, b = 0, c = -1, d = 0;
  reader.read_items({&a, &b, &c, &d});  // 1 | 2 , null , 4 -> c unchanged
  EXPECT_TRUE(reader.ok());
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, -1);
  EXPECT_EQ(d, 4);

  std::int32_t e = 0, f = 0, g = -1;
  reader.read_items({&e, &f, &g});  // the slash keeps g
  EXPECT_EQ(e, 5);
  EXPECT_EQ(f, 6);
  EXPECT_EQ(g, -1);

  std::int32_t h = 0;
  reader.read(h);  // the rest of "5 6 / 7" was discarded
  EXPECT_EQ(h, 8);
  EXPECT_EQ(reader.records_read(), 5);
}

TEST(FreeFormReader, RepeatsAndNullRepeats) {
  FreeFormReader reader("3*1.5 2* 4\n", 1, "f");
  double v[6] = {0, 0, 0, -1, -1, 0};
  reader.read_items({&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]});
  EXPECT_TRUE(reader.ok());
  EXPECT_EQ(v[0], 1.5);
  EXPECT_EQ(v[2], 1.5);
  EXPECT_EQ(v[3], -1);
  EXPECT_EQ(v[4], -1);
  EXPECT_EQ(v[5], 4);
}

TEST(FreeFormReader, LabelRecordsAreSkippedUnread) {
  FreeFormReader reader("DATA NUMBER: 1,2 / 'x\n\n1001\n", 1, "Function.dat");
  reader.skip_record();
  reader.skip_record();  // an empty label record passes too
  std::int32_t ndata = 0;
  reader.read(ndata);
  EXPECT_TRUE(reader.ok());
  EXPECT_EQ(ndata, 1001);
}

TEST(FreeFormReader, EndOfFileIsAnError) {
  FreeFormReader reader("label\n1\n", 1, "Function.dat");
  reader.skip_record();
  std::int32_t value = 0;
  reader.read(value);
  reader.skip_record();
  ASSERT_FALSE(reader.ok());
  EXPECT_EQ(reader.error()->kind, ReadErrorKind::EndOfFile);
  EXPECT_EQ(reader.error()->record, 3);
  // The first error sticks: later reads change nothing.
  reader.read(value);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(reader.error()->kind, ReadErrorKind::EndOfFile);
}

// Only a line feed ends a record: a file whose lines end in carriage
// returns alone reads as one record, and its end of file says why.
TEST(FreeFormReader, EndOfFileTellsOfLinesEndingInCarriageReturnsAlone) {
  const std::string message =
      "Run-time error: end of file before DATA NUMBER (unit 1, file \"Function.dat\", record 2)";
  struct Case {
    const char* content;
    bool note;
  };
  for (const Case& c : {Case{"DATA NUMBER:\r1001\r", true}, Case{"DATA NUMBER:\r1001\r\n", true},
                        Case{"DATA NUMBER:\r\n", false}, Case{"DATA NUMBER:\n", false},
                        Case{"DATA NUMBER:\r\r\n", false}}) {
    for (const bool streamed : {false, true}) {
      std::istringstream in(c.content);
      FreeFormReader reader = streamed ? FreeFormReader(stream_records(in), 1, "Function.dat")
                                       : FreeFormReader(c.content, 1, "Function.dat");
      reader.set_item_label("DATA NUMBER");
      reader.skip_record();
      std::int32_t value = 0;
      reader.read(value);
      ASSERT_FALSE(reader.ok()) << c.content;
      EXPECT_EQ(reader.lines_end_in_carriage_returns(), c.note) << c.content;
      EXPECT_EQ(reader.error()->message(), c.note ? message + kCarriageReturnLinesNote : message) << c.content;
    }
  }
  EXPECT_STREQ(kCarriageReturnLinesNote,
               "; the file's lines end in carriage returns without line feeds (save it with LF or CR LF line ends)");
  // The lines of a file that ends them in LF or CR LF read as before.
  for (const char* content : {"DATA NUMBER:\n1001\n", "DATA NUMBER:\r\n1001\r\n"}) {
    FreeFormReader reader(content, 1, "Function.dat");
    reader.skip_record();
    std::int32_t value = 0;
    reader.read(value);
    EXPECT_TRUE(reader.ok()) << content;
    EXPECT_EQ(value, 1001) << content;
    EXPECT_FALSE(reader.lines_end_in_carriage_returns()) << content;
  }
}

TEST(FreeFormReader, TextItems) {
  FreeFormReader reader("  path/to/file rest\n'a b, c/d' x\n\"it\"\"s\"\n", 1, "f");
  std::string text;
  reader.read_items({TextItem{&text, 6}});
  EXPECT_EQ(text, "path  ");  // ends at the slash, padded to the length
  reader.read_items({TextItem{&text, 8}});
  EXPECT_EQ(text, "a b, c/d");
  reader.read_items({TextItem{&text, 3}});
  EXPECT_EQ(text, "it\"");
}

// What followed the last value on its record: a name cut at a blank is told
// from a quoted one and from one that ended its record.
TEST(FreeFormReader, TextAfterTheLastValue) {
  struct Case {
    std::string content;
    std::string after;
    bool quoted;
  };
  for (const Case& c : {Case{"a/b c d \n", " c d ", false}, Case{"  a/b\n", "", false}, Case{"a/b,c\n", ",c", false},
                        Case{"\"a b\" c\n", " c", true}, Case{"'a b'\n", "", true}, Case{"\n\n  x y\n", " y", false},
                        Case{", x\n", "", false}, Case{"", "", false}}) {
    FreeFormReader reader(c.content, 1, "f");
    std::string text;
    reader.read_items({TextItem{&text, 10, true}});
    EXPECT_EQ(reader.text_after_last_value(), c.after) << c.content;
    EXPECT_EQ(reader.last_value_quoted(), c.quoted) << c.content;
  }
  // A later read forgets the value of the one before.
  FreeFormReader reader("a b\n\n", 1, "f");
  std::string text;
  reader.read_items({TextItem{&text, 10}});
  reader.skip_record();
  EXPECT_EQ(reader.text_after_last_value(), "");
}

TEST(FreeFormReader, AcceptsLineFeedAloneAndCarriageReturns) {
  EXPECT_EQ(split_records("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(split_records(""), std::vector<std::string>{});
}

TEST(FreeFormReader, StreamRecordsAreTakenAsTheReadsNeedThem) {
  std::istringstream in("label\r\n\r\n 7 8\r\n9 10\nrest\n");
  FreeFormReader reader(stream_records(in), 1, "f");
  reader.skip_record();
  std::int32_t a = 0, b = 0, c = 0;
  reader.read_items({&a, &b, &c});  // over the blank record and on to the next
  ASSERT_TRUE(reader.ok());
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 8);
  EXPECT_EQ(c, 9);
  EXPECT_EQ(reader.records_read(), 4);
  std::string left;
  std::getline(in, left);
  EXPECT_EQ(left, "rest");  // not taken from the stream
  reader.read(a);
  ASSERT_FALSE(reader.ok());
  EXPECT_EQ(reader.error()->kind, ReadErrorKind::EndOfFile);
  EXPECT_EQ(reader.error()->record, 5);
}

TEST(IsNumeric, Table) {
  struct Case {
    const char* text;
    bool numeric;
  };
  for (const Case& c : {Case{"1.5", true}, Case{"-3", true}, Case{"2E3", true}, Case{"1.0D0", true}, Case{"   ", false},
                        Case{"", false}, Case{"abc", false}, Case{"1.2.3", false}, Case{",", true}, Case{"/", true},
                        Case{"1E39", false}}) {
    EXPECT_EQ(is_numeric(c.text), c.numeric) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace zmt::core
