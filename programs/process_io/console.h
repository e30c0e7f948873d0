#pragma once
// The console of one run: free-form records on its output, each handed on at
// once, and the pauses, whose answer is read from its input.

#include <iosfwd>
#include <string_view>

#include "process_io/record_file.h"

namespace zmt::process_io {

// Writes the message and waits for an empty line on the input. The end of the
// input also ends the wait, so that a run nobody can answer goes on. A
// message that cannot be written ends the run as a record would, with its
// reason: left unseen, it would leave the stream failed, and the next
// record would fail without one.
void console_pause(std::string_view message, std::istream& in, RecordSink& out);

class Console {
 public:
  // `errors` takes what cannot go to `out`: a failure to write the console,
  // and the word that ends an external plotting program.
  Console(std::ostream& out, std::istream& in, std::ostream& errors)
      : out_(out), in_(in), errors_(errors), records_(out, "\n", true) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  RecordSink& records() { return records_; }
  void write(const std::vector<core::FreeFormItem>& items) { records_.write(items); }
  // A message of one text item: a long one is broken after a blank
  // (core::message_records), not wherever the record width falls.
  void write_message(std::string_view message);
  // A numerical routine's pause (console_pause).
  void pause(std::string_view message) { console_pause(message, in_, records_); }
  std::ostream& out() { return out_; }
  std::ostream& errors() { return errors_; }

 private:
  std::ostream& out_;
  std::istream& in_;
  std::ostream& errors_;
  RecordSink records_;
};

}  // namespace zmt::process_io
