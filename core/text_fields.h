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

// `text` with every byte outside printable ASCII as \xHH: a NUL or a line
// end would cut a message short or break it, and a byte that a terminal
// shows as nothing or as something else (a byte-order mark, a stray byte of
// another encoding) would hide the very fault the message is about.
inline std::string escaped(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code >= 0x7F) {
      shown += "\\x";
      shown += kHex[code >> 4];
      shown += kHex[code & 0x0F];
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace zmt::core
