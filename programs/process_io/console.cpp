#include "process_io/console.h"

#include <istream>
#include <string>

#include "core/message_records.h"

namespace zmt::process_io {

void console_pause(std::string_view message, std::istream& in, RecordSink& out) {
  // The message and a line end, not a free-form record: no leading blank.
  out.write_line(message);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return;
  }
}

void Console::write_message(std::string_view message) {
  for (const std::string& record : core::message_records(message)) records_.write_line(record);
}

}  // namespace zmt::process_io
