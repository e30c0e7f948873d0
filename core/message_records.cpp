#include "core/message_records.h"

#include "core/free_form_writer.h"

namespace zmt::core {
namespace {

bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

// How much of `text`, longer than `room`, goes on the record: up to and
// including the last blank that fits after a word; without one, as much as
// fits, moved back to the start of a UTF-8 character.
std::size_t record_part(std::string_view text, std::size_t room) {
  const std::size_t first_word = text.find_first_not_of(' ');
  const std::size_t blank = text.rfind(' ', room - 1);
  if (first_word != std::string_view::npos && blank != std::string_view::npos && blank > first_word) return blank + 1;
  std::size_t cut = room;
  while (cut > 0 && continues_character(text[cut])) --cut;
  return cut > 0 ? cut : room;  // not UTF-8 at all: cut where the record is full
}

}  // namespace

std::vector<std::string> message_records(std::string_view message) {
  const std::size_t room = kRecordWidth - 1;  // after the record's leading blank
  std::vector<std::string> records;
  while (message.size() > room) {
    const std::size_t part = record_part(message, room);
    records.push_back(' ' + std::string(message.substr(0, part)));
    message.remove_prefix(part);
  }
  records.push_back(' ' + std::string(message));
  return records;
}

}  // namespace zmt::core
