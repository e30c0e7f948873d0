#include "core/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/text_fields.h"

namespace zmt::core {
namespace {

// Fortran-style general editing (1PGw.dEe): `digits` significant digits in the
// fixed form, digits + 1 in the scientific form, `exp_digits` exponent digits.
std::string general_field(double value, std::size_t width, int digits, int exp_digits) {
  if (std::isnan(value)) return right_aligned("NaN", width);
  if (std::isinf(value)) return right_aligned(value < 0 ? "-Infinity" : "Infinity", width);
  // A zero of negative sign (F or S = 0 over a negative sum) is written as zero.
  if (value == 0.0) value = 0.0;

  const std::size_t trailing_blanks = static_cast<std::size_t>(exp_digits) + 2;
  const double magnitude = std::fabs(value);
  if (magnitude != 0.0) {
    // The form follows the value rounded to `digits` significant digits.
    char probe[64];
    std::snprintf(probe, sizeof probe, "%.*e", digits - 1, magnitude);
    const int exponent = std::atoi(std::strchr(probe, 'e') + 1);
    if (exponent >= -1 && exponent < digits) {
      char fixed[64];
      std::snprintf(fixed, sizeof fixed, "%#.*f", digits - 1 - exponent, value);  // keeps a final point
      return right_aligned(fixed, width - trailing_blanks) + std::string(trailing_blanks, ' ');
    }
  }
  char scientific[64];
  std::snprintf(scientific, sizeof scientific, "%.*E", digits, value);
  // C prints at least two exponent digits; the field wants exactly exp_digits.
  char* e = std::strchr(scientific, 'E');
  const int exponent = std::atoi(e + 1);
  char exponent_text[16];
  std::snprintf(exponent_text, sizeof exponent_text, "%c%0*d", exponent < 0 ? '-' : '+', exp_digits,
                std::abs(exponent));
  std::string text(scientific, e + 1);
  text += exponent_text;
  return right_aligned(text, width);
}

}  // namespace

std::string integer_field(std::int32_t value) { return right_aligned(std::to_string(value), 12); }

std::string double_field(double value) { return general_field(value, 24, 15, 3); }

std::string single_field(float value) { return general_field(static_cast<double>(value), 15, 7, 2); }

std::string real_to_string(double value) {
  const std::string field = double_field(value);
  const auto first = field.find_first_not_of(' ');
  const auto last = field.find_last_not_of(' ');
  return field.substr(first, last - first + 1);
}

std::string integer_to_string(std::int16_t value, int length) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < length) text.append(static_cast<std::size_t>(length) - text.size(), ' ');
  return text.substr(0, static_cast<std::size_t>(length));
}

}  // namespace zmt::core
