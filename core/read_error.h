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

  // "Run-time error: end of file (unit 1, file "ZMT.dat", record 14)",
  // "Run-time error: bad integer "abc" for DATA NUMBER (unit 1, file
  // "Function.dat", record 2)". Control characters of the offending text
  // are shown escaped, so that nothing cuts the message short.
  std::string message() const;
};

}  // namespace zmt::core
