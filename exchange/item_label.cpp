/*
 * Trims trailing blanks and colons off a label to name its value in read errors, optionally in
 * capitals.
 */
#include "exchange/item_label.h"

namespace zmt::exchange {

std::string item_label(std::string_view label) {
  // Only trailing characters go: "A: B :" gives "A: B".
  const std::size_t end = label.find_last_not_of(" :");
  return end == std::string_view::npos ? std::string() : std::string(label.substr(0, end + 1));
}

std::string item_label_in_capitals(std::string_view label) {
  std::string name = item_label(label);
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

}  // namespace zmt::exchange
