#include "read_error.h"

namespace zmt {

std::string ReadError::message() const {
  std::string what;
  switch (kind) {
    case ReadErrorKind::EndOfFile: what = "end of file"; break;
    case ReadErrorKind::BadInteger: what = "bad integer \"" + item + "\""; break;
    case ReadErrorKind::BadReal: what = "bad real number \"" + item + "\""; break;
    case ReadErrorKind::CannotOpen: what = "cannot open file"; break;
  }
  std::string text = "Run-time error: " + what + " (unit " + std::to_string(unit) + ", file \"" + file + "\"";
  if (record > 0) text += ", record " + std::to_string(record);
  return text + ")";
}

}  // namespace zmt
