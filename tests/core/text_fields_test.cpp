#include <gtest/gtest.h>

#include "core/text_fields.h"

namespace zmt::core {
namespace {

TEST(TextFields, RightAlignedPadsOnTheLeftAndKeepsALongerText) {
  EXPECT_EQ(right_aligned("NaN", 6), "   NaN");
  EXPECT_EQ(right_aligned("-Infinity", 9), "-Infinity");
  EXPECT_EQ(right_aligned("-Infinity", 4), "-Infinity");
  EXPECT_EQ(right_aligned("", 2), "  ");
}

TEST(TextFields, QuotedWrapsInDoubleQuotes) {
  EXPECT_EQ(quoted("Graph.GNU"), "\"Graph.GNU\"");
  EXPECT_EQ(quoted(""), "\"\"");
}

// Printable ASCII stays; every other byte, from NUL to the bytes of UTF-8,
// is shown as \xHH.
TEST(TextFields, EscapedShowsEveryByteOutsidePrintableAscii) {
  struct Case {
    std::string text;
    std::string shown;
  };
  for (const Case& c : {Case{" ~az09\"\\", " ~az09\"\\"}, Case{std::string("a\0b", 3), "a\\x00b"},
                        Case{"\r\n\t\x1f", "\\x0D\\x0A\\x09\\x1F"}, Case{"\x7f\x80\xff", "\\x7F\\x80\\xFF"},
                        Case{"\xEF\xBB\xBF" "1001", "\\xEF\\xBB\\xBF1001"}, Case{"", ""}}) {
    EXPECT_EQ(escaped(c.text), c.shown);
  }
}

}  // namespace
}  // namespace zmt::core
