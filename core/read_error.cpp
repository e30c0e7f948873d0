/*
 * Builds the one-line text of a ReadError: a phrase for its kind, with the escaped item and label
 * for bad numbers or the system's reason after a colon, then the unit, the escaped quoted file
 * name, the record when one was reached, and the carriage-return note for an end of file in such a
 * file.
 */
#include "core/read_error.h"

#include "core/text_fields.h"

namespace zmt::core {
namespace {
// An empty reason adds nothing, so no colon is left dangling.
std::string with_reason(const std::string& what, const std::string& reason) {
  return reason.empty() ? what : what + ": " + reason;
}

std::string for_label(const std::string& label) { return label.empty() ? std::string() : " for " + label; }
}  // namespace

std::string ReadError::message() const {
  std::string what;
  switch (kind) {
    case ReadErrorKind::EndOfFile:
      // The label names what was still to be read, hence "before" rather than "for".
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
    case ReadErrorKind::CannotReplace:
      what = with_reason("the finished file could not replace the file of this name", item);
      break;
    case ReadErrorKind::CannotRemove:
      what = with_reason("cannot remove the file an earlier run left", item);
      break;
  }
  std::string text =
      "Run-time error: " + what + " (unit " + std::to_string(unit) + ", file " + quoted(escaped_path(file));
  // Record 0 means none was reached; the part is left out.
  if (record > 0) text += ", record " + std::to_string(record);
  text += ")";
  if (kind == ReadErrorKind::EndOfFile && lines_end_in_carriage_returns) text += kCarriageReturnLinesNote;
  return text;
}

}  // namespace zmt::core
