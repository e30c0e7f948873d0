/*
 * Lays out the items of one free-form write statement on records of at most kRecordWidth
 * characters. free_form_records hands each item in order to a RecordBuilder: integers and doubles
 * as the fixed-width fields of number_text, text as given. The builder fills one record at a time,
 * closes it when the next piece would not fit, and finish hands back every closed record plus the
 * one being filled.
 */
#include "core/free_form_writer.h"

#include "core/number_text.h"

namespace zmt::core {
namespace {

class RecordBuilder {
 public:
  void add_number(const std::string& field) {
    // A number field is never split: with 72 characters already on the record, a 12-character
    // integer makes 84 > 80 and starts a fresh record.
    if (!current_.empty() && current_.size() + field.size() > kRecordWidth) end_record();
    current_ += field;
    written_ = true;
    last_was_number_ = true;
  }

  void add_text(std::string_view text) {
    if (current_.empty()) {
      current_.push_back(' ');  // a record that begins with text begins with a blank
    } else if (last_was_number_) {
      // The blank between a number and following text is added only when it and the text both fit;
      // otherwise the text goes on without it.
      if (current_.size() + 1 + text.size() <= kRecordWidth) current_ += ' ';
    }
    if (current_.size() + text.size() <= kRecordWidth) {
      current_ += text;
    } else {
      // Too long for the rest of the record: continue on fresh records, each
      // starting with a blank.
      if (written_) end_record();
      if (current_.empty()) current_.push_back(' ');
      // Each full record takes room characters. For example, 200 characters of text on a fresh
      // record give 1+79, 1+79 and then 1+42.
      while (current_.size() + text.size() > kRecordWidth) {
        const std::size_t room = kRecordWidth - current_.size();
        current_ += text.substr(0, room);
        text.remove_prefix(room);
        end_record();
        current_.push_back(' ');
      }
      current_ += text;
    }
    written_ = true;
    last_was_number_ = false;
  }

  std::vector<std::string> finish() {
    if (current_.empty()) current_.push_back(' ');  // a write with no items
    records_.push_back(current_);
    return std::move(records_);
  }

 private:
  void end_record() {
    records_.push_back(current_);
    current_.clear();
    written_ = false;
  }

  std::vector<std::string> records_;
  std::string current_;
  bool written_ = false;
  bool last_was_number_ = false;
};

}  // namespace

std::vector<std::string> free_form_records(const std::vector<FreeFormItem>& items) {
  RecordBuilder builder;
  for (const auto& item : items) {
    if (const auto* i = std::get_if<std::int32_t>(&item)) {
      builder.add_number(integer_field(*i));
    } else if (const auto* d = std::get_if<double>(&item)) {
      builder.add_number(double_field(*d));
    } else {
      builder.add_text(std::get<std::string>(item));
    }
  }
  return builder.finish();
}

}  // namespace zmt::core
