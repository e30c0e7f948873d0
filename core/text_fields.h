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

}  // namespace zmt::core
