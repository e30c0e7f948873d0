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

// Printable ASCII stays, a backslash is doubled so that the text \xEF and
// the byte differ; every other byte, from NUL to the bytes of UTF-8, is
// shown as \xHH.
TEST(TextFields, EscapedShowsEveryByteOutsidePrintableAscii) {
  struct Case {
    std::string text;
    std::string shown;
  };
  for (const Case& c : {Case{" ~az09\"", " ~az09\""}, Case{std::string("a\0b", 3), "a\\x00b"},
                        Case{"\r\n\t\x1f", "\\x0D\\x0A\\x09\\x1F"}, Case{"\x7f\x80\xff", "\\x7F\\x80\\xFF"},
                        Case{"\xEF\xBB\xBF" "1001", "\\xEF\\xBB\\xBF1001"}, Case{"\\xEF", "\\\\xEF"},
                        Case{"a\\b\\", "a\\\\b\\\\"}, Case{"", ""}}) {
    EXPECT_EQ(escaped(c.text), c.shown);
  }
}

// The 60 characters are those of the shown text: an escape that would pass
// them is left out whole, never split, and "…" marks the cut.
TEST(TextFields, EscapedCutsAShownTextLongerThanSixtyCharacters) {
  const std::string cut = "\xE2\x80\xA6";
  struct Case {
    std::string text;
    std::string shown;
  };
  for (const Case& c :
       {Case{std::string(60, 'a'), std::string(60, 'a')}, Case{std::string(61, 'a'), std::string(60, 'a') + cut},
        Case{std::string(500, 'a'), std::string(60, 'a') + cut},
        // 56 + 4 = 60 characters shown: whole.
        Case{std::string(56, 'a') + "\x01", std::string(56, 'a') + "\\x01"},
        // 57 + 4 would pass 60: the escape is left out.
        Case{std::string(57, 'a') + "\x01", std::string(57, 'a') + cut},
        Case{std::string(59, 'a') + "\\", std::string(59, 'a') + cut},
        Case{std::string(58, 'a') + "\\", std::string(58, 'a') + "\\\\"},
        // Fifteen escaped bytes fill the 60 characters.
        Case{std::string(16, '\xFF'), [] {
               std::string shown;
               for (int i = 0; i < 15; ++i) shown += "\\xFF";
               return shown;
             }() + cut}}) {
    EXPECT_EQ(escaped(c.text), c.shown) << c.text.size() << " bytes";
  }
}

// A name keeps its valid UTF-8; control characters (C0, DEL and the C1
// controls U+0080 .. U+009F) and bytes that are not valid UTF-8 are
// escaped, a backslash doubled, and nothing is cut.
TEST(TextFields, EscapedPathKeepsValidUtf8) {
  struct Case {
    std::string path;
    std::string shown;
  };
  for (const Case& c :
       {Case{"tables/smooth_function.dat", "tables/smooth_function.dat"},
        Case{"donn\xC3\xA9" "es/\xE6\x97\xA5\xE6\x9C\xAC.dat",
             "donn\xC3\xA9" "es/\xE6\x97\xA5\xE6\x9C\xAC.dat"},
        Case{"\xF0\x9F\x98\x80.dat", "\xF0\x9F\x98\x80.dat"},  // four bytes, U+1F600
        Case{"\xEF\xBB\xBF" "a", "\xEF\xBB\xBF" "a"},  // U+FEFF is valid UTF-8
        Case{"C:\\tables\\a.dat", "C:\\\\tables\\\\a.dat"},
        Case{"\\xE9", "\\\\xE9"},          // the text, not the byte
        Case{"caf\xE9.dat", "caf\\xE9.dat"},  // Latin-1
        Case{std::string("a\0b\r\x7f", 5), "a\\x00b\\x0D\\x7F"},
        Case{"a\xC2\x85" "b\xC2\x9F\xC2\xA0", "a\\xC2\\x85b\\xC2\\x9F\xC2\xA0"},  // C1 controls; U+00A0 stays
        Case{"\xC3", "\\xC3"},                                      // a sequence cut short
        Case{"\xC3(", "\\xC3("},                                    // a lead byte without its continuation
        Case{"\x80\xBF", "\\x80\\xBF"},                             // continuation bytes alone
        Case{"\xC0\xAF\xE0\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF"},  // overlong forms of "/"
        Case{"\xED\xA0\x80", "\\xED\\xA0\\x80"},                    // a surrogate
        Case{"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},           // above U+10FFFF
        Case{"\xF5\x80", "\\xF5\\x80"}, Case{std::string(300, 'x'), std::string(300, 'x')}, Case{"", ""}}) {
    EXPECT_EQ(escaped_path(c.path), c.shown) << escaped(c.path);
  }
}

}  // namespace
}  // namespace zmt::core
