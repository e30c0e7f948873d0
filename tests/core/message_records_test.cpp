#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/free_form_writer.h"
#include "core/message_records.h"

namespace zmt::core {
namespace {

using Records = std::vector<std::string>;

std::string letters(std::size_t count, char letter) { return std::string(count, letter); }

std::string repeated(const std::string& text, std::size_t count) {
  std::string all;
  for (std::size_t i = 0; i < count; ++i) all += text;
  return all;
}

// What a reader of the console does: removes every record end and the blank after it.
std::string joined(const Records& records) {
  std::string message;
  for (const std::string& record : records) message += record.substr(1);
  return message;
}

bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

// The rule every breaking keeps: records of at most 80 bytes, each with the
// record's leading blank, broken after a blank unless a word is longer than
// a record, never inside a UTF-8 character, and the message given back whole.
::testing::AssertionResult keeps_the_rule(const std::string& message, const Records& records) {
  if (records.empty()) return ::testing::AssertionFailure() << "no record";
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string& record = records[i];
    if (record.size() > kRecordWidth || record.empty() || record[0] != ' ')
      return ::testing::AssertionFailure() << "record " << i << " \"" << record << "\"";
    if (i + 1 == records.size()) break;
    const bool after_blank = record.back() == ' ';
    // Only a word that began the record and fills it may be cut.
    const bool word_cut =
        record.size() + 3 >= kRecordWidth && record.find(' ', record.find_first_not_of(' ')) == std::string::npos;
    if (!after_blank && !word_cut) return ::testing::AssertionFailure() << "word cut after \"" << record << "\"";
    if (records[i + 1].size() > 1 && continues_character(records[i + 1][1]))
      return ::testing::AssertionFailure() << "character cut after \"" << record << "\"";
  }
  if (joined(records) != message) return ::testing::AssertionFailure() << "joined: \"" << joined(records) << "\"";
  return ::testing::AssertionSuccess();
}

struct BreakCase {
  const char* name;
  std::string message;
  Records records;
};

void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class MessageRecords : public ::testing::TestWithParam<BreakCase> {};

TEST_P(MessageRecords, BreakAfterABlank) {
  const BreakCase& c = GetParam();
  const Records records = message_records(c.message);
  EXPECT_EQ(records, c.records);
  EXPECT_TRUE(keeps_the_rule(c.message, records));
}

const std::string kGridSpacing =
    "Input refused: the model grid's spacing r(2) - r(1) = 0.000000000000000E+000 is not a finite number above 0 "
    "(r(1) = 1.00000000000000, r(2) = 1.00000000000000)";

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageRecords,
    ::testing::Values(
        BreakCase{"Short", "failure in polint", {" failure in polint"}},
        BreakCase{"Empty", "", {" "}},
        BreakCase{"SeventyNineFitOneRecord", letters(70, 'a') + " " + letters(8, 'b'),
                  {" " + letters(70, 'a') + " " + letters(8, 'b')}},
        BreakCase{"EightyBreakAfterTheLastBlank", letters(70, 'a') + " " + letters(9, 'b'),
                  {" " + letters(70, 'a') + " ", " " + letters(9, 'b')}},
        BreakCase{"EightyOne", letters(70, 'a') + " " + letters(10, 'b'),
                  {" " + letters(70, 'a') + " ", " " + letters(10, 'b')}},
        BreakCase{"RealRefusal", kGridSpacing,
                  {" Input refused: the model grid's spacing r(2) - r(1) = 0.000000000000000E+000 ",
                   " is not a finite number above 0 (r(1) = 1.00000000000000, r(2) = ", " 1.00000000000000)"}},
        // The blank is the record's 80th byte: it ends the record.
        BreakCase{"BlankAtTheLastPlace", letters(78, 'a') + " bc", {" " + letters(78, 'a') + " ", " bc"}},
        // The blank would be the 81st byte: the word fills the record, and
        // the blank after it begins the next one after its own.
        BreakCase{"WordFillsTheRecord", letters(79, 'a') + " bc", {" " + letters(79, 'a'), "  bc"}},
        BreakCase{"BlanksThatFitStayTogether", letters(70, 'a') + "   " + letters(20, 'b'),
                  {" " + letters(70, 'a') + "   ", " " + letters(20, 'b')}},
        BreakCase{"BlanksAcrossTheEnd", letters(77, 'a') + "    bc", {" " + letters(77, 'a') + "  ", "   bc"}},
        BreakCase{"BlanksOnly", letters(100, ' '), {" " + letters(79, ' '), " " + letters(21, ' ')}},
        BreakCase{"LeadingBlanksBeforeALongWord", "  " + letters(100, 'a'),
                  {"   " + letters(77, 'a'), " " + letters(23, 'a')}},
        BreakCase{"WordLongerThanARecord", "file " + letters(100, 'x') + " end",
                  {" file ", " " + letters(79, 'x'), " " + letters(21, 'x') + " end"}},
        // "…" is three bytes: a record of 80 would end inside it.
        BreakCase{"ThreeByteCharacterAtTheEnd", letters(78, 'a') + "\u2026z", {" " + letters(78, 'a'), " \u2026z"}},
        BreakCase{"TwoByteCharacterAtTheEnd", letters(78, 'a') + "\u00e9z", {" " + letters(78, 'a'), " \u00e9z"}},
        BreakCase{"TwoByteCharacterFits", letters(77, 'a') + "\u00e9z", {" " + letters(77, 'a') + "\u00e9", " z"}},
        // Bytes count: 26 characters of three bytes fill 78 of the 79, a 27th does not fit.
        BreakCase{"LongWordOfMultibyteCharacters", "see " + repeated("\u2026", 30) + " end",
                  {" see ", " " + repeated("\u2026", 26), " " + repeated("\u2026", 4) + " end"}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

std::size_t character_length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte >= 0xF0U ? 4 : byte >= 0xE0U ? 3 : byte >= 0xC0U ? 2 : 1;
}

// Messages of words of every length up to beyond a record, one or two
// blanks apart, ASCII or three-byte characters, starting at every offset
// within a word: the rule holds, and every record takes all it can (the
// next word with its blank, or the next character of a cut word, would
// not fit).
TEST(MessageRecordsSweep, EveryRecordKeepsTheRuleAndTakesAllItCan) {
  for (const std::string& character : {std::string("w"), std::string("\u2026")}) {
    for (std::size_t length = 1; length <= 85; ++length) {
      for (const std::string& gap : {std::string(" "), std::string("  ")}) {
        const std::string word = repeated(character, length);
        std::string words;
        while (words.size() < 250) words += word + gap;
        for (std::size_t offset = 0; offset <= word.size(); offset += character.size()) {
          const std::string message = words.substr(offset);
          const Records records = message_records(message);
          ASSERT_TRUE(keeps_the_rule(message, records)) << "word " << length << ", offset " << offset;
          std::size_t end = 0;
          for (std::size_t i = 0; i + 1 < records.size(); ++i) {
            end += records[i].size() - 1;
            std::size_t more = character_length(message[end]);
            if (records[i].back() == ' ') {
              const std::size_t next_blank = message.find(' ', message.find_first_not_of(' ', end));
              more = (next_blank == std::string::npos ? message.size() : next_blank + 1) - end;
            }
            ASSERT_GT(records[i].size() + more, kRecordWidth) << "record " << i << " of \"" << message << "\"";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace zmt::core
