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

}  // namespace
}  // namespace zmt::core
