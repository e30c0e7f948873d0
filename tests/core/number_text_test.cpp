/*
 * Checks the fixed-width text of numbers. double_field writes a 24-column field, and
 * real_to_string gives the same text without its blanks. integer_field and integer_to_string pad
 * integers to the right or to the left, and single_field writes a float in 15 columns. The last
 * test checks that find_free_unit passes over units that are open and units kept for the console.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/number_text.h"

namespace zmt::core {
namespace {

struct FieldCase {
  const char* name;
  double value;
  const char* field;
};
void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

class DoubleFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DoubleFieldTest, WritesTheTwentyFourColumnField) {
  const auto& c = GetParam();
  EXPECT_EQ(double_field(c.value), c.field);
  EXPECT_EQ(double_field(c.value).size(), 24u);
}

// Fixed fields keep 15 significant digits and blank the five columns an exponent would take, while
// exponent fields keep 16. JustBelowOneTenth rounds to 0.100000000000000 and is written fixed, so
// the form follows the rounded value. 1e15 goes to exponent form.
INSTANTIATE_TEST_SUITE_P(
    Examples, DoubleFieldTest,
    ::testing::Values(
        FieldCase{"Zero", 0.0, "  0.000000000000000E+000"}, FieldCase{"NegativeZero", -0.0, "  0.000000000000000E+000"},
        FieldCase{"Half", 0.5, "  0.500000000000000     "}, FieldCase{"One", 1.0, "   1.00000000000000     "},
        FieldCase{"Ten", 10.0, "   10.0000000000000     "}, FieldCase{"MinusHalf", -0.5, " -0.500000000000000     "},
        FieldCase{"FifteenDigitInteger", 123456789012345.0, "   123456789012345.     "},
        FieldCase{"SmallFraction", 0.001234567890123457, "  1.234567890123457E-003"},
        FieldCase{"TenToTheFifteen", 1e15, "  1.000000000000000E+015"},
        FieldCase{"TinyNegative", -2.5e-300, " -2.500000000000000E-300"},
        FieldCase{"OneTenth", 0.1, "  0.100000000000000     "},
        FieldCase{"JustBelowOneTenth", 0.09999999999999999, "  0.100000000000000     "},
        FieldCase{"Infinity", std::numeric_limits<double>::infinity(), "                Infinity"},
        FieldCase{"MinusInfinity", -std::numeric_limits<double>::infinity(), "               -Infinity"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(NumberText, RealToStringTrimsTheField) {
  EXPECT_EQ(real_to_string(0.5), "0.500000000000000");
  EXPECT_EQ(real_to_string(1.0), "1.00000000000000");
  EXPECT_EQ(real_to_string(-2.5), "-2.50000000000000");
  EXPECT_EQ(real_to_string(0.0), "0.000000000000000E+000");
  EXPECT_EQ(real_to_string(-0.0), "0.000000000000000E+000");  // no sign on a zero
  EXPECT_EQ(real_to_string(0.001234567890123457), "1.234567890123457E-003");
}

TEST(NumberText, NotANumberIsAShortWordInTheField) {
  const std::string field = double_field(std::nan(""));
  EXPECT_EQ(field.size(), 24u);
  EXPECT_EQ(real_to_string(std::nan("")), "NaN");
}

TEST(NumberText, IntegerFieldsAndText) {
  EXPECT_EQ(integer_field(1), "           1");
  EXPECT_EQ(integer_field(-42), "         -42");
  // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
  // int. It takes 11 of the 12 columns.
  EXPECT_EQ(integer_field(-2147483647 - 1), " -2147483648");
  // integer_to_string pads on the right to the width given: 500 in 6 leaves three blanks, and -7
  // in 2 fills it exactly.
  EXPECT_EQ(integer_to_string(500, 6), "500   ");
  EXPECT_EQ(integer_to_string(-7, 2), "-7");
}

TEST(NumberText, SingleFieldHasSevenDigitsAndTwoExponentDigits) {
  EXPECT_EQ(single_field(1.0f), "   1.000000    ");
  EXPECT_EQ(single_field(0.0f), "  0.0000000E+00");
  EXPECT_EQ(single_field(-0.0f), "  0.0000000E+00");
  EXPECT_EQ(single_field(1.5e-3f), "  1.5000000E-03");
}

}  // namespace
}  // namespace zmt::core

#include "core/units.h"

namespace zmt::core {
namespace {

TEST(FindFreeUnit, PassesOverOpenUnitsAndTheConsoleUnits) {
  UnitTable units;
  EXPECT_EQ(find_free_unit(units), 1);
  for (int unit : {1, 2, 3, 4}) units.open(unit);
  EXPECT_EQ(find_free_unit(units), 7);  // 5 and 6 belong to the console
  for (int unit = 7; unit <= 99; ++unit) units.open(unit);
  // With units 1 to 4 and 7 to 99 open, the result 0 reports that no unit is free.
  EXPECT_EQ(find_free_unit(units), 0);
  units.close(9);
  EXPECT_EQ(find_free_unit(units), 0);  // so does 9
  units.close(42);
  EXPECT_EQ(find_free_unit(units), 42);
}

}  // namespace
}  // namespace zmt::core
