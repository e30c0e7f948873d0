#include "table_path.h"

#include "model.h"
#include "run_failure.h"

namespace zmt {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Text from an opening quote at `pos` to its closing quote (or the end of
// the record); a doubled quote stands for one.
std::string quoted_text(const std::string& record, std::size_t pos) {
  const char quote = record[pos++];
  std::string text;
  while (pos < record.size()) {
    if (record[pos] == quote) {
      if (pos + 1 < record.size() && record[pos + 1] == quote) {
        text += quote;
        pos += 2;
        continue;
      }
      break;
    }
    text += record[pos++];
  }
  return text;
}

// The repeat form r*v stands for v (r*, a null value, for nothing).
std::string without_repeat_count(const std::string& text) {
  const std::size_t star = text.find('*');
  if (star == std::string::npos || star == 0) return text;
  for (std::size_t i = 0; i < star; ++i)
    if (!is_digit(text[i])) return text;
  if (text.find_first_not_of('0') >= star) return text;  // a count of 0 is no repeat
  return text.substr(star + 1);
}

std::string fitted(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

}  // namespace

std::string read_table_path(const std::vector<std::string>& records, std::size_t first, std::size_t length) {
  for (std::size_t index = first; index < records.size(); ++index) {
    const std::string& record = records[index];
    std::size_t pos = 0;
    while (pos < record.size() && is_blank(record[pos])) ++pos;
    if (pos == record.size()) continue;  // blank record: the value comes later
    const char c = record[pos];
    if (c == ',') return fitted({}, length);  // null value
    if (c == '"' || c == '\'') return fitted(quoted_text(record, pos), length);
    std::size_t end = pos;
    while (end < record.size() && !is_blank(record[end]) && record[end] != ',') ++end;
    return fitted(without_repeat_count(record.substr(pos, end - pos)), length);
  }
  throw RunFailure(ReadError{ReadErrorKind::EndOfFile, kJobUnit, kJobFile, static_cast<int>(records.size()) + 1, {}});
}

}  // namespace zmt
