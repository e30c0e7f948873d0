#pragma once
// A run-time error of a file: what went wrong, on which unit, file and
// record. Named for the reads, it also carries the failures to write.

#include <string>

namespace zmt::core {

enum class ReadErrorKind {
  EndOfFile,
  BadInteger,
  BadReal,
  CannotOpen,      // item: the system's reason, when known
  IsFolder,        // the name is a folder, not a file
  NotRegularFile,  // the name is a device, pipe or socket
  CannotRead,      // item: the system's reason
  CannotWrite,     // item: the system's reason, when known
  CannotReplace,   // the whole new file could not take the name; item: the reason
  CannotRemove,    // a file an earlier run left stays; item: the system's reason
};

struct ReadError {
  ReadErrorKind kind;
  int unit = 0;
  std::string file;
  int record = 0;    // 1-based record number; 0 when no record was reached
  std::string item;  // the offending text or the system's reason, when there is one
  // The value being read, as the file's layout labels it ("DATA NUMBER");
  // empty when the reader was not told.
  std::string label = {};
  // A record read held a carriage return with more text after it: the
  // file's lines end in carriage returns alone, so that the whole file
  // reads as one record and ends before its values do.
  bool lines_end_in_carriage_returns = false;

  // "Run-time error: end of file (unit 1, file "ZMT.dat", record 14)",
  // "Run-time error: bad integer "abc" for DATA NUMBER (unit 1, file
  // "Function.dat", record 2)". The offending text is shown by escaped(),
  // the file's name by escaped_path(), so that nothing cuts the message
  // short or hides in it. An end of file in a file
  // whose lines end in carriage returns alone says so
  // (kCarriageReturnLinesNote).
  std::string message() const;
};

// Said after a message about a file whose lines end in carriage returns
// without line feeds: only a line feed, with or without a carriage return
// before it, ends a record.
inline constexpr const char* kCarriageReturnLinesNote =
    "; the file's lines end in carriage returns without line feeds (save it with LF or CR LF line ends)";

}  // namespace zmt::core
