#include "core/text_fields.h"

namespace zmt::core {
namespace {

void append_hex(std::string& shown, unsigned char code) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  shown += "\\x";
  shown += kHex[code >> 4];
  shown += kHex[code & 0x0F];
}

// A single byte as a message shows it.
void append_byte(std::string& shown, unsigned char code) {
  if (code == '\\')
    shown += "\\\\";
  else if (code < 0x20 || code >= 0x7F)
    append_hex(shown, code);
  else
    shown += static_cast<char>(code);
}

bool is_continuation(unsigned char code) { return (code & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence of two or more bytes at `at`, or
// 0: overlong forms, surrogates and code points above U+10FFFF are not valid.
std::size_t utf8_sequence_length(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (!is_continuation(byte(k))) return 0;
  return length;
}

}  // namespace

std::string escaped(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string piece;
    append_byte(piece, static_cast<unsigned char>(text[i]));
    if (shown.size() + piece.size() > kShownValueLength) return shown + kCutMark;
    shown += piece;
  }
  return shown;
}

std::string escaped_path(const std::string& path) {
  std::string shown;
  for (std::size_t i = 0; i < path.size();) {
    const std::size_t length = utf8_sequence_length(path, i);
    // U+0080 .. U+009F, the C1 controls, are two bytes beginning with C2.
    const bool c1_control =
        length == 2 && static_cast<unsigned char>(path[i]) == 0xC2 && static_cast<unsigned char>(path[i + 1]) < 0xA0;
    if (length == 0 || c1_control) {
      append_byte(shown, static_cast<unsigned char>(path[i]));
      ++i;
      continue;
    }
    shown.append(path, i, length);
    i += length;
  }
  return shown;
}

}  // namespace zmt::core
