#include "core/read_error.h"

namespace zmt::core {
namespace {
std::string with_reason(const std::string& what, const std::string& reason) {
  return reason.empty() ? what : what + ": " + reason;
}

// A NUL, a line end or another control character as \xHH: the console
// and the windows that show the message would cut or break it there.
std::string escaped(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7F) {
      shown += "\\x";
      shown += kHex[code >> 4];
      shown += kHex[code & 0x0F];
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string for_label(const std::string& label) { return label.empty() ? std::string() : " for " + label; }
}  // namespace

std::string ReadError::message() const {
  std::string what;
  switch (kind) {
    case ReadErrorKind::EndOfFile:
      what = "end of file" + (label.empty() ? std::string() : " before " + label);
      break;
    case ReadErrorKind::BadInteger:
      what = "bad integer \"" + escaped(item) + "\"" + for_label(label);
      break;
    case ReadErrorKind::BadReal:
      what = "bad real number \"" + escaped(item) + "\"" + for_label(label);
      break;
    case ReadErrorKind::CannotOpen:
      what = with_reason("cannot open file", item);
      break;
    case ReadErrorKind::IsFolder:
      what = "the name is a folder, not a file";
      break;
    case ReadErrorKind::NotRegularFile:
      what = "the name is a device, pipe or socket, not a regular file";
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
