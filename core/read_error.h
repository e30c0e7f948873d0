#pragma once
// A run-time read error: what went wrong, on which unit, file and record.

#include <string>

namespace zmt {

enum class ReadErrorKind {
  EndOfFile,
  BadInteger,
  BadReal,
  CannotOpen,
};

struct ReadError {
  ReadErrorKind kind;
  int unit = 0;
  std::string file;
  int record = 0;       // 1-based record number; 0 when no record was reached
  std::string item;     // the offending text, when there is one

  // "Run-time error: end of file (unit 1, file "ZMT.dat", record 14)"
  std::string message() const;
};

}  // namespace zmt
