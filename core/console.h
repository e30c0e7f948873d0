#pragma once
// The console pause and stop on which the numerical routines' failure
// handling relies.

#include <iosfwd>
#include <string_view>

namespace zmt {

// Writes the message and waits for an empty line on the input. The end of the
// input also ends the wait, so that a run nobody can answer goes on.
void console_pause(std::string_view message, std::istream& in, std::ostream& out);
void console_pause(std::string_view message);  // standard input and output

// Writes the message on the console and ends the program with a failure status.
[[noreturn]] void console_stop(std::string_view message);

}  // namespace zmt
