#pragma once
// Text pieces shared by the number fields, the file layouts and the messages.

#include <cstddef>
#include <string>

namespace zmt::core {

// `text` with blanks before it to `width` characters; a longer text is kept whole.
inline std::string right_aligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// `text` between double quotes, as the messages and the plot commands name files and titles.
inline std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The most characters of a value that a message quotes: a whole file's
// text read as one token would bury the message.
inline constexpr std::size_t kShownValueLength = 60;

// Marks a quoted value cut at kShownValueLength: "…" in UTF-8.
inline constexpr const char* kCutMark = "\xE2\x80\xA6";

// A value as a message quotes it: printable ASCII as it is, a backslash as
// \\ (so that the text `\xEF` and the byte differ), every other byte as
// \xHH. A NUL or a line end would cut a message short or break it, and a
// byte that a terminal shows as nothing or as something else (a byte-order
// mark, a stray byte of another encoding) would hide the very fault the
// message is about. A shown text longer than kShownValueLength characters
// keeps its first whole escapes up to that length and ends in kCutMark.
std::string escaped(const std::string& text);

// A file name as a message shows it: valid UTF-8 as it is, so that a name
// in the user's own language stays readable; a control character (C0, DEL,
// C1) and a byte that is not part of valid UTF-8 as \xHH, a backslash as \\.
// Never cut: the user must find the file.
std::string escaped_path(const std::string& path);

}  // namespace zmt::core
