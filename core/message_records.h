#pragma once
// A console message longer than a record, broken after its blanks so that
// no word is cut where the record width happens to fall.

#include <string>
#include <string_view>
#include <vector>

namespace zmt::core {

// The records of `message` as one text item: each begins with one blank and
// holds at most kRecordWidth bytes. A record that is not the last ends with
// the blank after its last word, so that removing every record end and the
// blank after it gives the message back. A word too long for a record is
// cut where the record is full, never inside a UTF-8 character.
std::vector<std::string> message_records(std::string_view message);

}  // namespace zmt::core
