/*
 * Builds the records of graph and scan files. Text, legend, count and end records each go through
 * the free-form writer as a single record, while pair records are built column by column. Scan
 * file names are generated and also recognised, by writing the parsed number back and comparing.
 */
#include "exchange/graph_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/free_form_reader.h"
#include "core/free_form_writer.h"
#include "core/text_fields.h"

namespace zmt::exchange {
using core::free_form_records;
using core::FreeFormItem;
using core::FreeFormReader;
using core::right_aligned;

namespace {

// Every record of the format is short enough for one free-form record.
std::string one_record(const std::vector<FreeFormItem>& items) { return free_form_records(items).front(); }

}  // namespace

std::string text_record(std::string_view text) { return one_record({std::string(text)}); }

std::string legend_record() { return text_record(kLegendItem); }

// The count and the style go into the same record as two items.
std::string count_record(std::int32_t count, std::string_view style) { return one_record({count, std::string(style)}); }

std::string end_record() { return text_record(kEndItem); }

std::string pair_field(double value) {
  if (std::isnan(value)) return right_aligned("NaN", 14);
  if (std::isinf(value)) return right_aligned(value < 0 ? "-Infinity" : "Infinity", 14);
  // Zero is written as 0.00000E+00.
  std::string digits = "00000";
  int exponent = 0;
  if (value != 0.0) {
    char scientific[32];
    // For 123.45 this gives "1.2345e+02", so digits is "12345" and the exponent is 3, because
    // 0.12345 is one power lower than 1.2345.
    std::snprintf(scientific, sizeof scientific, "%.4e", std::fabs(value));  // d.dddde±xx
    digits = std::string(1, scientific[0]) + std::string(scientific + 2, 4);
    exponent = std::atoi(std::strchr(scientific, 'e') + 1) + 1;
  }
  char exponent_text[16];
  // Past ±99 the E is dropped: 1e-150 gives exponent -149 and the field "0.10000-149".
  if (std::abs(exponent) <= 99)
    std::snprintf(exponent_text, sizeof exponent_text, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  else
    std::snprintf(exponent_text, sizeof exponent_text, "%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
  // Negative zero is written without a sign.
  std::string text = (std::signbit(value) && value != 0.0 ? "-0." : "0.") + digits + exponent_text;
  // The longest text, such as "-0.12345E+03", is 12 characters, so at least two blanks always lead
  // the field.
  return right_aligned(text, 14);
}

std::string pair_record(double x, double y) { return pair_field(x) + pair_field(y); }

std::string scan_file_name(std::int32_t iteration) {
  // Two characters at least: "DATA_RES 1" … "DATA_RES99" as ever; from 100
  // on every iteration still gets a name of its own ("DATA_RES100").
  char name[24];
  // %2d pads single digits with one blank and widens for larger numbers.
  std::snprintf(name, sizeof name, "DATA_RES%2d", iteration);
  return name;
}

bool is_scan_file_name(std::string_view name) {
  constexpr std::string_view kStem = "DATA_RES";
  // The stem alone, with nothing after it, is refused.
  if (name.size() <= kStem.size() || name.substr(0, kStem.size()) != kStem) return false;
  std::string_view digits = name.substr(kStem.size());
  // Only one blank is stripped. The round trip below refuses a blank before two or more digits.
  if (digits.front() == ' ') digits.remove_prefix(1);
  // At most ten digits can be read, so the int64 accumulation cannot overflow.
  if (digits.empty() || digits.size() > 10) return false;
  std::int64_t iteration = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
    iteration = iteration * 10 + (c - '0');
  }
  // The number written back must give the name itself: no leading zero, a
  // blank only before a single digit.
  return iteration >= 1 && iteration <= INT32_MAX && scan_file_name(static_cast<std::int32_t>(iteration)) == name;
}

void skip_scan_head(FreeFormReader& reader) {
  // Skips title, two labels, series name, legend and count.
  for (int head = 0; head < kScanHeadRecords; ++head) reader.skip_record();
}

// Each pair is read as two items: the centre first, then its fit error.
void read_scan_pair(FreeFormReader& reader, double& r0, double& error) { reader.read_items({&r0, &error}); }

}  // namespace zmt::exchange
