#pragma once
// Free-form (list-directed) reading of sequential text records.
//
// Values are separated by blanks, by a comma with optional blanks, or by the
// end of a record; a slash ends the read; ",," is a null value that leaves its
// item unchanged; r*v stands for r copies of v. Each read statement starts on
// a fresh record, continues on following records while values are needed and
// discards the rest of its last record. The first error sticks: later reads do
// nothing, so a layout can be read straight through and checked once.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/read_error.h"

namespace zmt::core {

struct TextItem {
  std::string* target;
  std::size_t length;  // the value is cut or blank-padded to this length
  // A path: an unquoted value ends at a blank or comma only, a slash being
  // part of it rather than the end of the read.
  bool slash_in_text = false;
};

using ReadItem = std::variant<std::int32_t*, double*, float*, TextItem>;

// Splits text into records at LF, dropping a CR before it.
std::vector<std::string> split_records(std::string_view content);

// Hands out the records of a file one at a time, without their line ends;
// false once there is none left.
using RecordSource = std::function<bool(std::string& record)>;

// The records of a text, split as split_records does.
RecordSource text_records(std::string_view content);
// The records of a stream, read as they are asked for: a reader never takes
// more of a file than its reads need.
RecordSource stream_records(std::istream& in);

class FreeFormReader {
 public:
  FreeFormReader(std::string_view content, int unit, std::string file_name);
  FreeFormReader(RecordSource source, int unit, std::string file_name);

  // A read with no items: passes over one record, whatever it holds.
  void skip_record();
  void read(std::int32_t& value);
  void read(double& value);
  void read_items(const std::vector<ReadItem>& items);

  // The label of the values read from now on, named by a read error
  // ("DATA NUMBER"); empty for none.
  void set_item_label(std::string label) { label_ = std::move(label); }

  bool ok() const { return !error_.has_value(); }
  const std::optional<ReadError>& error() const { return error_; }
  // Number of records consumed so far.
  int records_read() const { return next_record_; }
  // The rest of its record after the last value of the last read, from the
  // character that ended the value on (a blank, a comma); empty when the
  // read took no value or the value ended its record.
  std::string_view text_after_last_value() const;
  // The last value of the last read was in quotes: its blanks and commas
  // were its own.
  bool last_value_quoted() const { return value_record_ >= 0 && value_quoted_; }
  // A record read so far held a carriage return with text after it: the
  // file's lines end in carriage returns without line feeds.
  bool lines_end_in_carriage_returns() const { return lines_end_in_carriage_returns_; }

 private:
  enum class ValueKind { Value, Null, Slash, EndOfFile };
  struct Value {
    ValueKind kind;
    std::string text;
    bool quoted = false;
  };

  Value next_value();
  bool open_next_record();
  void fail(ReadErrorKind kind, std::string item = {});
  bool assign(const ReadItem& item, const Value& value);
  void start_statement();

  RecordSource source_;
  std::string record_;  // the record being scanned
  int unit_;
  std::string file_;
  std::string label_;
  int next_record_ = 0;      // index of the record the next statement starts on
  int current_record_ = -1;  // record being scanned by the current statement
  std::size_t pos_ = 0;
  bool slash_seen_ = false;
  int repeat_left_ = 0;
  bool slash_in_text_ = false;  // the value being read is a path
  Value repeat_value_{ValueKind::Null, {}};
  int value_record_ = -1;      // the record of the last value of this read; -1 for none
  std::size_t value_end_ = 0;  // where that value ended in its record
  bool value_quoted_ = false;
  bool lines_end_in_carriage_returns_ = false;
  std::optional<ReadError> error_;
};

// True when one free-form read of a single-precision real from `text`
// succeeds without reaching the end of the text before a value.
bool is_numeric(std::string_view text);

}  // namespace zmt::core
