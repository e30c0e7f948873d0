/*
 * Reads list-directed values from text records into integer, double, float and text items. Records
 * come from a string or a stream, and one trailing carriage return is dropped from each.
 * next_value splits records into values, nulls (commas), slashes, the end of input and repeat
 * forms r*v, and assign converts each value to its item's type. A bad value or the end of input
 * sets a ReadError carrying the unit, file, record number and item; after that, reads do nothing.
 * Each read_items call starts at a fresh record, so values left on the previous record are
 * skipped.
 */
#include "core/free_form_reader.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <limits>

namespace zmt::core {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Optional sign and digits only.
bool parse_integer(const std::string& text, std::int32_t& out) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // A bare sign fails; leading zeros such as 007 pass. Values outside the int32 range fail even
  // when strtoll could hold them.
  if (i == text.size()) return false;
  for (std::size_t k = i; k < text.size(); ++k)
    if (!is_digit(text[k])) return false;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return false;
  out = static_cast<std::int32_t>(value);
  return true;
}

// Optional sign, digits with an optional point, optional exponent with E or D.
bool parse_real(const std::string& text, double& out) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && is_digit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && is_digit(text[i])) ++i, ++digits;
  }
  // Both .5 and 5. are accepted, since digits on either side of the point count; a lone point is
  // not.
  if (digits == 0) return false;
  std::string c_text = text.substr(0, i);
  if (i < text.size()) {
    // An exponent letter E or D; a bare signed exponent (0.12345-100, as the
    // graph files write three-digit exponents) is read too.
    const char e = text[i];
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
      ++i;
    } else if (e != '+' && e != '-') {
      return false;
    }
    std::size_t exponent_start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return false;
    for (std::size_t k = i; k < text.size(); ++k)
      if (!is_digit(text[k])) return false;
    c_text += 'E';
    // Examples: 1.5D3 becomes 1.5E3, and 0.12345-100 becomes 0.12345E-100. For a letter, the
    // exponent text starts after the letter; for a bare sign, it starts at the sign.
    c_text += text.substr(exponent_start);
  }
  out = std::strtod(c_text.c_str(), nullptr);
  // Underflow to zero or a subnormal still succeeds; only an infinite result is refused.
  return !std::isinf(out);  // a value beyond the double range does not fit the item
}

// The texts that the number fields write for values that are not finite:
// NaN, Infinity and -Infinity (any case, an optional sign, Inf for short).
bool parse_non_finite(const std::string& text, double& out) {
  const bool signed_text = !text.empty() && (text[0] == '+' || text[0] == '-');
  std::string word;
  for (std::size_t i = signed_text ? 1 : 0; i < text.size(); ++i)
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  const double infinity = std::numeric_limits<double>::infinity();
  // A sign is ignored for NaN, so -nan reads as a quiet NaN.
  if (word == "nan")
    out = std::numeric_limits<double>::quiet_NaN();
  else if (word == "inf" || word == "infinity")
    out = signed_text && text[0] == '-' ? -infinity : infinity;
  else
    return false;
  return true;
}

}  // namespace

RecordSource text_records(std::string_view content) {
  // The lambda owns a copy of the text and an offset. Worked example: "a\r\nb\n" yields "a" and
  // "b"; a final line feed adds no empty record, while "a\n\nb" yields "a", "", "b". Empty content
  // yields no records.
  return [text = std::string(content), start = std::size_t{0}](std::string& record) mutable {
    if (start >= text.size()) return false;
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    record.assign(text, start, end - start);
    if (!record.empty() && record.back() == '\r') record.pop_back();
    start = end + 1;
    return true;
  };
}

std::vector<std::string> split_records(std::string_view content) {
  std::vector<std::string> records;
  RecordSource source = text_records(content);
  for (std::string record; source(record);) records.push_back(record);
  return records;
}

RecordSource stream_records(std::istream& in) {
  // The stream is held by reference and must outlive the source.
  return [&in](std::string& record) {
    if (!std::getline(in, record)) return false;
    if (!record.empty() && record.back() == '\r') record.pop_back();
    return true;
  };
}

FreeFormReader::FreeFormReader(std::string_view content, int unit, std::string file_name)
    : FreeFormReader(text_records(content), unit, std::move(file_name)) {}

FreeFormReader::FreeFormReader(RecordSource source, int unit, std::string file_name)
    : source_(std::move(source)), unit_(unit), file_(std::move(file_name)) {}

void FreeFormReader::fail(ReadErrorKind kind, std::string item) {
  // The reported number is 1-based. During a statement it is the record being scanned; at the end
  // of input, or before any record is opened, it is the record that could not be read. For
  // example, after three records an EndOfFile error reports record 4.
  const int record = current_record_ >= 0 && kind != ReadErrorKind::EndOfFile ? current_record_ + 1 : next_record_ + 1;
  error_ = ReadError{kind, unit_, file_, record, std::move(item), label_, lines_end_in_carriage_returns_};
}

void FreeFormReader::start_statement() {
  current_record_ = -1;
  pos_ = 0;
  slash_seen_ = false;
  repeat_left_ = 0;
  value_record_ = -1;
}

bool FreeFormReader::open_next_record() {
  std::string next;  // at the end the record being scanned stays as it is
  if (!source_(next)) return false;
  record_ = std::move(next);
  // A line end of a carriage return alone leaves it inside the record
  // (only one before a line feed is dropped).
  const std::size_t carriage_return = record_.find('\r');
  // A carriage return that is not the last character marks lines that end in carriage returns
  // alone; the error report carries this.
  if (carriage_return != std::string::npos && carriage_return + 1 < record_.size())
    lines_end_in_carriage_returns_ = true;
  current_record_ = next_record_++;
  pos_ = 0;
  return true;
}

void FreeFormReader::skip_record() {
  if (!ok()) return;
  // The following read_items resets the statement and opens the record after this one, so a skip
  // consumes exactly one record.
  start_statement();
  if (!open_next_record()) fail(ReadErrorKind::EndOfFile);
}

FreeFormReader::Value FreeFormReader::next_value() {
  if (repeat_left_ > 0) {
    --repeat_left_;
    return repeat_value_;
  }
  // Once a slash is seen, every later value of the statement is a slash, so the remaining items
  // keep their values.
  if (slash_seen_) return {ValueKind::Slash, {}};
  if (current_record_ < 0 && !open_next_record()) return {ValueKind::EndOfFile, {}};
  for (;;) {
    const std::string& rec = record_;
    while (pos_ < rec.size() && is_blank(rec[pos_])) ++pos_;
    // Blank and empty records are passed over, so the values of one statement may span several
    // records.
    if (pos_ == rec.size()) {
      if (!open_next_record()) return {ValueKind::EndOfFile, {}};
      continue;
    }
    const char c = rec[pos_];
    if (c == ',') {
      ++pos_;
      return {ValueKind::Null, {}};
    }
    if (c == '/' && !slash_in_text_) {
      slash_seen_ = true;
      return {ValueKind::Slash, {}};
    }
    Value value{ValueKind::Value, {}};
    // An unclosed quote ends at the end of the record. Worked example: 'it''s' reads as it's.
    if (c == '\'' || c == '"') {
      // Quoted text: blanks, commas and slashes belong to it; a doubled quote
      // stands for one.
      value.quoted = true;
      ++pos_;
      while (pos_ < rec.size()) {
        if (rec[pos_] == c) {
          if (pos_ + 1 < rec.size() && rec[pos_ + 1] == c) {
            value.text += c;
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        value.text += rec[pos_++];
      }
    } else {
      while (pos_ < rec.size() && !is_blank(rec[pos_]) && rec[pos_] != ',' && (slash_in_text_ || rec[pos_] != '/'))
        value.text += rec[pos_++];
    }
    // The end is recorded before the separator is skipped, so text_after_last_value includes the
    // separator.
    value_record_ = current_record_;
    value_end_ = pos_;
    value_quoted_ = value.quoted;
    // The separator after a value: blanks, then at most one comma.
    while (pos_ < rec.size() && is_blank(rec[pos_])) ++pos_;
    // Only one comma is consumed here. For example, "1 , ,2" reads as 1, a null, then 2.
    if (pos_ < rec.size() && rec[pos_] == ',') ++pos_;

    // Repeat form r*v or r* (r null values).
    if (!value.quoted) {
      const auto star = value.text.find('*');
      std::int32_t count = 0;
      if (star != std::string::npos && star > 0 && parse_integer(value.text.substr(0, star), count) &&
          value.text[0] != '+' && value.text[0] != '-' && count > 0) {
        const std::string rest = value.text.substr(star + 1);
        repeat_value_ = rest.empty() ? Value{ValueKind::Null, {}} : Value{ValueKind::Value, rest};
        repeat_left_ = count - 1;
        return repeat_value_;
      }
    }
    return value;
  }
}

bool FreeFormReader::assign(const ReadItem& item, const Value& value) {
  if (const auto* text_item = std::get_if<TextItem>(&item)) {
    std::string text = value.text.substr(0, text_item->length);
    // Worked example: with length 4, ab becomes "ab  "; longer text is cut to four characters.
    text.resize(text_item->length, ' ');
    *text_item->target = std::move(text);
    return true;
  }
  if (const auto* integer = std::get_if<std::int32_t*>(&item)) {
    std::int32_t parsed = 0;
    // A quoted value never passes as an integer.
    if (value.quoted || !parse_integer(value.text, parsed)) {
      fail(ReadErrorKind::BadInteger, value.text);
      return false;
    }
    **integer = parsed;
    return true;
  }
  // A double item takes back what the writers write for values that are not
  // finite (a fit error that is not a number, in a scan file).
  if (const auto* real = std::get_if<double*>(&item); real && !value.quoted && parse_non_finite(value.text, **real))
    return true;
  double parsed = 0.0;
  if (value.quoted || !parse_real(value.text, parsed)) {
    fail(ReadErrorKind::BadReal, value.text);
    return false;
  }
  if (const auto* real = std::get_if<double*>(&item)) {
    **real = parsed;
    return true;
  }
  // A value that fits a double but turns infinite when narrowed, such as 1e39, fails for a float
  // item.
  if (std::isinf(static_cast<float>(parsed))) {
    fail(ReadErrorKind::BadReal, value.text);  // beyond single precision
    return false;
  }
  *std::get<float*>(item) = static_cast<float>(parsed);
  return true;
}

void FreeFormReader::read_items(const std::vector<ReadItem>& items) {
  if (!ok()) return;
  start_statement();
  for (const auto& item : items) {
    const auto* text_item = std::get_if<TextItem>(&item);
    // The flag is reset for each item, so a slash is text only for a text item that asks for it.
    slash_in_text_ = text_item && text_item->slash_in_text;
    const Value value = next_value();
    switch (value.kind) {
      case ValueKind::EndOfFile:
        fail(ReadErrorKind::EndOfFile);
        return;
      case ValueKind::Slash:
        return;
      case ValueKind::Null:
        // A null leaves the item's earlier value in place.
        continue;
      case ValueKind::Value:
        if (!assign(item, value)) return;
        break;
    }
  }
}

std::string_view FreeFormReader::text_after_last_value() const {
  // Once the reader has moved past the record of the last value, nothing of it is returned.
  if (value_record_ < 0 || value_record_ != current_record_) return {};
  // The view points into the current record and lasts only until the next record is opened.
  return std::string_view(record_).substr(value_end_);
}

void FreeFormReader::read(std::int32_t& value) { read_items({&value}); }
void FreeFormReader::read(double& value) { read_items({&value}); }

bool is_numeric(std::string_view text) {
  // Only the first value is read, as a float item. Empty or blank text ends in EndOfFile and gives
  // false, and so does a word such as NaN or a value beyond single precision.
  FreeFormReader reader(text, 0, "");
  float value = 0.0f;
  reader.read_items({&value});
  return reader.ok();
}

}  // namespace zmt::core
