#pragma once
// The console pause: a numerical routine's trouble told to the user, who
// answers before the program goes on.

#include <iosfwd>
#include <string_view>

namespace zmt::core {

// Writes the message and waits for an empty line on the input. The end of the
// input also ends the wait, so that a run nobody can answer goes on.
void console_pause(std::string_view message, std::istream& in, std::ostream& out);
void console_pause(std::string_view message);  // standard input and output

}  // namespace zmt::core
