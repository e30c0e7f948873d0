#include "core/console.h"

#include <iostream>
#include <mutex>
#include <string>

namespace zmt::core {
namespace {
// Pauses may come from several threads; one prompt at a time.
std::mutex console_mutex;
}  // namespace

void console_pause(std::string_view message, std::istream& in, std::ostream& out) {
  std::lock_guard lock(console_mutex);
  // The message and a line end, not a free-form record: no leading blank.
  out << message << '\n' << std::flush;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) return;
  }
}

void console_pause(std::string_view message) { console_pause(message, std::cin, std::cout); }

}  // namespace zmt::core
