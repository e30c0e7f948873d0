#include <gtest/gtest.h>

#include "core/free_form_writer.h"

namespace zmt::core {
namespace {

using Records = std::vector<std::string>;

TEST(FreeFormWriter, TextFirstStartsWithABlankAndNumbersFollowWithoutOne) {
  EXPECT_EQ(free_form_records({std::string("*****  ITERATION: "), 1, std::string("  *****")}),
            Records{" *****  ITERATION:            1   *****"});
  EXPECT_EQ(free_form_records({std::string(" FIT ERROR: "), 0.5}), Records{"  FIT ERROR:   0.500000000000000     "});
  EXPECT_EQ(free_form_records({500, std::string("  0  2  1  0  9")}), Records{"         500   0  2  1  0  9"});
}

TEST(FreeFormWriter, EmptyWritesHoldOneBlank) {
  EXPECT_EQ(free_form_records({}), Records{" "});
  EXPECT_EQ(free_form_records({std::string()}), Records{" "});
}

TEST(FreeFormWriter, NumbersFollowEachOtherInTheirFields) {
  EXPECT_EQ(free_form_records({1.0, 2}), Records{"   1.00000000000000                2"});
}

TEST(FreeFormWriter, RecordsHoldAtMostEightyCharacters) {
  // 79 characters fit with the leading blank.
  const std::string line79(79, '#');
  EXPECT_EQ(free_form_records({line79}), Records{" " + line79});

  // A 200-character text is split into blank-led records of 79 characters.
  std::string text;
  for (int i = 0; i < 200; ++i) text += static_cast<char>('a' + i % 26);
  EXPECT_EQ(free_form_records({text}),
            (Records{' ' + text.substr(0, 79), ' ' + text.substr(79, 79), ' ' + text.substr(158)}));

  // A number that does not fit in the rest of the record starts a new one.
  const auto records = free_form_records({1.0, 2.0, 3.0, 4.0});
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].size(), 72u);
  EXPECT_EQ(records[1], "   4.00000000000000     ");

  // A text after a number that does not fit ends the record first.
  const auto split = free_form_records({1.0, std::string(70, 'x')});
  EXPECT_EQ(split, (Records{"   1.00000000000000     ", ' ' + std::string(70, 'x')}));
}

}  // namespace
}  // namespace zmt::core
