#pragma once
// Number fields of free-form output and the trimmed number text.

#include <cstdint>
#include <string>

namespace zmt::core {

// Integer field: 12 characters, right-aligned.
std::string integer_field(std::int32_t value);

// Double field: 24 characters, general form with 15 significant digits.
// Fixed form for 0.1 <= |x| < 1e15 (after rounding to 15 digits), right-aligned
// in 19 columns and followed by 5 blanks; otherwise 1.ddd...dE+ddd with 15
// digits after the point.
std::string double_field(double value);

// Single-precision field: 15 characters, 7 significant digits, 2-digit exponent.
std::string single_field(float value);

// The double field with its blanks removed on both sides.
std::string real_to_string(double value);

// The integer field, left-adjusted and blank-padded to `length` characters.
std::string integer_to_string(std::int16_t value, int length);

}  // namespace zmt::core
