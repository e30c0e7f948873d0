#include "core/read_error.h"

namespace zmt::core {
namespace {
std::string with_reason(const std::string& what, const std::string& reason) {
  return reason.empty() ? what : what + ": " + reason;
}
}  // namespace

std::string ReadError::message() const {
  std::string what;
  switch (kind) {
    case ReadErrorKind::EndOfFile:
      what = "end of file";
      break;
    case ReadErrorKind::BadInteger:
      what = "bad integer \"" + item + "\"";
      break;
    case ReadErrorKind::BadReal:
      what = "bad real number \"" + item + "\"";
      break;
    case ReadErrorKind::CannotOpen:
      what = with_reason("cannot open file", item);
      break;
    case ReadErrorKind::IsFolder:
      what = "the name is a folder, not a file";
      break;
    case ReadErrorKind::CannotRead:
      what = with_reason("cannot read file", item);
      break;
    case ReadErrorKind::CannotWrite:
      what = with_reason("cannot write a record", item);
      break;
  }
  std::string text = "Run-time error: " + what + " (unit " + std::to_string(unit) + ", file \"" + file + "\"";
  if (record > 0) text += ", record " + std::to_string(record);
  return text + ")";
}

}  // namespace zmt::core
