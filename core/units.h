#pragma once
// The program's own table of numbered file units.

#include <bitset>

namespace zmt::core {

class UnitTable {
 public:
  void open(int unit) { open_.set(static_cast<std::size_t>(unit)); }
  void close(int unit) { open_.reset(static_cast<std::size_t>(unit)); }
  bool is_open(int unit) const { return open_.test(static_cast<std::size_t>(unit)); }

 private:
  std::bitset<100> open_;
};

// First unit from 1 to 99 that is not open, passing over 5, 6 and 9 (the
// console's); 0 when every one is taken.
int find_free_unit(const UnitTable& units);

}  // namespace zmt::core
